#include "app/chart_computation.h"

#include <optional>

#include "app/configuration.h"
#include "app/menu_index.h"
#include "app/listing.h"
#include "app/minor_body_points.h"
#include "app/program.h"
#include "app/report_commands.h"
#include "astro/calendar.h"
#include "astro/frames.h"
#include "astro/moon.h"
#include "io/csv.h"

namespace orvel {

namespace {

constexpr int radixKind = 1, solarReturnKind = 2, secondChartKind = 4;

bool listed(const ChartRecord& chart) {
    return chart.chartKind == radixKind || chart.chartKind == solarReturnKind || chart.chartKind == secondChartKind;
}

void showHouseMessage(Program& p, const std::string& text, const std::string& buttons, const std::string& title) {
    p.ui.messageBox(text, buttons, 1, title);
}

void buildCuspTexts(Program& p) {
    Notation nt = notationOf(p);
    nt.report = nullptr;
    for (int house = 1; house <= 12; ++house)
        p.texts.cuspText[static_cast<std::size_t>(house)] =
            zodiacText(nt, p.chart.houseCusps[static_cast<std::size_t>(cuspOfHouse(house))], 0).longForm;
}

// The points of the chart in the order the listing takes them: the Moon, then the bodies (the Sun
// with Mercury, before it, both whatever the selection), then the lunar points and the angles.
void enterBodiesInListing(Program& p, const ChartOutcome& outcome, int first) {
    const auto& positions = p.chart.positions;
    auto enter = [&](int point) { listEntry(p, point, positions[static_cast<std::size_t>(point)][col::longitude]); };
    if (outcome.computed.test(body::moon) && pointSelected(p, body::moon)) enter(body::moon);
    for (int point = first; point <= outcome.last; ++point) {
        if (point == body::sun || !outcome.computed.test(static_cast<std::size_t>(point))) continue;
        if (point == body::mercury) {
            enter(body::sun);
            enter(body::mercury);
        } else if (pointSelected(p, point)) {
            enter(point);
        }
    }
}

// After a listed chart's last body: the lunar points and the angles join the listing, which is printed.
void finishListing(Program& p) {
    buildCuspTexts(p);
    for (int point = nodePoint; point <= 102; ++point) {
        if ((point == nodePoint && p.options.nodeMode == 0) || (point == apogeePoint && p.options.apogeeMode == 0))
            continue;
        buildPositionTexts(p, point);
        listEntry(p, point, normalize(p.chart.positions[static_cast<std::size_t>(point)][col::longitude]));
    }
    printListing(p);
}

void buildBodyTexts(Program& p, const ChartOutcome& outcome, int first) {
    buildPositionTexts(p, body::sun);
    if (outcome.computed.test(body::moon)) buildPositionTexts(p, body::moon);
    for (int point = first; point <= outcome.last; ++point)
        if (point != body::sun && outcome.computed.test(static_cast<std::size_t>(point))) buildPositionTexts(p, point);
}

}  // namespace

EngineContext engineOf(const Program& p) {
    EngineOptions o;
    o.geometric = p.options.geometric;
    o.topocentric = p.options.topocentric;
    o.ephemerisTime = !p.options.universalTime;
    o.sidereal = p.options.sidereal;
    o.precessed = p.options.precessed;
    o.nodeMode = p.options.nodeMode;
    o.apogeeMode = p.options.apogeeMode;
    o.singleBodyShortcut = p.state.singleBodyShortcut;
    return EngineContext{p.ephemeris, p.tables.points, o, &p.minorBodyFiles, &p.userElements, p.seriesTimeline};
}

TimeSetup timeSetupOf(const Program& p) {
    TimeSetup setup;
    setup.gregorian = p.state.gregorianReform;
    setup.zodiac.ayanamsaIndex = p.options.ayanamsaIndex >= 1 && p.options.ayanamsaIndex <= 9 ? p.options.ayanamsaIndex : 1;
    setup.zodiac.userAyanamsa = parseNumber(p.options.userAyanamsa).value_or(0);
    setup.zodiac.userEpochJD = parseNumber(p.options.userAyanamsaEpoch).value_or(0);
    setup.radix.freshRadix = p.state.freshRadix || p.state.radixJD == 0.0;
    setup.radix.radixJD = p.state.radixJD;
    setup.radix.nutationLongitude = p.radix.chart.nutationLongitude;
    return setup;
}

ChartContext chartContextOf(Program& p, bool tableOfHouses) {
    HouseRequest houses;
    houses.system = p.state.houseSystem;
    houses.geodetic = p.state.houseMenuIndex == menu::geodetic;
    houses.tableOfHouses = tableOfHouses;
    houses.systemName = p.state.houseName.at(static_cast<std::size_t>(p.state.houseSystem));
    return ChartContext{engineOf(p),
                        p.tables.ayanamsas,
                        timeSetupOf(p),
                        bodyRangeOptionsOf(p.options),
                        houses,
                        p.state.radixJD,
                        [&p](const std::string& text, const std::string& buttons, const std::string& title) {
                            showHouseMessage(p, text, buttons, title);
                        }};
}

void computeTimeQuantities(Program& p) { computeTimeQuantities(chartContextOf(p), p.chart); }

void computeChart(Program& p, int first, int last) {
    ChartRecord& c = p.chart;
    std::optional<MinorBodyFiles::Holder> minorBodyFiles;
    if (first + last != 0) minorBodyFiles.emplace(openMinorBodyFiles(p));
    const bool listing = listed(c);
    ChartOutcome outcome = computeChart(chartContextOf(p), c, {first, last, listing});
    if (outcome.timeKindConverted) buildHeaderTexts(p);
    if (first + last == 0) return;

    p.state.bodyCount = outcome.range.count;
    p.state.displayBase = outcome.range.base;
    buildBodyTexts(p, outcome, first);
    p.listing.entries.clear();
    if (!listing) return;
    enterBodiesInListing(p, outcome, first);
    if (first <= outcome.last && outcome.last == outcome.range.count) finishListing(p);
    reportUnreadableMinorBodyFiles(p);
}

bool computeOneBody(Program& p, int point) {
    if (point == userObjectPoint && !userObjectDefined(p)) return false;
    MinorBodyFiles::Holder minorBodyFiles = openMinorBodyFiles(p);
    if (!p.state.singleBodyShortcut) computeChart(p, 0, 0);
    return computeSingleBody(chartContextOf(p), p.chart, point);
}

bool pointSelected(const Program& p, int point) {
    return point >= 1 && point <= pointCount && p.state.selection.test(static_cast<std::size_t>(point));
}

void buildHeaderTexts(Program& p) {
    const ChartRecord& c = p.chart;
    CivilDate date = dayNumberToDate(c.chartJD, p.state.gregorianReform);
    ChartHeader& h = p.report.header;
    h.weekday = p.tables.weekdays[static_cast<std::size_t>(weekdayOf(c.chartJD + 0.5))];
    h.monthName = p.tables.signs[static_cast<std::size_t>(date.month)].monthName;
    h.day = std::to_string(date.day);
    h.year = std::to_string(date.year) + (p.state.gregorianReform ? "" : " OS");
    Notation nt = notationOf(p);
    nt.report = nullptr;
    h.timeText = angleText(nt, date.hours, 24, -1);
    h.latitudeText = latitudeShort(c.observer.latitude);
    h.longitudeText = longitudeShort(c.observer.longitude);
}

void computeChartHouses(Program& p, bool tableOfHouses) {
    computeChartHouses(chartContextOf(p, tableOfHouses), p.chart);
    buildCuspTexts(p);
}

}  // namespace orvel
