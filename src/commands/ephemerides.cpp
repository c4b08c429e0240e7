#include "commands/ephemerides.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/chart_computation.h"
#include "app/configuration.h"
#include "app/date_range.h"
#include "app/guards.h"
#include "app/minor_body_points.h"
#include "app/program.h"
#include "app/report_commands.h"
#include "app/report_pages.h"
#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/constellations.h"
#include "astro/engine.h"
#include "astro/frames.h"
#include "astro/galactic_points.h"
#include "astro/moon.h"
#include "chart/ephemeris_generation.h"
#include "chart/orbit_points.h"
#include "chart/phase.h"
#include "chart/sky_tables.h"
#include "io/text.h"
#include "report/channel.h"
#include "report/ephemeris_notation.h"
#include "report/notation.h"

namespace orvel {

namespace {

const std::string separator = "\u2502";  // the table separator; "|" in files
const Rgb tableBackground{200, 200, 200};
const Rgb barycentreBackground{210, 210, 210};
constexpr int tableFontSize = 9, reportFontSize = 14;
constexpr int tableWidth = 96, reportWidth = 80;
constexpr double kilometresPerAU = 149597870.691;
constexpr int ascendantPoint = 100, midheavenPoint = 102, firstDamocloid = 103;
constexpr int lastOrbitPoint = 96;  // the orbit and physical tables offer the points up to 96
constexpr int groupMaximum = 7;
constexpr int progressEvery = 64;   // lines between updates of the progress bar

const char* const outOfRange = "    OUT OF RANGE";

// ---- The program around a table ---------------------------------------------------------------

// The name of point 97 as the command found it: the user object may change it.
class PointNameKept {
public:
    explicit PointNameKept(Program& p) : p_(p), name_(p.tables.points[userObjectPoint].name) {}
    ~PointNameKept() { p_.tables.points[userObjectPoint].name = name_; }
    PointNameKept(const PointNameKept&) = delete;
    PointNameKept& operator=(const PointNameKept&) = delete;

private:
    Program& p_;
    std::string name_;
};

Notation plainNotation(Program& p) {
    Notation nt = notationOf(p);
    nt.report = nullptr;
    return nt;
}

void message(Program& p, const std::string& text) { p.ui.messageBox(text, "OK", 1); }

std::string nameOf(const Program& p, int point, std::size_t letters = std::string::npos) {
    return p.tables.points[static_cast<std::size_t>(point)].name.substr(0, letters);
}

// The chosen points in increasing number.
std::vector<int> chosenPoints(const std::optional<PointSet>& chosen) {
    std::vector<int> points;
    if (!chosen) return points;
    for (int k = 1; k <= pointCount; ++k)
        if (chosen->test(static_cast<std::size_t>(k))) points.push_back(k);
    return points;
}

std::vector<int> choosePoints(Program& p, const std::string& prompt, int count, int maximum) {
    return chosenPoints(selectionDialog(p, prompt, count, maximum, PointSet()));
}

bool computable(const Program& p, int point, double t) {
    return pointComputable(point, t, decimalYearOf(t, p.state.gregorianReform));
}

// Whether the long-range file serves the points up to `point` over the range; says so when it does not.
bool longRangeServes(Program& p, const DateRange& range, int point) {
    const bool available =
        longRangeAvailable(std::min(range.first, range.last), std::max(range.first, range.last), point,
                           p.state.installDir + "long.fle",
                           [&p](const std::string& text, const std::string& buttons) { p.ui.messageBox(text, buttons, 1); });
    if (!available) p.report.cancelled = true;
    return available;
}

// The time set-up and the Sun at date t.
void setUpDate(Program& p, double t) {
    p.chart.chartJD = t;
    computeChart(p, 0, 0);
    computeBodies(engineOf(p), p.chart, body::sun, body::sun);
}

// The points at date t after setUpDate; false when one of them cannot be computed there.
bool computePoints(Program& p, const std::vector<int>& points, double t) {
    for (int point : points)
        if (!computable(p, point, t) || !computeOneBody(p, point)) return false;
    return true;
}

double hoursOf(const Program& p, double t) { return dayNumberToDate(t, p.state.gregorianReform).hours; }

const std::array<double, 13>& rowOf(const Program& p, int point) {
    return p.chart.positions[static_cast<std::size_t>(point)];
}

// The compact seconds form, or for the damocloids the long form and two blanks.
std::string secondsCompact(const Notation& nt, int point, double longitude) {
    if (point >= firstDamocloid) return zodiacText(nt, longitude, 0).longForm + "  ";
    return zodiacSecondsCompact(nt, longitude);
}

// ---- The precession correction --------------------------------------------------------------------

// Whether the longitudes are referred to the true equinox of the radix: asked only when there is one.
bool askPrecessed(Program& p) {
    if (p.state.radixJD == 0.0) return false;
    return p.ui.messageBox(" precession correction from the time of the radix found in memory|"
                           " will be added to all longitudes unless otherwise specified now.",
                           "precessed|                plain-tropical                ", 1) == 1;
}

// The correction of the working chart's date (its time set-up done), degrees.
double correctionAt(const Program& p, bool precessed) {
    if (!precessed) return 0;
    const ChartRecord& radix = p.radix.chart;
    return precessionCorrection(p.state.radixJD, radix.nutationLongitude, p.chart.chartJD, p.chart.nutationLongitude);
}

// ---- The common frame of the tables ---------------------------------------------------------------

struct TableFrame {
    int kind = ephemerisKind::oneObject;
    Rgb background = tableBackground;
    std::function<void()> columnLine;        // the lines that head every page, without their line ends
    std::function<bool(double t)> line;      // computes and prints the line of date t; false ends the table
    // The month-by-month table: before the line of a date, what a new month or a page back needs.
    std::function<void(double t, bool pagedBack)> beforeLine;
};

class TableRun {
public:
    TableRun(Program& p, const DateRange& range, TableFrame frame) : p_(p), range_(range), frame_(std::move(frame)) {}

