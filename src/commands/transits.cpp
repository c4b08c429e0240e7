#include "commands/transits.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/configuration.h"
#include "app/date_range.h"
#include "app/event_search.h"
#include "app/guards.h"
#include "app/minor_body_points.h"
#include "app/program.h"
#include "app/report_pages.h"
#include "app/report_commands.h"
#include "astro/calendar.h"
#include "astro/engine.h"
#include "io/csv.h"
#include "io/text.h"
#include "report/channel.h"
#include "report/notation.h"

namespace orvel {

namespace {

constexpr int searchInstantKind = 8;
constexpr int universalTimeKind = 1;
constexpr int cancelKindButton = transitKindCount + 1;
constexpr int firstRadixOnlyPoint = 97, lastChartPoint = 102;
constexpr double secondsPerDay = 86400;
constexpr int progressSteps = 1000;

std::string pointName(const Program& p, int point) {
    return trimmed(p.tables.points[static_cast<std::size_t>(point)].name, " \t");
}

std::string columnName(const Program& p, int point) {
    std::string name = pointName(p, point).substr(0, 9);
    return name + std::string(9 - name.size(), ' ');
}

int chooseKind(Program& p) {
    const int answer = p.ui.messageBox("|TRANSITS", transitKindButtons(), cancelKindButton);
    return answer >= 1 && answer <= transitKindCount ? answer : 0;
}

// The longitude of kind 10; nothing when the answer is empty or 0.
std::optional<double> askUserLongitude(Program& p) {
    Form form = okCancelForm("userLongitude", "   USER LONGITUDE", "Text1", 420, 150);
    form.controls = {label("prompt",
                           "Enter user-defined position here, then choose the transiting planet. "
                           "Please use decimal and whole-circle notation.",
                           12, 10, 396, 48),
                     textField("Text1", "194.033", 12, 66, 150, 26), button("cmdOK", "OK", 190, 104, 100, 30),
                     button("cmdQuit", "Cancel", 300, 104, 100, 30)};
    bool accepted = false;
    p.ui.runForm(form, [&](Form&, const std::string& control, FormEvent event) {
        if (event == FormEvent::Close || control == "cmdQuit") return true;
        if (control != "cmdOK") return false;
        accepted = true;
        return true;
    });
    if (!accepted) return std::nullopt;
    const std::optional<double> value = parseNumber(trimmed(form.control("Text1").text));
    if (!value || *value == 0) return std::nullopt;
    return normalize(*value);
}

// The one or two points chosen, in ascending order; a heliocentric search drops the Moon.
std::vector<int> chooseBodies(Program& p, bool heliocentric) {
    std::vector<int> bodies;
    const std::optional<PointSet> chosen = selectionDialog(p, "only 1 or 2 planets", pointCount, 2, PointSet());
    if (!chosen) return bodies;
    for (int n = 1; n <= pointCount; ++n)
        if (chosen->test(static_cast<std::size_t>(n)) && !(heliocentric && n == body::moon)) bodies.push_back(n);
    return bodies;
}

struct Reading {
    int moving = 2;
    int target = 2;
    bool bothMoving = false;
    std::string text;
};

// The readings of the chosen points: as chosen, exchanged, or both transiting.
std::optional<Reading> chooseReading(Program& p, const std::string& prefix, const std::vector<int>& bodies) {
    auto reading = [&](int moving, int target, const std::string& over) {
        return prefix + " transits of " + pointName(p, moving) + over + pointName(p, target);
    };
    const int a = bodies.front();
    if (bodies.size() == 1) {
        Reading single{a, a, false, reading(a, a, " over radix ")};
        if (p.ui.messageBox(single.text, "  GO!  |CANCEL", 1) != 1) return std::nullopt;
        return single;
    }
    const int b = bodies.back();
    const Reading readings[] = {{a, b, false, reading(a, b, " over radix ")},
                                {b, a, false, reading(b, a, " over radix ")},
                                {a, b, true, reading(a, b, " over transiting ")}};
    const int answer = p.ui.messageBox(
        "|TRANSITS", readings[0].text + "|" + readings[1].text + "|" + readings[2].text + "|CANCEL", 4);
    if (answer < 1 || answer > 3) return std::nullopt;
    return readings[answer - 1];
}

// "hh:mm:ss" of the time of day, or "hh:mm" when only minutes are significant; the hours of a rounded
// instant taken a quarter of the unit later.
std::string clockText(double hours, bool seconds) {
    const auto units = static_cast<long>(hours * (seconds ? 3600 : 60));
    char text[48];
    if (seconds)
        std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", units / 3600, units / 60 % 60, units % 60);
    else
        std::snprintf(text, sizeof text, "%02ld:%02ld", units / 60, units % 60);
    return text;
}

// The instant rounded to the precision shown and moved on by a quarter of that unit, so that the
// date and the clock read from it agree.
double roundedInstant(double t, bool seconds) {
    const double unit = seconds ? 1 : 60;
    return (std::round((t + 0.5) * secondsPerDay / unit) + 0.25) * unit / secondsPerDay - 0.5;
}

class TransitListing {
public:
    TransitListing(Program& p, EventSearch& search) : p_(p), search_(search) {}

