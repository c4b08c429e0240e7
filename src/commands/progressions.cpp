#include "commands/progressions.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "app/chart_computation.h"
#include "app/choosers.h"
#include "app/display_order.h"
#include "app/entry.h"
#include "app/guards.h"
#include "app/listing.h"
#include "app/program.h"
#include "app/radix.h"
#include "app/report_commands.h"
#include "app/report_pages.h"
#include "astro/angles.h"
#include "astro/engine.h"
#include "astro/frames.h"
#include "astro/lunations.h"
#include "astro/moon.h"
#include "astro/precession.h"
#include "chart/progressions.h"
#include "chart/solar_arcs.h"
#include "io/text.h"
#include "report/channel.h"
#include "report/notation.h"

namespace orvel {

namespace {

constexpr int progressedKind = 9;
constexpr int midheavenPoint = 102;  // the last of the lunar points and angles
constexpr int cancelButton = 7;
constexpr int solarArcRows = 78;
constexpr int firstAgedNewMoon = -3, lastNewMoon = 6, firstQuarterGroup = 1, lastQuarterGroup = 3,
              lastSeparatedGroup = 4;
const Rgb conjunctionColour{0, 255, 255};

const char* const progressionsTitle = "  PROGRESS";

// The target date may be read in the other calendar; the radix keeps its own.
class CalendarKept {
public:
    explicit CalendarKept(Program& p) : p_(p), gregorian_(p.state.gregorianReform) {}
    ~CalendarKept() { p_.state.gregorianReform = gregorian_; }
    CalendarKept(const CalendarKept&) = delete;
    CalendarKept& operator=(const CalendarKept&) = delete;

private:
    Program& p_;
    bool gregorian_;
};

ProgressionKey progressionKeyOf(const Program& p) {
    return {p.options.precessed || p.options.sidereal, p.radix.chart.sidRatio};
}

double signedAngle(double x) {
    const double a = normalize(x);
    return a > 180 ? a - 360 : a;
}

std::string pointName(const Program& p, int point, std::size_t letters) {
    return p.tables.points[static_cast<std::size_t>(point)].name.substr(0, letters);
}

// The notation of positions directed from the radix: the radix's own zodiac.
Notation radixNotation(Program& p) {
    Notation nt = notationOf(p);
    nt.report = nullptr;
    nt.zodiacOffset = p.radix.chart.zodiacOffset;
    return nt;
}

// ---- Progressed lunations ---------------------------------------------------------------------------

constexpr std::array<const char*, 4> phaseNames{"New Moon", "First Quarter", "Full Moon", "Last Quarter"};
constexpr int lunationsTitleColumn = 27, labelColumn = 13, lunationLongitudeColumn = 29, ageColumn = 39, yearsColumn = 45, yearColumn = 52,
              eclipseColumn = 60;

std::string solarEclipseText(const Eclipse& e) {
    std::string text = e.kind == EclipseKind::Total ? " Total" : e.kind == EclipseKind::Partial ? " Partial" : " Anular";
    if (e.kind == EclipseKind::Partial || e.nonCentral)
        text += (e.nonCentral ? " n.c. " : " ") + trimmed(fixedText(e.magnitude, 4, 2));
    return text;
}

std::string lunarEclipseText(const Eclipse& e) {
    if (e.kind == EclipseKind::Penumbral) return trimmed(fixedText(e.magnitude, 5, 3)) + " Penumbral ";
    return std::string(e.kind == EclipseKind::Total ? " Total " : " Partial ") + trimmed(fixedText(e.magnitude, 4, 2)) +
           " " + trimmed(fixedText(e.semiDuration, 3, 0)) + "m";
}

// The eclipse text of a new or full moon of mean instant t, or nothing.
std::string eclipseText(const LunationArguments& a, int phase, double t) {
    if (!nearNode(a, t)) return {};
    const Eclipse e = eclipseAt(a, phase, t);
    if (e.kind == EclipseKind::None) return {};
    return phase == phase::newMoon ? solarEclipseText(e) : lunarEclipseText(e);
}

// The Sun's mean-element longitude t days after the radix, seen from the Earth, turned by the phase.
double lunationLongitude(const ChartRecord& radix, double t, int phase) {
    const double anomaly = radix.fundamentals.lPrime + radix.sunMeanMotion * t;
    return radix.lunar.sunMeanLongitude + radix.solarRate * t + equationOfCentre(radix.earthMeanElements.e, anomaly, 1) -
           lightTimePerAU + 90.0 * phase;
}

bool printLunation(Program& p, ReportPages& pages, const LunationArguments& a, int phase, double mean) {
    const ChartRecord& radix = p.radix.chart;
    const Notation nt = radixNotation(p);
    const double t = lunationInstant(a, phase, mean);
    const double age = progressionKeyOf(p)(std::fabs(t));
    printAt(p.report, labelColumn, phaseNames[static_cast<std::size_t>(phase)]);
    printAt(p.report, lunationLongitudeColumn, zodiacText(nt, lunationLongitude(radix, t, phase), 0).longForm);
    printAt(p.report, ageColumn, numberText(age, 3, 1));
    printAt(p.report, yearsColumn, " years");
    printAt(p.report, yearColumn, numberText(radix.decimalYear + age, 4, 1));
    if (phase == phase::newMoon || phase == phase::fullMoon) printAt(p.report, eclipseColumn, eclipseText(a, phase, mean));
    return pages.endLine();
}

// ---- Progressed charts -----------------------------------------------------------------------------

constexpr int modeTitleColumn = 1, nameColumn = 4, positionColumn = 11, declinationColumn = 21, partnerColumn = 34, timeColumn = 47,
              exactDateColumn = 62;

const char* modeTitle(int mode) {
    switch (mode) {
        case progression::secondaryDirect: return "SECONDARY DIRECT ";
        case progression::secondaryConverse: return "SECONDARY CONVERSE ";
        case progression::tertiaryDirect: return "TERTIARY DIRECT ";
        default: return "TERTIARY CONVERSE ";
    }
}

// The period one day of ephemeris stands for.
double periodOf(const ChartRecord& radix, int mode) { return secondary(mode) ? radix.tropicalYear : radix.siderealMonth; }

std::string timeText(double years) {
    if (std::fabs(years) < 1) return fixedText(years * 12, 5, 1) + " months";
    return fixedText(years, 5, 1) + " years";
}

// The listing of one progressed chart, point by point.
class ProgressedListing {
public:
    ProgressedListing(Program& p, ReportPages& pages, int mode, double target, int limit)
        : p_(p), pages_(pages), mode_(mode), target_(target), limit_(limit), key_(progressionKeyOf(p)) {}

