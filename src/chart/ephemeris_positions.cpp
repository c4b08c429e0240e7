#include "chart/ephemeris_positions.h"

#include <numbers>

#include "astro/calendar.h"
#include "astro/engine.h"
#include "astro/moon.h"
#include "chart/chart_core.h"
#include "astro/angles.h"

namespace orvel {

namespace {


void placeObserver(ChartRecord& chart, const Place& place) {
    chart.observer.longitude = place.longitude;
    chart.observer.latitude = place.latitude;
    chart.observer.height = place.height;
    computeSiderealTime(chart, chart.chartJD, 0);
    computeObserver(chart);
}

EphemerisPosition geocentricPosition(const ChartRecord& chart, int point) {
    const auto& row = chart.positions[point];
    return {point,
            row[col::longitude],
            row[col::latitude],
            row[col::distance],
            row[col::lonSpeed],
            row[col::latSpeed],
            row[col::distSpeed],
            row[col::rightAscension],
            row[col::declination]};
}

EphemerisPosition heliocentricPosition(const ChartRecord& chart, int point) {
    StateVector s = chart.helioVectors[point];
    if (point == body::sun) {  // the geocentric Sun turned into the heliocentric Earth
        for (int k = 0; k < 3; ++k) {
            s.position[k] = -s.position[k];
            s.velocity[k] = -s.velocity[k];
        }
    }
    const Polar p = toPolar(s.position);
    const Rates r = ratesOf(s.position, velocityOfDate(chart.frames, s.position, s.velocity));
    const Polar eq = toPolar(eclipticToEquatorial(2, s.position, chart.frames.obliquities));
    return {point,
            p.longitude,
            p.latitude,
            p.distance,
            r.longitude * degreesPerRadian,
            r.latitude * degreesPerRadian,
            r.distance,
            eq.longitude,
            eq.latitude};
}

}  // namespace

std::vector<EphemerisPosition> ephemerisPositions(const EphemerisData& data, const EphemerisRequest& request,
                                                  double julianDay, const std::vector<int>& points) {
    EngineOptions options;
    options.ephemerisTime = request.dynamicalTime;
    options.geometric = request.geometric || request.heliocentric;
    options.topocentric = request.observer.has_value() && !request.heliocentric;
    options.nodeMode = request.nodeMode;
    options.apogeeMode = request.apogeeMode;
    options.singleBodyShortcut = true;  // the Sun below is computed once for all points
    const EngineContext engine{data.tables, data.points, options, data.files};

    ChartRecord chart;
    chart.chartJD = julianDay - julianDayOffset;
    computeTimeQuantities(data.tables, data.ayanamsas, options, TimeSetup{}, chart);
    if (request.observer) placeObserver(chart, *request.observer);
    computeBodies(engine, chart, body::sun, body::sun);

    std::vector<EphemerisPosition> result;
    bool moonComputed = false;  // the Moon, node and apogee come from one computation per date
    for (int point : points) {
        const bool lunar = point == body::moon || point == nodePoint || point == apogeePoint;
        if (lunar && point != body::moon && request.heliocentric) continue;  // no heliocentric node or apogee
        if (lunar) {
            if (!moonComputed) computeMoon(engine, chart);
            moonComputed = true;
        } else if (point != body::sun && (point == userObjectPoint || !computeOneBody(engine, chart, point)))
            continue;
        result.push_back(request.heliocentric ? heliocentricPosition(chart, point) : geocentricPosition(chart, point));
    }
    return result;
}

}  // namespace orvel