    void run() {
        setScreenFont(p_.report, tableFontSize);
        setLineWidth(p_.report, tableWidth);
        setTextBackground(p_.report, frame_.background);
        p_.chart.chartJD = range_.first;
        redirectionBanner(p_.report);
        p_.report.stopRequested = false;
        bool pagedBack = false;
        for (double t = range_.first;;) {
            if (frame_.beforeLine) frame_.beforeLine(t, pagedBack);
            if (p_.report.cancelled) break;
            if (columnLinePending_) printColumnLine();
            if (!frame_.line(t) || !endLine()) break;
            if (++lines_ % progressEvery == 0) showProgress(t);
            const DateStepRequest request{range_.step, range_.last, frame_.kind, key(), p_.state.tallWindow,
                                          p_.state.gregorianReform};
            p_.report.keyPressed = 0;
            const EphemerisDate next = nextEphemerisDate(request, t);
            if (next.done) break;
            t = next.t;
            pagedBack = next.pagedBack;
        }
        p_.ui.hideProgress();
        setTextBackground(p_.report, std::nullopt);
    }

    // Lines left on the screen page.
    int linesLeft() const { return limit() - counter_; }
    // Whether the column lines of a new page are still to be printed.
    bool columnLinePending() const { return columnLinePending_; }
    // Ends the screen page now (the month-by-month table at the end of a month); false when cancelled.
    bool newPage() { return p_.report.outputRedirected || pageWait(); }

private:
    int limit() const { return pageLength(p_); }

    void printColumnLine() {
        frame_.columnLine();
        newLines(p_.report, 2);
        columnLinePending_ = false;
    }

    // Ends the printed line: at the foot of a screen page, the wait; the column lines follow before the
    // next line.
    bool endLine() {
        ++counter_;
        if (counter_ > limit() && !p_.report.outputRedirected) return pageWait();
        newLines(p_.report, 1);
        return true;
    }

    bool pageWait() {
        if (!pageBreak(p_)) return false;
        counter_ = 0;
        columnLinePending_ = true;
        return true;
    }

    // The key that steers the next date: the page wait's, or Escape from the stop button.
    char key() {
        if (stopPressed(p_.report)) return escapeKey;
        return p_.report.keyPressed;
    }