    // False once the user cancelled.
    bool point(int k, const std::vector<int>& radixWalk, const std::vector<int>& walk, std::size_t index) {
        const ChartRecord& c = p_.chart;
        const auto n = static_cast<std::size_t>(k);
        const int motion = c.motionCode[n];
        Notation nt = notationOf(p_);
        nt.report = nullptr;
        printAt(p_.report, nameColumn, pointName(p_, k, 3) + " =");
        printAt(p_.report, positionColumn,
                p_.texts.shortText[n] + (motion >= 1 && motion <= 4 ? motionMarks[static_cast<std::size_t>(motion)] : "  "));
        printAt(p_.report, declinationColumn, degMinText(nt, c.positions[n][col::declination], 360, 0) + ":  ");
        printed_ = false;
        const bool noAspects = !secondary(mode_) && k == body::moon;
        if (!noAspects) {
            const double window = k == body::moon ? moonWindow : pointWindow;
            const double longitude = c.positions[n][col::longitude] + c.zodiacOffset;
            const double motionOfK = c.positions[n][col::lonSpeed];
            const ChartRecord& radix = p_.radix.chart;
            for (int j : radixWalk) {
                const double arc = normalize(longitude - (radix.positions[static_cast<std::size_t>(j)][col::longitude] +
                                                          radix.zodiacOffset));
                if (!aspectLine(j, arc, window, motionOfK, false)) return false;
            }
            for (std::size_t i = index + 1; i < walk.size(); ++i) {
                const auto j = static_cast<std::size_t>(walk[i]);
                const double arc = normalize(c.positions[n][col::longitude] - c.positions[j][col::longitude]);
                if (!aspectLine(walk[i], arc, window, motionOfK - c.positions[j][col::lonSpeed], true)) return false;
            }
        }
        return pages_.endLine();
    }

private:
    bool aspectLine(int partner, double arc, double window, double relativeMotion, bool progressedPartner) {
        const auto aspect = progressedAspect(p_.tables.aspects, limit_, arc, window, relativeMotion, mode_, key_);
        if (!aspect) return true;
        if (printed_ && !pages_.endLine()) return false;
        printed_ = true;
        const std::string& name = p_.tables.aspects[static_cast<std::size_t>(aspect->row)].name;
        printAt(p_.report, partnerColumn, pointName(p_, partner, 4) + " " + name + (progressedPartner ? " pr" : ""));
        if (secondary(mode_)) printAt(p_.report, timeColumn, timeText(aspect->time));
        Notation nt = notationOf(p_);
        nt.report = nullptr;
        printAt(p_.report, exactDateColumn,
                dateShortText(nt, target_ + aspect->time * periodOf(p_.radix.chart, mode_)));
        return true;
    }