    // One event of a pass: the working chart holds the event's instant.
    void printEvent(const SearchPass& pass, double t) {
        Notation nt = notationOf(p_);
        nt.report = nullptr;
        const ChartRecord& c = p_.chart;
        const auto& row = c.positions[static_cast<std::size_t>(search_.moving)];
        const TransitKind& kind = search_.kind;
        const double longitude = kind.heliocentric
                                     ? c.helioPositions[static_cast<std::size_t>(search_.moving)][helioCol::longitude]
                                     : row[col::longitude];
        printAt(p_.report, 0, zodiacText(nt, longitude, 0).longForm);
        printAt(p_.report, 11, measureText(nt, longitude));
        printAt(p_.report, 21, columnName(p_, search_.moving) + " " + columnName(p_, search_.target));
        printAt(p_.report, 42, pass.marker);
        const bool seconds = !fastRouteAt(search_, t);
        const CivilDate date =
            dayNumberToDate(roundedInstant(reportedInstant(pass, t, p_.state.radixJD), seconds), p_.state.gregorianReform);
        char dateText[24];
        std::snprintf(dateText, sizeof dateText, "%02d/%02d/%04d", date.day, date.month, date.year);
        printAt(p_.report, 46, dateText);
        printAt(p_.report, 58, clockText(date.hours, seconds));
        endLine();
    }

    void separatePasses() {
        printAt(p_.report, 0, std::string(64, '-'));
        endLine();
        endLine();
    }

    // Ends the line; at a full page the listing waits, and the space bar or Escape ends the search.
    void endLine() {
        newLines(p_.report, 1);
        if (++lines_ < pageLength(p_)) return;
        lines_ = 0;
        if (!pageBreak(p_) || p_.report.keyPressed == ' ') stopped = true;
    }

    bool stopped = false;  // the user ended the search at a page

private:
    // The distance from the target in degrees and minutes; the declination or the right ascension for
    // the equatorial kinds.
    std::string measureText(const Notation& nt, double longitude) const {
        const ChartRecord& c = p_.chart;
        const auto& row = c.positions[static_cast<std::size_t>(search_.moving)];
        const TransitKind& kind = search_.kind;
        if (!search_.bothMoving && kind.column != col::longitude) return degMinText(nt, row[kind.column], 360, 0);
        double from = 0;
        double to = longitude + c.zodiacOffset;
        if (search_.bothMoving) {
            from = c.positions[static_cast<std::size_t>(search_.target)][col::longitude];
            to = row[col::longitude];
        } else if (kind.userLongitude) {
            from = search_.targetValue;
        } else {
            const auto& radix = p_.radix.chart;
            const auto n = static_cast<std::size_t>(search_.target);
            from = (kind.heliocentric ? radix.helioPositions[n][helioCol::longitude] : radix.positions[n][col::longitude]) +
                   radix.zodiacOffset;
        }
        return degMinText(nt, arcBetween(to, from), 360, 0);
    }