    void showProgress(double t) {
        if (!p_.report.outputRedirected) return;
        const double span = range_.last - range_.first;
        const int percent = span == 0 ? 100 : static_cast<int>(std::clamp((t - range_.first) / span * 100, 0.0, 100.0));
        p_.ui.setProgress(0, 100, percent);
    }

    Program& p_;
    DateRange range_;
    TableFrame frame_;
    int counter_ = 1;
    bool columnLinePending_ = true;
    long lines_ = 0;
};

// ---- One object -------------------------------------------------------------------------------

enum class ObjectLine { moon, lunarPoint, sun, other };

ObjectLine objectLineOf(int point) {
    if (point == body::moon) return ObjectLine::moon;
    if (point == nodePoint || point == apogeePoint) return ObjectLine::lunarPoint;
    if (point == body::sun) return ObjectLine::sun;
    return ObjectLine::other;
}

const char* objectColumnLine(ObjectLine kind) {
    switch (kind) {
        case ObjectLine::moon: return "UT         lon      iau   lat    dec   distance    velocity   Apogee    Node";
        case ObjectLine::lunarPoint: return "UT         lon      iau   lat    dec   distance    velocity";
        case ObjectLine::sun: return "UT         lon      iau    lat     dec    gdist  velocity";
        case ObjectLine::other: break;
    }
    return "UT         lon      iau   lat    dec    gdist  velocity   helio   hdist    Ang";
}

bool hasHeliocentricColumns(int point) {
    return point >= body::mercury && point != nodePoint && point != apogeePoint && (point < ascendantPoint || point >= firstDamocloid);
}

void printObjectLine(Program& p, int point, double t, double correction) {
    const Notation nt = plainNotation(p);
    ReportChannel& r = p.report;
    const auto& row = rowOf(p, point);
    const ObjectLine kind = objectLineOf(point);
    const int w = kind == ObjectLine::sun ? 2 : 0;
    printAt(r, 1, dateShortText(nt, t));
    printAt(r, 14, angleText(nt, hoursOf(p, t), 24, 0));
    printAt(r, 22, separator + " " + secondsCompact(nt, point, row[col::longitude] + correction) + "  " +
                       constellationOf(p.tables.constellations, row[col::rightAscension], row[col::declination],
                                       p.chart.chartJD));
    if (kind == ObjectLine::sun)
        printAt(r, 43, fixedText(row[col::latitude] * 3600, 4, 1) + "\"");
    else
        printAt(r, 42, latitudeShort(row[col::latitude]));
    printAt(r, 49 + w, latitudeShort(row[col::declination]));
    if (kind == ObjectLine::moon || kind == ObjectLine::lunarPoint) {
        printAt(r, 54, fixedText(row[col::distance] * kilometresPerAU, 8, 0) + " km");
        printAt(r, 67, point == apogeePoint ? degMinText(nt, row[col::lonSpeed], 360, 1)
                                            : angleText(nt, row[col::lonSpeed], 360, 0));
        if (kind == ObjectLine::moon) {
            printAt(r, 79, zodiacTwoLetter(nt, rowOf(p, apogeePoint)[col::longitude] + correction));
            printAt(r, 88, zodiacTwoLetter(nt, rowOf(p, nodePoint)[col::longitude] + correction));
        }
        return;
    }
    printAt(r, 55 + w, fixedText(row[col::distance], 7, 3));
    printAt(r, 63 + w, angleText(nt, row[col::lonSpeed], 360, 0));
    if (!hasHeliocentricColumns(point)) return;
    const auto& helio = p.chart.helioPositions[static_cast<std::size_t>(point)];
    printAt(r, 74, zodiacTwoLetter(nt, helio[helioCol::longitude] + correction));
    printAt(r, 82, fixedText(helio[helioCol::distance], 6, 2));
    printAt(r, 88, degMinText(nt, flightPathAngle(p.chart.elementRecords[static_cast<std::size_t>(point)]), 360, 0));
}

void oneObjectTable(Program& p) {
    const std::vector<int> chosen = choosePoints(p, "only 1 planet", pointCount, 1);
    if (chosen.empty() || chosen[0] == ascendantPoint || chosen[0] == midheavenPoint) return message(p, outOfRange);
    const int point = chosen[0];
    const auto range = dateRangeDialog(p);
    if (!range) return message(p, outOfRange);
    const bool precessed = askPrecessed(p);
    if (!longRangeServes(p, *range, point)) return;
    if (point == userObjectPoint) p.tables.points[userObjectPoint].name = p.userElements.name;
    const std::string title = upperCased(trimmed(nameOf(p, point))) + "      ";
    TableFrame frame;
    frame.kind = ephemerisKind::oneObject;
    frame.columnLine = [&p, title, point] { printAt(p.report, 2, title + objectColumnLine(objectLineOf(point))); };
    frame.line = [&p, point, precessed](double t) {
        if (!computable(p, point, t)) return false;
        setUpDate(p, t);
        if (!computeOneBody(p, point)) return false;
        printObjectLine(p, point, t, correctionAt(p, precessed));
        return true;
    };
    TableRun(p, *range, std::move(frame)).run();
}

// ---- Regular planets --------------------------------------------------------------------------

constexpr int lastRegularPlanet = 10;
constexpr int monthStartRows = 2;   // the rows of a month that show every sign
constexpr int monthEndReserve = 3;  // a month that finds fewer lines left starts a new page

std::string letters(SignLetters l, const std::string& sign) {
    switch (l) {
        case SignLetters::retrograde: return "Rx";
        case SignLetters::direct: return "Dx";
        case SignLetters::blank: return "  ";
        case SignLetters::sign: break;
    }
    return sign;
}

bool sameMonth(const CivilDate& a, const CivilDate& b) { return a.month == b.month && a.year == b.year; }

class RegularPlanets {
public:
    RegularPlanets(Program& p, bool precessed) : p_(p), precessed_(precessed) {}