    Program& p_;
    ReportPages& pages_;
    int mode_;
    double target_;
    int limit_;
    ProgressionKey key_;
    bool printed_ = false;
};

// ---- Solar-arc table -----------------------------------------------------------------------------

constexpr int arcNameColumn = 12, directColumn = 23, converseColumn = 39, precessionColumn = 56;

bool solarArcTable(Program& p, double direct, double converse, double precession) {
    const bool sidereal = p.options.sidereal;
    ReportPages pages(p, progressionsTitle);
    pages.start();
    printAt(p.report, arcNameColumn,
            sidereal ? "SOLAR ARC:  direct         converse" : "SOLAR ARC:  direct         converse        precession");
    if (!pages.endLine(2)) return false;
    const Notation nt = radixNotation(p);
    const ChartRecord& radix = p.radix.chart;
    std::vector<int> walk = displayOrder(p, radix);
    if (walk.size() > solarArcRows) walk.resize(solarArcRows);
    for (int k : walk) {
        const double longitude = radix.positions[static_cast<std::size_t>(k)][col::longitude];
        printAt(p.report, arcNameColumn, pointName(p, k, 3) + "  =");
        printAt(p.report, directColumn, zodiacText(nt, longitude + direct, 0).longForm);
        printAt(p.report, converseColumn, zodiacText(nt, longitude + converse, 0).longForm);
        if (!sidereal) printAt(p.report, precessionColumn, zodiacText(nt, longitude + precession, 0).longForm);
        if (!pages.endLine()) return false;
    }
    return pages.finish();
}

// ---- Solar-arc histories -------------------------------------------------------------------------

struct History {
    const char* title;
    std::vector<int> movers;
};

constexpr int historyTitleColumn = 2, directEventColumn = 2, directDateColumn = 24, converseEventColumn = 42,
              converseDateColumn = 64;

std::vector<ArcPoint> arcPoints(const Program& p) {
    std::vector<ArcPoint> walk;
    for (int k : displayOrder(p, p.radix.chart))
        walk.push_back({k, trimmed(pointName(p, k, 4)),
                        p.radix.chart.positions[static_cast<std::size_t>(k)][col::longitude]});
    return walk;
}

std::string eventText(const ArcEvent& e) { return fixedText(e.years, 6, 2) + " " + e.label; }

bool printHistory(Program& p, const History& history, int limit, bool colourConjunctions) {
    const ChartRecord& radix = p.radix.chart;
    const ProgressionKey key = progressionKeyOf(p);
    const auto lines = solarArcHistory(arcPoints(p), history.movers, p.tables.aspects, limit,
                                       [&](double arc) { return yearsForArc(radix, key, arc); });
    Notation nt = notationOf(p);
    nt.report = nullptr;
    auto dateOf = [&](const ArcEvent& e) { return dateShortText(nt, p.state.radixJD + e.years * radix.tropicalYear); };

    ReportPages pages(p, "   SolARCS");
    pages.start();
    printAt(p.report, historyTitleColumn, history.title);
    if (!pages.endLine(2)) return false;
    for (const ArcHistoryLine& line : lines) {
        const bool conjunction = line.direct.label.find("CON") != std::string::npos ||
                                 line.converse.label.find("CON") != std::string::npos;
        setTextColour(p.report, colourConjunctions && conjunction ? conjunctionColour : screenText);
        printAt(p.report, directEventColumn, eventText(line.direct));
        printAt(p.report, directDateColumn, dateOf(line.direct));
        printAt(p.report, converseEventColumn, eventText(line.converse));
        printAt(p.report, converseDateColumn, dateOf(line.converse));
        if (!pages.endLine()) return false;
    }
    setTextColour(p.report, screenText);
    return pages.finish();
}

}  // namespace

bool progressedLunations(Program& p) {
    const ChartRecord& radix = p.radix.chart;
    const LunationArguments a = lunationArguments(radix.T, radix.fundamentals);
    const double quarter = synodicMonth(radix.T) / 4;
    ReportPages pages(p, "  LUNATIONS");
    pages.start();
    printAt(p.report, lunationsTitleColumn, "PROGRESSED LUNATIONS");
    if (!pages.endLine(2)) return false;
    for (int k = firstAgedNewMoon; k <= lastNewMoon; ++k) {
        if (k >= firstQuarterGroup && k <= lastSeparatedGroup && !pages.endLine()) return false;
        const double newMoon = meanNewMoon(a, k);
        const int lastPhase = k >= firstQuarterGroup && k <= lastQuarterGroup ? phase::lastQuarter : phase::newMoon;
        for (int phase = phase::newMoon; phase <= lastPhase; ++phase)
            if (!printLunation(p, pages, a, phase, newMoon + phase * quarter)) return false;
    }
    return pages.finish();
}

std::optional<double> progressedChart(Program& p, int mode, double target, int limit) {
    const ChartRecord& radix = p.radix.chart;
    p.chart.chartJD = progressedInstant(p.state.radixJD, target, progressionKeyOf(p)(periodOf(radix, mode)), mode);
    p.chart.chartKind = progressedKind;
    computeChart(p, body::sun, p.state.bodyCount);
    for (int point = nodePoint; point <= midheavenPoint; ++point) buildPositionTexts(p, point);

    ReportPages pages(p, progressionsTitle);
    pages.start();
    Notation nt = notationOf(p);
    nt.report = nullptr;
    printAt(p.report, modeTitleColumn, modeTitle(mode) + dateShortText(nt, p.chart.chartJD));
    if (!pages.endLine(2)) return std::nullopt;
    ProgressedListing listing(p, pages, mode, target, limit);
    const std::vector<int> radixWalk = displayOrder(p, radix);
    const std::vector<int> walk = displayOrder(p, p.chart);
    for (std::size_t i = 0; i < walk.size(); ++i)
        if (!listing.point(walk[i], radixWalk, walk, i)) return std::nullopt;
    if (!pages.finish()) return std::nullopt;
    const std::size_t sun = body::sun;
    return signedAngle(p.chart.positions[sun][col::longitude] + p.chart.zodiacOffset -
                       radix.positions[sun][col::longitude] - radix.zodiacOffset);
}

void progressionsCommand(Program& p) {
    RadixGuard radixBack(p);
    restoreRadix(p);
    if (!progressedLunations(p)) return;
    const int limit = limitingAspect(p, "PROGRESSIONS");
    if (limit < 1 || limit >= cancelButton) return;
    CalendarKept calendar(p);
    if (!askDate(p)) return;
    const double target = p.chart.chartJD;
    const double precession = precessionAngles(p.state.radixJD, target).longitude * degreesPerRadian;

    const auto direct = progressedChart(p, progression::secondaryDirect, target, limit);
    if (!direct) return;
    const auto converse = progressedChart(p, progression::secondaryConverse, target, limit);
    if (!converse) return;
    if (!solarArcTable(p, *direct, *converse, precession)) return;
    if (!progressedChart(p, progression::tertiaryDirect, target, limit)) return;
    progressedChart(p, progression::tertiaryConverse, target, limit);
}

void solarArcsCommand(Program& p) {
    RadixGuard radixBack(p);
    const int limit = limitingAspect(p, "SOLAR|ARCS");
    if (limit < 1 || limit >= cancelButton) return;
    restoreRadix(p);
    const std::vector<History> histories = {{"HISTORY OF THE SUN", {body::sun}},
                                            {"HISTORY OF THE MOON", {body::moon}},
                                            {"PLANETS", {3, 4, 5, 6, 7, 8, 9, 10}}};
    for (const History& history : histories)
        if (!printHistory(p, history, limit, history.movers.front() == body::sun)) return;
}

}  // namespace orvel
