#include "app/sky_graphics.h"

#include <algorithm>

#include "app/chart_computation.h"
#include "app/configuration.h"
#include "app/program.h"
#include "astro/precession.h"
#include "chart/body_range.h"
#include "chart/houses.h"
#include "chart/sky_tables.h"
#include "graphics/wheel_symbols.h"

namespace orvel {

namespace {

const std::string& pointName(const Program& p, int point) { return p.tables.points[static_cast<std::size_t>(point)].name; }

Equatorial positionOf(const Program& p, int point) {
    const auto& row = p.chart.positions[static_cast<std::size_t>(point)];
    return {row[col::rightAscension], row[col::declination]};
}

bool drawn(const Program& p, int point, bool selectedOnly) {
    return point <= computedBodyCount(p) && (!selectedOnly || pointSelected(p, point));
}

}  // namespace

Equatorial atRadixDate(const Program& p, const Equatorial& place) {
    if (!p.options.sidereal && !p.options.precessed) return place;
    const RadixNutationStep step{p.options.precessed, p.state.radixJD, p.chart.frames.nutationMatrix,
                                 p.radix.chart.frames.nutationMatrix};
    return precessEquatorial(p.state.radixJD, p.chart.chartJD, place.rightAscension, place.declination, step);
}

int computedBodyCount(const Program& p) {
    const BodyRange range = bodyRangeFor(bodyRangeOptionsOf(p.options), p.chart.chartJD, p.chart.decimalYear);
    return std::min(p.state.bodyCount, range.count);
}

std::vector<MapBody> mapBodiesOf(const Program& p, MapMode mode, int first, int last) {
    std::vector<MapBody> bodies;
    for (int point = first; point <= last; ++point) {
        if (!drawn(p, point, true)) continue;
        const double longitude = p.chart.positions[static_cast<std::size_t>(point)][col::longitude];
        const Equatorial place = atRadixDate(
            p, mode == MapMode::Geodetic ? equatorialOfEclipticPoint(p.chart, longitude) : positionOf(p, point));
        bodies.push_back({point, pointName(p, point), pointSymbol(point, p.tables.points, true), place.rightAscension,
                          place.declination});
    }
    return bodies;
}

CartographyRequest cartographyRequestOf(const Program& p, DrawingSize size, MapMode mode, int first, int last) {
    CartographyRequest request;
    request.width = size.width;
    request.height = size.height;
    request.mode = mode;
    request.greenwichSiderealTime = greenwichSiderealTime(p.chart.armc, p.chart.observer.longitude);
    request.bodies = mapBodiesOf(p, mode, first, last);
    return request;
}

std::vector<WorldMapRecord> loadCoastline(const Program& p) { return loadWorldMap(p.state.installDir + "world.map"); }

SkyBody skyBodyOf(const Program& p, int point) {
    const Equatorial place = positionOf(p, point);
    return {point, pointSymbol(point, p.tables.points, true), place.rightAscension, place.declination};
}

std::vector<SkyBody> skyBodiesOf(const Program& p, int last, bool selectedOnly) {
    std::vector<SkyBody> bodies;
    for (int point = 1; point <= last; ++point)
        if (drawn(p, point, selectedOnly)) bodies.push_back(skyBodyOf(p, point));
    return bodies;
}

SkyViewRequest skyViewRequestOf(const Program& p, DrawingSize size) {
    SkyViewRequest request;
    request.width = size.width;
    request.height = size.height;
    const FixedObjectDate date = fixedObjectDateOf(p.chart);
    for (int n = 1; n <= static_cast<int>(p.tables.stars.size()); ++n) request.stars.push_back(readStar(p.tables.stars, n, date));
    for (int sign = 1; sign <= 12; ++sign)
        request.signSymbols[static_cast<std::size_t>(sign)] = signSymbol(sign, p.tables.signs, true);
    return request;
}

}  // namespace orvel