    void attach(TableRun& run) { run_ = &run; }

    // The month line: the month, its year's last two digits and the names of the planets.
    void columnLine() {
        const std::string year = std::to_string(month_.year);
        printAt(p_.report, 0, p_.tables.signs[static_cast<std::size_t>(month_.month)].monthName.substr(0, 3) + "'" +
                                  year.substr(year.size() >= 2 ? year.size() - 2 : 0));
        for (int j = 1; j <= lastRegularPlanet; ++j) printAt(p_.report, 7 * j + 1, nameOf(p_, j, 3));
        rowsOfMonth_ = 0;
    }

    // A new month, or the month a page back goes to, starts with its month line: after an empty line, or
    // on a new page when fewer than three lines are left.
    void beforeLine(double t, bool pagedBack) {
        if (pagedBack) previous_.reset();
        const CivilDate date = dayNumberToDate(t, p_.state.gregorianReform);
        const bool newMonth = !started_ || pagedBack || !sameMonth(date, month_);
        started_ = true;
        if (!newMonth) return;
        month_ = date;
        if (run_->columnLinePending()) return;
        if (run_->linesLeft() < monthEndReserve) {
            run_->newPage();
            return;
        }
        newLines(p_.report, 1);
        columnLine();
        newLines(p_.report, 2);
    }

