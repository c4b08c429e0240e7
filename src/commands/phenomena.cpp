#include "commands/phenomena.h"

#include <cmath>
#include <optional>
#include <string>

#include "app/chart_computation.h"
#include "app/configuration.h"
#include "app/date_range.h"
#include "app/guards.h"
#include "app/minor_body_points.h"
#include "app/program.h"
#include "app/report_commands.h"
#include "app/report_pages.h"
#include "astro/calendar.h"
#include "astro/search.h"
#include "chart/phenomena.h"
#include "io/csv.h"
#include "io/text.h"
#include "report/channel.h"
#include "report/notation.h"

namespace orvel {

namespace {

using namespace phenomenon;

const char* const outOfRange = "    OUT OF RANGE";
constexpr int lastChoosablePoint = 102;
constexpr double kilometresPerAU = 149597870.691;
constexpr int valueColumn = 2, secondValueColumn = 18, thirdValueColumn = 34, gapColumn = 42, dateColumn = 56,
              timeColumn = 67;
constexpr int firstColumnKinds = 10;  // srch1..srch10 in the left column of the form

// ---- The form and the choices ----------------------------------------------------------------------

Form phenomenaForm() {
    Form form;
    form.name = "phenomena";
    form.caption = "   search for phenomena";
    form.width = 560;
    form.height = 330;
    form.okButton = "cmdOK";
    form.cancelButton = "cmdQuit";
    for (int kind = firstKind; kind <= lastKind; ++kind) {
        const bool left = kind <= firstColumnKinds;
        const int row = left ? kind - 1 : kind - firstColumnKinds - 1;
        form.controls.push_back(radioButton("srch" + std::to_string(kind), phenomenonKind(kind).caption, kind == ingress,
                                            left ? 12 : 284, 10 + 26 * row, 264, 22));
    }
    form.controls.push_back(textField("user16", "0", 480, 10 + 26 * (userPosition - firstColumnKinds - 1), 64, 22));
    form.controls.push_back(label("filler0", "", 284, 10 + 26 * 9, 264, 22));
    form.controls.push_back(button("cmdOK", "OK", 160, 284, 100, 32));
    form.controls.push_back(button("cmdQuit", "Cancel", 300, 284, 100, 32));
    form.focus = "srch12";
    return form;
}

struct FormChoice {
    int kind = ingress;
    double userLongitude = 0;
};

std::optional<FormChoice> chooseKind(Program& p) {
    Form form = phenomenaForm();
    std::optional<FormChoice> choice;
    p.ui.runForm(form, [&](Form& f, const std::string& control, FormEvent event) {
        if (event == FormEvent::Close || control == "cmdQuit") return true;
        if (control != "cmdOK") return false;
        FormChoice c;
        for (int kind = firstKind; kind <= lastKind; ++kind)
            if (f.control("srch" + std::to_string(kind)).checked) c.kind = kind;
        c.userLongitude = parseNumber(f.control("user16").text).value_or(0);
        choice = c;
        return true;
    });
    return choice;
}

// The aspect harmonic of kind 11; 0 when cancelled.
double chooseHarmonic(Program& p) {
    return aspectHarmonic(p.ui.messageBox("|CHOOSE|THE|ASPECT|HARMONIC|TO SEARCH", "2|4|5|7|12|24|CANCEL", 2));
}

// One or two bodies, the lower number first; the Sun for the barycentre's stations. None chosen: no
// first body.
PhenomenonBodies chooseBodies(Program& p, int kind) {
    if (kind == barycentreStation) return PhenomenonBodies{body::sun, 0};
    const auto chosen = selectionDialog(p, "only 1 or 2 planets", lastChoosablePoint, 2, PointSet());
    PhenomenonBodies bodies;
    if (!chosen) return bodies;
    for (int k = 1; k <= lastChoosablePoint; ++k) {
        if (!chosen->test(static_cast<std::size_t>(k))) continue;
        (bodies.first == 0 ? bodies.first : bodies.second) = k;
    }
    return bodies;
}

std::string nameOf(const Program& p, int point) {
    return trimmed(p.tables.points[static_cast<std::size_t>(point)].name.substr(0, 5));
}

std::string titleOf(const Program& p, const PhenomenonQuery& q) {
    std::string title = phenomenonKind(q.kind).heliocentric ? "helio " : "";
    title += nameOf(p, q.bodies.first);
    if (q.bodies.second != 0 && phenomenonKind(q.kind).twoBodies) title += "/" + nameOf(p, q.bodies.second);
    return "  " + title;
}

// ---- The event lines ------------------------------------------------------------------------------

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

class EventLines {
public:
    EventLines(Program& p, const PhenomenonQuery& q) : p_(p), q_(q), nt_(notationOf(p)) { nt_.report = nullptr; }

