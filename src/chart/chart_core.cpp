#include "chart/chart_core.h"

#include <algorithm>
#include <cmath>

#include "astro/angles.h"
#include "astro/frames.h"
#include "astro/moon.h"
#include "astro/observer.h"
#include "astro/time_scales.h"
#include "chart/phase.h"

namespace orvel {

namespace {

constexpr int transitInstantKind = 8;
constexpr int progressedKind = 9;
constexpr int apparentSolarTimeKind = 5, sunriseKind = 6, sunsetKind = 7;

double zeroHourOf(double dayNumber) { return std::floor(dayNumber - 0.5) + 0.5; }

double reducedTo180(double x) {
    double r = std::fmod(x, 360.0);
    if (r > 180) r -= 360;
    if (r < -180) r += 360;
    return r;
}

// The sidereal time of the Sun's rising (or setting) and the change of time to reach it, from the
// Sun at `sunLongitude`: d in degrees of sidereal time, s the sidereal time of the event.
std::pair<double, double> sunEvent(const ChartRecord& chart, double sunLongitude, bool sunrise) {
    DiurnalArc arc = diurnalArc(chart, sunLongitude, 0);
    double s = normalize(chart.armc - arc.hourAngle + (sunrise ? -arc.diurnalSemiArc : arc.diurnalSemiArc));
    return {reducedTo180(s - chart.armc), s};
}

// Apparent solar time, sunrise and sunset entries are turned into universal time once; the time kind
// is then held negated, so that a recomputation of the chart does not convert again.
void convertTimeKind(const ChartContext& context, ChartRecord& c) {
    if (c.timeKind == apparentSolarTimeKind) {
        c.utHours -= c.equationOfTime;
        c.chartJD -= c.equationOfTime / 24.0;
        c.observer.zoneOffset += c.equationOfTime;
        computeSiderealTime(c, c.chartJD, context.radixJD);
    } else {
        bool sunrise = c.timeKind == sunriseKind;
        double first = sunEvent(c, c.sunApparentLongitude, sunrise).first / 15.0 / 24.0;
        auto [degrees, s] = sunEvent(c, normalize(c.sunApparentLongitude + first * c.solarRate), sunrise);
        // Degrees of sidereal time, turned into hours of universal time at the sidereal rate, so that the
        // sidereal time of the new instant is the event's and a recomputation of the chart keeps its houses.
        double hours = degrees / 15.0 / c.sidRatio;
        c.utHours += hours;
        c.chartJD += hours / 24.0;
        c.observer.zoneOffset -= hours;
        c.armc = s;
        c.observer.position = observerVector(c.observer.latitude, c.observer.height / 1000.0, c.armc).vector;
    }
    computeTimeQuantities(context, c);
    c.timeKind = -c.timeKind;
}

void clearBodyTables(ChartRecord& c) {
    c.positions = {};
    c.elementRecords = {};
    c.helioVectors = {};
    c.helioPositions = {};
    c.phaseData = {};
    c.motionCode = {};
    c.skippedBodies = 0;
}

// Computes one body through the engine; false when it has no route at the chart's date.
bool computeBody(const EngineContext& engine, ChartRecord& c, int point) {
    int skipped = c.skippedBodies;
    computeBodies(engine, c, point, point);
    return c.skippedBodies == skipped;
}

bool isLunarPoint(int point) { return point == body::moon || (point >= nodePoint && point <= 102); }

constexpr int lastPhasedBody = 96;

// The phase and magnitude of every body computed, the Sun excepted.
void computePhases(const EngineContext& engine, ChartRecord& c, const ComputedPoints& computed) {
    for (int point = body::moon; point <= lastPhasedBody; ++point)
        if (point != body::sun && computed.test(static_cast<std::size_t>(point))) computePhase(c, engine.points, point);
}

}  // namespace

void computeTimeQuantities(const ChartContext& context, ChartRecord& chart) {
    computeTimeQuantities(context.engine.tables, context.ayanamsas, context.engine.options, context.timeSetup, chart);
}

void computeSiderealTime(ChartRecord& chart, double dayNumber, double radixJD) {
    double day = dayNumber;
    if (chart.chartKind == progressedKind && radixJD != 0.0)
        day = zeroHourOf(dayNumber) + (radixJD - zeroHourOf(radixJD));
    storeSiderealTime(chart, siderealTimeAt(day, chart.observer.longitude, chart.nutationLongitude,
                                            chart.frames.meanObliquity));
    // Apparent solar time, sunrise and sunset: the sidereal time moves on by the Sun's motion over ΔT.
    if (const int kind = std::abs(chart.timeKind); kind >= apparentSolarTimeKind && kind <= sunsetKind)
        chart.armc = normalize(chart.armc + chart.deltaT * chart.solarRate);
}

void computeObserver(ChartRecord& chart) {
    Observer& o = chart.observer;
    ObserverPlace place = observerVector(o.latitude, o.height / 1000.0, chart.armc);
    o.geocentricLatitude = place.geocentricLatitude;
    o.radius = place.radius;
    o.position = place.vector;
    double housesLatitude = (o.geocentricEntry ? o.geocentricLatitude : o.latitude) * radiansPerDegree;
    o.sinLatitude = o.latitude == 0 ? 1e-13 : std::sin(housesLatitude);
    o.cosLatitude = std::cos(housesLatitude);
}

bool setUpChartInstant(const ChartContext& context, ChartRecord& chart) {
    computeTimeQuantities(context, chart);
    computeSiderealTime(chart, chart.chartJD, context.radixJD);
    computeObserver(chart);
    if (chart.timeKind < apparentSolarTimeKind || chart.timeKind > sunsetKind) return false;
    convertTimeKind(context, chart);
    return true;
}

void computeChartHouses(const ChartContext& context, ChartRecord& chart) {
    computeAngles(chart, context.houses.system);
    computeHouses(chart, context.houses, [&context](const std::string& text, const std::string& buttons,
                                                    const std::string& title) {
        if (context.showMessage) context.showMessage(text, buttons, title);
    });
}

ChartOutcome computeChart(const ChartContext& context, ChartRecord& c, const ChartRequest& request) {
    ChartOutcome outcome;
    outcome.timeKindConverted = setUpChartInstant(context, c);
    if (request.first + request.last == 0) return outcome;

    const EngineContext& engine = context.engine;
    clearBodyTables(c);
    computeBodies(engine, c, body::sun, body::sun);
    outcome.computed.set(body::sun);
    outcome.range = bodyRangeFor(context.bodies, c.chartJD, c.decimalYear);
    outcome.last = std::min(request.last, outcome.range.count);
    if (c.chartKind != transitInstantKind) {
        computeMoon(engine, c);
        outcome.computed.set(body::moon);
    }
    for (int point = request.first; point <= outcome.last; ++point)
        if (point != body::sun && computeBody(engine, c, point)) outcome.computed.set(static_cast<std::size_t>(point));
    computePhases(engine, c, outcome.computed);
    bool wholeRange = request.first <= outcome.last && outcome.last == outcome.range.count;
    if (request.withHouses && wholeRange)
        computeChartHouses(context, c);
    else
        computeAngles(c, context.houses.system);
    return outcome;
}

bool computeSingleBody(const ChartContext& context, ChartRecord& chart, int point) {
    const EngineContext& engine = context.engine;
    if (!isLunarPoint(point)) return computeOneBody(engine, chart, point);
    if (!engine.options.singleBodyShortcut) computeBodies(engine, chart, body::sun, body::sun);
    computeMoon(engine, chart);
    computeAngles(chart, context.houses.system);
    return true;
}

int cuspOfHouse(int house) { return house >= 10 ? house - 9 : house + 3; }

int halfPointAfterHouse(int house) { return house >= 10 ? house + 7 : house + 19; }

}  // namespace orvel