    bool line(double t) {
        setUpDate(p_, t);
        for (int j = 1; j <= lastRegularPlanet; ++j)
            if (!computeOneBody(p_, j)) return false;
        const Notation nt = plainNotation(p_);
        const double correction = correctionAt(p_, precessed_);
        const CivilDate date = dayNumberToDate(t, p_.state.gregorianReform);
        const auto weekday = static_cast<std::size_t>(weekdayOf(t + 0.5));
        printAt(p_.report, 1, separator + p_.tables.weekdays[weekday].substr(0, 2) + intText(date.day, 2) + separator);
        const bool monthStart = rowsOfMonth_ < monthStartRows;
        std::array<PlanetDay, lastRegularPlanet + 1> today{};
        for (int j = 1; j <= lastRegularPlanet; ++j) {
            const auto k = static_cast<std::size_t>(j);
            const ZodiacText z = zodiacText(nt, rowOf(p_, j)[col::longitude] + correction, 0);
            today[k] = {z.sign, rowOf(p_, j)[col::lonSpeed]};
            const PlanetDay* before = previous_ ? &(*previous_)[k] : nullptr;
            const std::string degreesAndMinutes = z.longForm.substr(0, 5);
            const std::string sign = p_.tables.signs[static_cast<std::size_t>(z.sign)].twoLetter;
            printAt(p_.report, 7 * j,
                    degreesAndMinutes.substr(0, 2) + letters(signLetters(today[k], before, monthStart), sign) +
                        degreesAndMinutes.substr(3));
            printAt(p_.report, 7 * j + 6, separator);
        }
        previous_ = today;
        ++rowsOfMonth_;
        return true;
    }

private:
    Program& p_;
    bool precessed_;
    TableRun* run_ = nullptr;
    CivilDate month_;
    bool started_ = false;
    int rowsOfMonth_ = 0;
    std::optional<std::array<PlanetDay, lastRegularPlanet + 1>> previous_;
};

void regularPlanetsTable(Program& p) {
    auto range = dateRangeDialog(p);
    if (!range) return message(p, outOfRange);
    range->step = 1;
    const bool precessed = askPrecessed(p);
    RegularPlanets planets(p, precessed);
    TableFrame frame;
    frame.kind = ephemerisKind::regularPlanets;
    frame.columnLine = [&planets] { planets.columnLine(); };
    frame.beforeLine = [&planets](double t, bool pagedBack) { planets.beforeLine(t, pagedBack); };
    frame.line = [&planets](double t) { return planets.line(t); };
    TableRun run(p, *range, std::move(frame));
    planets.attach(run);
    run.run();
}

// ---- Group and pair ----------------------------------------------------------------------------

int groupColumn(std::size_t n) { return 9 * static_cast<int>(n) + 15; }

void groupTable(Program& p) {
    const std::vector<int> points = choosePoints(p, "up to seven planets", pointCount, groupMaximum);
    if (points.empty()) return message(p, outOfRange);
    const auto range = dateRangeDialog(p);
    if (!range) return message(p, outOfRange);
    if (range->step == 0) return;
    if (!longRangeServes(p, *range, points.back())) return;
    TableFrame frame;
    frame.kind = ephemerisKind::group;
    frame.columnLine = [&p, points] {
        for (std::size_t n = 0; n < points.size(); ++n) printAt(p.report, groupColumn(n) + 1, nameOf(p, points[n], 5));
    };
    frame.line = [&p, points](double t) {
        setUpDate(p, t);
        if (!computePoints(p, points, t)) return false;
        const Notation nt = plainNotation(p);
        printAt(p.report, 1, dateShortText(nt, t) + separator + separator);
        for (std::size_t n = 0; n < points.size(); ++n) {
            printAt(p.report, groupColumn(n), zodiacTwoLetter(nt, rowOf(p, points[n])[col::longitude]));
            printAt(p.report, groupColumn(n) + 7, separator);
        }
        return true;
    };
    TableRun(p, *range, std::move(frame)).run();
}

void pairTable(Program& p) {
    const std::vector<int> points = choosePoints(p, "the desired pair", pointCount, 2);
    if (points.size() < 2) return message(p, "   You must choose a second planet!");
    const auto range = dateRangeDialog(p);
    if (!range) return message(p, outOfRange);
    if (!longRangeServes(p, *range, points.back())) return;
    const int a = points[0], b = points[1];
    TableFrame frame;
    frame.kind = ephemerisKind::pair;
    frame.columnLine = [&p, a, b] {
        printAt(p.report, 17, "UT");
        printAt(p.report, 27, nameOf(p, a, 5));
        printAt(p.report, 40, nameOf(p, b, 5));
        printAt(p.report, 53, "ecl.");
        printAt(p.report, 62, "true");
        printAt(p.report, 71, "midp");
    };
    frame.line = [&p, points, a, b](double t) {
        setUpDate(p, t);
        if (!computePoints(p, points, t)) return false;
        const Notation nt = plainNotation(p);
        const auto& ra = rowOf(p, a);
        const auto& rb = rowOf(p, b);
        printAt(p.report, 1, dateShortText(nt, t));
        printAt(p.report, 14, angleText(nt, hoursOf(p, t), 24, 0));
        for (auto [point, column] : {std::pair{a, 24}, std::pair{b, 37}}) {
            const double longitude = rowOf(p, point)[col::longitude];
            if (point >= firstDamocloid)
                printAt(p.report, column + 3, zodiacTwoLetter(nt, longitude));
            else
                printAt(p.report, column, zodiacSecondsCompact(nt, longitude));
        }
        printAt(p.report, 51, numberText(eclipticSeparation(ra[col::longitude], rb[col::longitude]), 3, 2));
        printAt(p.report, 60, numberText(separation(ra[col::rightAscension], ra[col::declination], rb[col::rightAscension],
                                                    rb[col::declination]),
                                         3, 3));
        printAt(p.report, 70, zodiacTwoLetter(nt, eclipticMidpoint(ra[col::longitude], rb[col::longitude])));
        return true;
    };
    TableRun(p, *range, std::move(frame)).run();
}

// ---- Orbit and physical ephemeris --------------------------------------------------------------

// The body of the orbit or physical table: one of the points up to 96.
std::optional<int> orbitBody(Program& p, const std::string& prompt) {
    const std::vector<int> chosen = choosePoints(p, prompt, lastOrbitPoint, 1);
    if (chosen.empty()) return std::nullopt;
    return chosen[0];
}

void orbitTable(Program& p) {
    const auto point = orbitBody(p, "the desired orbit");
    if (!point) return message(p, outOfRange);
    const auto range = dateRangeDialog(p);
    if (!range) return message(p, outOfRange);
    if (!longRangeServes(p, *range, *point)) return;
    const int b = *point;
    const bool moon = b == body::moon;
    TableFrame frame;
    frame.kind = ephemerisKind::orbit;
    frame.columnLine = [&p, b, moon] {
        printAt(p.report, 3, upperCased(trimmed(nameOf(p, b))));
        printAt(p.report, 16, moon ? "Oscu     Mean     TopoA    TopoP    TopoF    nApo     nPeri"
                                   : "Aphel    hNode    gAsc     gDesc    gPer     gAph    gFocus");
    };
    frame.line = [&p, b, moon](double t) {
        if (!computable(p, b, t)) return false;
        setUpDate(p, t);
        if (moon)
            computeMoon(engineOf(p), p.chart, true);
        else if (!computeOneBody(p, b))
            return false;
        const std::array<double, 7> longitudes = moon ? lunarOrbitLongitudes(p.chart) : orbitLongitudes(p.chart, b);
        const Notation nt = plainNotation(p);
        printAt(p.report, 2, dateShortText(nt, t) + separator);
        for (std::size_t k = 0; k < longitudes.size(); ++k)
            printAt(p.report, 15 + 9 * static_cast<int>(k), zodiacTwoLetter(nt, longitudes[k]));
        return true;
    };
    TableRun(p, *range, std::move(frame)).run();
}

void physicalTable(Program& p) {
    const auto point = orbitBody(p, "only 1 planet");
    if (!point) return message(p, outOfRange);
    const auto range = dateRangeDialog(p);
    if (!range) return message(p, outOfRange);
    if (!longRangeServes(p, *range, *point)) return;
    const int b = *point;
    TableFrame frame;
    frame.kind = ephemerisKind::physical;
    frame.columnLine = [&p, b] {
        printAt(p.report, 3, upperCased(trimmed(nameOf(p, b))));
        printAt(p.report, 14, "   Phase      Angle   Brightness  Magnitude Elongation Semidiam");
    };
    frame.line = [&p, b](double t) {
        if (!computable(p, b, t)) return false;
        setUpDate(p, t);
        if (!computeOneBody(p, b)) return false;
        if (b != body::sun) computePhase(p.chart, p.tables.points, b);
        const Notation nt = plainNotation(p);
        const auto& phase = p.chart.phaseData[static_cast<std::size_t>(b)];
        printAt(p.report, 2, dateShortText(nt, t) + separator);
        for (int k = phaseCol::illuminated; k <= phaseCol::elongation; ++k)
            printAt(p.report, 15 + 11 * (k - 1), fixedText(phase[static_cast<std::size_t>(k)], 7, 2));
        printAt(p.report, 70, fixedText(rowOf(p, b)[col::semidiameter] * 3600, 4, 1));
        return true;
    };
    TableRun(p, *range, std::move(frame)).run();
}

// ---- Precession and barycentre ---------------------------------------------------------------------

void precessionTable(Program& p) {
    const auto range = dateRangeDialog(p);
    if (!range) return message(p, outOfRange);
    TableFrame frame;
    frame.kind = ephemerisKind::precession;
    frame.columnLine = [&p] {
        printAt(p.report, 1, "PRECESSION");
        newLines(p.report, 1);
        printAt(p.report, 0, " Zero Point  Vernal Point   Galactic Center  Calactic Pole   Ecliptic Rotation");
    };
    frame.line = [&p](double t) {
        setUpDate(p, t);
        const Notation nt = plainNotation(p);
        const ChartRecord& c = p.chart;
        const FixedObjectDate sky = fixedObjectDateOf(c);
        const double centre = galacticPosition(GalacticPoint::centre, sky, p.ephemeris.time).longitude;
        const double pole = galacticPosition(GalacticPoint::northPole, sky, p.ephemeris.time).longitude;
        printAt(p.report, 1, dateShortText(nt, t));
        printAt(p.report, 13, separator);
        printAt(p.report, 18, angleTextTenths(nt, c.siderealOffset, 360));
        printAt(p.report, 34, constellationOf(p.tables.constellations, 0, 0, c.chartJD));
        printAt(p.report, 42, separator);
        printAt(p.report, 48, angleText(nt, centre, 360, 0));
        printAt(p.report, 64, angleText(nt, normalize(pole + 90), 360, 0));
        printAt(p.report, 77, separator);
        printAt(p.report, 82, angleText(nt, c.frames.precession.node * degreesPerRadian, 360, 0));
        return true;
    };
    TableRun(p, *range, std::move(frame)).run();
}

void barycentreTable(Program& p) {
    const auto range = dateRangeDialog(p);
    if (!range) return message(p, outOfRange);
    TableFrame frame;
    frame.kind = ephemerisKind::barycentre;
    frame.background = barycentreBackground;
    frame.columnLine = [&p] {
        printAt(p.report, 0, "SOLAR BARYCENTER    lon           vel          lat           distance from the Sun");
    };
    frame.line = [&p](double t) {
        setUpDate(p, t);
        barycentreSun(p.ephemeris, p.chart);
        const Notation nt = plainNotation(p);
        const auto& sun = p.chart.helioPositions[userObjectPoint];
        printAt(p.report, 1, dateShortText(nt, t));
        printAt(p.report, 16, zodiacSecondsCompact(nt, sun[helioCol::longitude]));
        printAt(p.report, 30, angleText(nt, sun[helioCol::lonSpeed], 360, 1));
        printAt(p.report, 43, angleText(nt, sun[helioCol::latitude], 360, 1));
        printAt(p.report, 60, fixedText(sun[helioCol::distance], 10, 8) + " au");
        printAt(p.report, 74, fixedText(sun[helioCol::distance] * kilometresPerAU, 10, 0) + " Km");
        return true;
    };
    TableRun(p, *range, std::move(frame)).run();
}

// ---- The dispatch -------------------------------------------------------------------------------

void groupChoice(Program& p) {
    switch (p.ui.messageBox("", " regular planets |select group|one pair|CANCEL", 2)) {
        case 1: return regularPlanetsTable(p);
        case 2: return groupTable(p);
        case 3: return pairTable(p);
        default: return;
    }
}

}  // namespace

void ephemerisCommand(Program& p) {
    RadixGuard radixBack(p);
    OptionsGuard bodyCountKept(p);
    PointNameKept userObjectName(p);
    p.state.bodyCount = pointCount;
    const int choice = p.ui.messageBox("",
                                       "one object only|group of objects| apsides and node |precession|physical ephemerides"
                                       "|  solar system barycenter  |CANCEL",
                                       1);
    if (choice < 1 || choice > 6) return;
    const MinorBodyFiles::Holder files = openMinorBodyFiles(p);
    p.chart.chartKind = 0;
    switch (choice) {
        case 1: oneObjectTable(p); break;
        case 2: groupChoice(p); break;
        case 3: orbitTable(p); break;
        case 4: precessionTable(p); break;
        case 5: physicalTable(p); break;
        default: barycentreTable(p); break;
    }
    setScreenFont(p.report, reportFontSize);
    setLineWidth(p.report, reportWidth);
    finishReport(p.report);
}

}  // namespace orvel