    void print(double t) {
        const ChartRecord& c = p_.chart;
        const int b1 = q_.bodies.first;
        const int b2 = q_.bodies.second != 0 ? q_.bodies.second : b1;
        const auto& r1 = c.positions[static_cast<std::size_t>(b1)];
        const auto& r2 = c.positions[static_cast<std::size_t>(b2)];
        const auto& h1 = c.helioPositions[static_cast<std::size_t>(b1)];
        switch (q_.kind) {
            case perihelia:
            case helioDistanceCrossing: at(valueColumn, fixedText(h1[helioCol::distance], 12, 8)); break;
            case helioLatitudeZero: at(valueColumn, angle(h1[helioCol::latitude])); break;
            case helioFourthHarmonic:
                at(valueColumn, longitude(helioLongitude(b1)));
                at(secondValueColumn, longitude(helioLongitude(b2)));
                break;
            case latitudeZero:
            case extremeLatitude: at(valueColumn, angle(r1[col::latitude])); break;
            case declinationZero:
            case extremeDeclination: at(valueColumn, angle(r1[col::declination])); break;
            case apogeePerigee:
                if (b1 == body::moon) {
                    at(valueColumn, longitude(r1[col::longitude]));
                    at(secondValueColumn, fixedText(r1[col::distance] * kilometresPerAU, 6, 0) + "Km");
                } else {
                    at(valueColumn, fixedText(r1[col::distance], 12, 8));
                }
                break;
            case station:
            case ingress:
            case galacticCentre:
            case userPosition: at(valueColumn, longitude(r1[col::longitude])); break;
            case barycentreStation:
                at(valueColumn, longitude(c.helioPositions[userObjectPoint][helioCol::longitude]) + "BARYCENTER  ");
                break;
            case aspect:
                at(valueColumn, longitude(r1[col::longitude]));
                at(secondValueColumn, longitude(r2[col::longitude]));
                at(thirdValueColumn, degMinText(nt_, trueSeparation(c, b1, b2), 360, 0));
                break;
            case outOfBounds:
                at(valueColumn, angle(r1[col::declination]) + (r1[col::declSpeed] < 0 ? " -->S" : " -->N"));
                break;
            case parallel:
                at(valueColumn, angle(r1[col::declination]));
                at(secondValueColumn, angle(r2[col::declination]));
                break;
            case planetocentricDistance: at(valueColumn, fixedText(bodyDistance(c, b1, b2), 12, 8)); break;
            case separationExtremes: printSeparation(b1, b2); break;
            default: break;
        }
        const CivilDate date = dayNumberToDate(t, p_.state.gregorianReform);
        at(dateColumn, twoDigits(date.day) + "/" + twoDigits(date.month) + "/" + intText(date.year, 4));
        at(timeColumn, angleText(nt_, date.hours, 24, 1));
    }

private:
    void at(int column, const std::string& text) { printAt(p_.report, column, text); }
    std::string angle(double x) const { return angleText(nt_, x, 360, 1); }
    std::string longitude(double x) const { return zodiacSecondsText(nt_, x); }

    double helioLongitude(int b) const {
        const double l = p_.chart.helioPositions[static_cast<std::size_t>(b)][helioCol::longitude];
        return b == body::sun ? l + 180 : l;  // the Earth
    }