    Program& p_;
    EventSearch& search_;
    int lines_ = 1;  // the reading below the heading
};

void showWritingLine(Program& p) {
    ReportChannel& r = p.report;
    if (!r.outputRedirected || r.outputToPrinter) return;
    p.ui.drawText(r.charWidth, r.screenY, "WRITING TO " + r.outputFileName, r.textColour, std::nullopt);
    r.screenY += r.lineHeight;
}

// The pass's interval where the transiting bodies can be computed.
std::optional<DaySpan> searchedInterval(const SearchPass& pass, const EventSearch& search) {
    std::optional<DaySpan> interval = coveredPart(pass.interval, search.moving);
    if (interval && search.bothMoving) interval = coveredPart(*interval, search.target);
    return interval;
}

void runPasses(Program& p, EventSearch& search, const DateRange& range, double step) {
    TransitListing listing(p, search);
    const double radixJD = p.state.radixJD;
    bool cancelled = false;
    for (const SearchPass& pass : transitPasses(range.first, range.last, radixJD)) {
        search.stopSearch = false;
        const std::optional<DaySpan> interval = searchedInterval(pass, search);
        if (interval) {
            const double first = interval->first, span = std::max(interval->last - first, step);
            int shown = -1;
            const CancelPoll cancel = [&] {
                const int done = static_cast<int>((p.chart.chartJD - first) / span * progressSteps);
                if (done != shown) p.ui.setProgress(0, progressSteps, shown = done);
                return cancelled = stopPressed(p.report);
            };
            double t = first;
            for (;;) {
                const SearchEvent event = findEvent(p, search, t, step, interval->last, cancel);
                if (!event.found()) break;
                eventValue(p, search, event.t);
                listing.printEvent(pass, event.t);
                if (listing.stopped) break;
                t = event.t;
            }
        }
        if (cancelled || listing.stopped) break;
        listing.separatePasses();
        if (listing.stopped) break;
    }
    p.ui.showReportButton(ReportButton::Stop, false);
    p.ui.hideProgress();
    if (listing.stopped) p.report.cancelled = true;
    finishReport(p.report);
}

}  // namespace

void transitsCommand(Program& p) {
    RadixGuard radixGuard(p);
    const int kind = chooseKind(p);
    if (kind == 0) return;
    double userLongitude = 0;
    if (kind == userLongitudeKind) {
        const std::optional<double> entered = askUserLongitude(p);
        if (!entered) return;
        userLongitude = *entered;
    }
    const bool heliocentric = transitKind(kind).heliocentric;
    const std::vector<int> bodies = chooseBodies(p, heliocentric);
    if (bodies.empty()) return;
    if (heliocentric && std::any_of(bodies.begin(), bodies.end(), [](int b) { return b >= firstRadixOnlyPoint && b <= lastChartPoint; }))
        return;
    const std::optional<Reading> reading = chooseReading(p, heliocentric ? "helio " : "", bodies);
    if (!reading) return;
    if (reading->target > lastChartPoint && !reading->bothMoving) {
        p.ui.messageBox("extra planets not allowed as radix yet... sorry!", "OK", 1);
        return;
    }
    const bool userObject = reading->moving == userObjectPoint || (reading->bothMoving && reading->target == userObjectPoint);
    if (userObject && !userObjectDefined(p)) return;

    std::optional<DateRange> range = dateRangeDialog(p);
    if (!range) return;
    double defaultStep = defaultTransitStep(reading->moving);
    if (reading->bothMoving) defaultStep = std::min(defaultStep, defaultTransitStep(reading->target));
    const double step = transitStep(range->step, defaultStep, heliocentric);
    if (!(step > 0)) return;
    range->first = std::max(range->first, p.state.radixJD);

    EventSearch search = transitSearch(p, kind, reading->moving, reading->target, reading->bothMoving, userLongitude);
    ChartRecord& c = p.chart;
    c.chartKind = searchInstantKind;
    c.timeKind = universalTimeKind;
    c.chartJD = range->first;
    MinorBodyFiles::Holder files = openMinorBodyFiles(p);

    reportHeading(p, "  TRANSITS");
    printAt(p.report, 1, reading->text + "   " + trimmed(transitKind(kind).chooserText));
    newLines(p.report, 1);
    showWritingLine(p);
    p.ui.showReportButton(ReportButton::Stop, true);
    runPasses(p, search, *range, step);
}

}  // namespace orvel