    // Both longitudes, the separation folded to 0..90, and whether the discs overlap.
    void printSeparation(int b1, int b2) {
        const ChartRecord& c = p_.chart;
        at(valueColumn, longitude(c.positions[static_cast<std::size_t>(b1)][col::longitude]));
        at(secondValueColumn, longitude(c.positions[static_cast<std::size_t>(b2)][col::longitude]));
        double s = trueSeparation(c, b1, b2);
        if (s > 90) s = 180 - s;
        at(thirdValueColumn, degMinText(nt_, s, 360, 0));
        const double discs = c.positions[static_cast<std::size_t>(b1)][col::semidiameter] +
                             c.positions[static_cast<std::size_t>(b2)][col::semidiameter];
        at(gapColumn, s < discs ? "   ECLIPSE  " : "(" + trimmed(degMinText(nt_, s - discs, 360, 0)) + ")");
    }

    Program& p_;
    PhenomenonQuery q_;
    Notation nt_;
};

// ---- The search -----------------------------------------------------------------------------------

enum class SearchEnd { range, cancelled };

SearchEnd search(Program& p, ReportPages& pages, const PhenomenonQuery& q, const DateRange& range, double step) {
    PhenomenonFunction f(chartContextOf(p), p.chart, q);
    EventLines lines(p, q);
    const auto progress = [&](double t) {
        p.ui.setProgress(static_cast<int>(range.first), static_cast<int>(range.last), static_cast<int>(t));
    };
    double t = range.first;
    const CancelPoll cancel = [&] {
        progress(p.chart.chartJD);
        return stopPressed(p.report) || f.outOfRange();
    };
    for (;;) {
        const SearchEvent e = findNextRoot(f, t, range.last, step, cancel);
        if (f.outOfRange()) return SearchEnd::range;
        if (e.status == SearchEvent::Status::Ended) return SearchEnd::range;
        if (e.status == SearchEvent::Status::Cancelled) return SearchEnd::cancelled;
        if (!f.computeAt(e.t)) return SearchEnd::range;
        lines.print(e.t);
        if (!pages.endLine()) return SearchEnd::cancelled;
        t = e.t + step;
    }
}

// Without a radix the program returns to its empty state.
class EmptyStateKept {
public:
    explicit EmptyStateKept(Program& p) : p_(p) {}
    ~EmptyStateKept() {
        if (p_.state.radixJD == 0.0) p_.chart = ChartRecord{};
    }
    EmptyStateKept(const EmptyStateKept&) = delete;
    EmptyStateKept& operator=(const EmptyStateKept&) = delete;

private:
    Program& p_;
};

}  // namespace

void phenomenaCommand(Program& p) {
    RadixGuard radixBack(p);
    EmptyStateKept emptyState(p);
    const auto choice = chooseKind(p);
    if (!choice) return;
    PhenomenonQuery q;
    q.kind = choice->kind;
    q.userLongitude = choice->userLongitude;
    if (q.kind == aspect) {
        q.harmonic = chooseHarmonic(p);
        if (q.harmonic == 0) return;
    }
    q.bodies = chooseBodies(p, q.kind);
    if (!phenomenonSearchable(q.kind, q.bodies)) {
        p.ui.messageBox(outOfRange, "OK", 1);
        return;
    }
    const auto range = dateRangeDialog(p);
    if (!range) return;
    const double step = phenomenonStep(range->step, q.bodies);
    if (!(step > 0)) {
        p.ui.messageBox(outOfRange, "OK", 1);
        return;
    }

    const MinorBodyFiles::Holder files = openMinorBodyFiles(p);
    p.chart.chartKind = 0;
    p.chart.timeKind = 1;
    p.chart.chartJD = range->first;
    computeChart(p, 0, 0);
    buildHeaderTexts(p);
    ReportPages pages(p, titleOf(p, q), [&p, &q] {
        printAt(p.report, 2, phenomenonKind(q.kind).caption);
        newLines(p.report, 2);
    });
    pages.start();
    if (p.report.outputRedirected && !p.report.outputToPrinter) {
        printAt(p.report, 2, "WRITING TO " + p.report.outputFileName);
        newLines(p.report, 2);
    }
    p.report.stopRequested = false;
    p.ui.showReportButton(ReportButton::Stop, true);
    const SearchEnd end = search(p, pages, q, *range, step);
    p.ui.showReportButton(ReportButton::Stop, false);
    p.ui.hideProgress();
    if (end == SearchEnd::range) p.ui.messageBox(outOfRange, "OK", 1);
    pages.finish();
}

}  // namespace orvel
