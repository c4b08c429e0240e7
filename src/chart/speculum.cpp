#include "chart/speculum.h"

#include <algorithm>
#include <cmath>

#include "astro/angles.h"
#include "astro/frames.h"
#include "astro/horizon.h"
#include "chart/chart_core.h"
#include "chart/houses.h"

namespace orvel {

namespace {

constexpr double upperMeridian = 270, lowerMeridian = 90, descendant = 180;
constexpr double quadrant = 90;
constexpr double sameLongitudeLatitude = 0.001;  // degrees: a point this close to the ecliptic keeps its longitude
constexpr int refiningSteps = 100;
constexpr double searchTolerance = 1e-11;  // degrees of longitude
constexpr int bisectionSteps = 60;

// x reduced to -180..180.
double signedTurn(double x) { return std::remainder(x, 360.0); }

// x reduced to 0 <= x < 360 (normalize gives 360 just below a whole turn).
double turn(double x) {
    const double a = normalize(x);
    return a >= 360 ? 0 : a;
}

// The position of a point west of the meridian from the position its mirror image east of it would
// have: the systems below are symmetric about the meridian, which maps house position m to 540 - m.
double mirrored(double m) { return turn(540 - m); }

// A right ascension mirrored about the upper meridian.
double mirroredRightAscension(const ChartRecord& chart, double rightAscension) {
    return turn(2 * chart.armc - rightAscension);
}

bool eastOfMeridian(double hourAngle) { return hourAngle > 180; }

// ---- Projections through the north and south points of the horizon ----------------------------------

// The local frame of the hour angle: x the upper meridian on the equator, y the west point, z the
// north celestial pole.
struct LocalFrame {
    Vec3 zenith, north, west;
};

LocalFrame localFrame(const ChartRecord& chart) {
    const double s = chart.observer.sinLatitude, c = chart.observer.cosLatitude;
    return {{c, 0, s}, {-s, 0, c}, {0, 1, 0}};
}

Vec3 localVector(const ChartRecord& chart, double rightAscension, double declination) {
    return toVector(normalize(chart.armc - rightAscension), declination, 1);
}

// The point moved along its great circle through the north and south points of the horizon to the
// plane at right angles to the north point (the prime vertical's plane).
Vec3 towardsPrimeVertical(const LocalFrame& f, const Vec3& p) { return p - dot(p, f.north) * f.north; }

// Campanus: the house circle's place on the prime vertical, from the zenith towards the west.
double campanusPosition(const ChartRecord& chart, double rightAscension, double declination) {
    const LocalFrame f = localFrame(chart);
    const Vec3 q = towardsPrimeVertical(f, localVector(chart, rightAscension, declination));
    return turn(upperMeridian - atan2Deg(dot(q, f.west), dot(q, f.zenith)));
}

// Regiomontanus: the house circle's place on the equator, as an hour angle.
double regiomontanusPosition(const ChartRecord& chart, double rightAscension, double declination) {
    const LocalFrame f = localFrame(chart);
    const Vec3 q = towardsPrimeVertical(f, localVector(chart, rightAscension, declination));
    const Vec3 onEquator = f.north[2] * q - q[2] * f.north;  // on the point's half of the circle
    return turn(upperMeridian - atan2Deg(onEquator[1], onEquator[0]));
}

// ---- Systems of hour circles ------------------------------------------------------------------------

double meridianPosition(double hourAngle) { return turn(upperMeridian - hourAngle); }

// Alchabitius: the Ascendant's diurnal semi-arc S trisected on the equator east of the meridian, its
// nocturnal one below; the Descendant's arcs (180 - S above, S below) west of it.
double alchabitiusPosition(const ChartRecord& chart, double hourAngle) {
    const double s = diurnalArc(chart, chart.houseCusps[cusp::ascendant], 0).diurnalSemiArc;
    if (eastOfMeridian(hourAngle)) {
        const double east = 360 - hourAngle;
        if (east <= s) return turn(upperMeridian + quadrant * east / s);
        return quadrant * (east - s) / (180 - s);
    }
    const double west = hourAngle;
    if (west <= 180 - s) return upperMeridian - quadrant * west / (180 - s);
    return descendant - quadrant * (west - (180 - s)) / s;
}

// ---- Systems of risings under poles -----------------------------------------------------------------

// Koch: an eastern point rises on the birthplace's horizon at sidereal time θ' = α − AD − 90; the
// cusps rise at the Midheaven's semi-arc S trisected: X at θ − S, I at θ, IV at θ + S.
double kochEastPosition(const ChartRecord& chart, double rightAscension, double declination, double semiArc) {
    const double product = houseTangent(chart) * tanDeg(declination);
    const double rising = rightAscension - asinDeg(product) - quadrant;
    return turn(360 + quadrant * signedTurn(rising - chart.armc) / semiArc);
}

bool risesAndSets(const ChartRecord& chart, double declination) {
    return std::abs(houseTangent(chart) * tanDeg(declination)) < 1;
}

// Topocentric: house position h (0 at the upper meridian, 1 at the Ascendant, 2 at the lower
// meridian) of an eastern point is where it rises under the pole of tangent t·h (above) or t·(2 − h)
// (below) at sidereal time θ − 90 + 90h: its eastern hour distance is 90h + asin(pole · tan δ).
double topocentricEastPosition(const ChartRecord& chart, double eastDistance, double declination) {
    const double k = houseTangent(chart) * tanDeg(declination);
    auto distanceAt = [&](double h) {
        const double pole = h <= 1 ? h : 2 - h;
        return quadrant * h + asinDeg(std::clamp(pole * k, -1.0, 1.0));
    };
    double low = 0, high = 2;
    for (int step = 0; step < bisectionSteps; ++step) {
        const double middle = (low + high) / 2;
        (distanceAt(middle) < eastDistance ? low : high) = middle;
    }
    return turn(upperMeridian + quadrant * (low + high) / 2);
}

// Horizontal: vertical circles at equal steps of azimuth, cusp I on the eastern prime vertical (the
// Vertex's opposite) and cusp X on the Midheaven's half of the meridian, which lies south of the
// zenith when the Midheaven's declination is below the latitude and north of it otherwise.
double horizontalHousePosition(const ChartRecord& chart, double rightAscension, double declination) {
    const LocalSky sky{chart.armc, chart.observer.sinLatitude, chart.observer.cosLatitude};
    const double azimuth = horizontalPosition(rightAscension, declination, sky).azimuth;
    const Equatorial midheaven = equatorialOfEclipticPoint(chart, chart.houseCusps[cusp::midheaven]);
    const bool midheavenSouth = cosDeg(horizontalPosition(midheaven.rightAscension, midheaven.declination, sky).azimuth) > 0;
    return midheavenSouth ? turn(upperMeridian - azimuth) : turn(azimuth + quadrant);
}

double eastOrMirrored(const ChartRecord& chart, double rightAscension, double declination,
                      double (*east)(const ChartRecord&, double, double, double), double parameter) {
    const double hourAngle = normalize(chart.armc - rightAscension);
    if (eastOfMeridian(hourAngle)) return east(chart, rightAscension, declination, parameter);
    return mirrored(east(chart, mirroredRightAscension(chart, rightAscension), declination, parameter));
}

double topocentricEast(const ChartRecord& chart, double rightAscension, double declination, double) {
    return topocentricEastPosition(chart, normalize(rightAscension - chart.armc), declination);
}

// The ecliptic longitude whose house position is m: bisection from the cusp nearest to m towards the
// neighbouring cusp on m's side, on the house position's difference from m taken in -180..180.
double eclipticPointOfPosition(const ChartRecord& chart, int system, double m) {
    auto offset = [&](double longitude) {
        const Equatorial e = equatorialOfEclipticPoint(chart, longitude);
        return signedTurn(mundanePosition(chart, system, e.rightAscension, e.declination) - m);
    };
    auto cuspLongitude = [&](int house) {  // houses 0 and 13 are XII and I
        return chart.houseCusps[static_cast<std::size_t>(cuspOfHouse((house + 11) % 12 + 1))];
    };
    const int nearest = static_cast<int>(std::lround(m / 30)) % 12 + 1;
    const double start = cuspLongitude(nearest);
    const double offsetAtStart = offset(start);
    const int neighbour = offsetAtStart > 0 ? nearest - 1 : nearest + 1;
    double span = signedTurn(cuspLongitude(neighbour) - start);
    double low = start, high = start + span;
    if (offsetAtStart > 0) std::swap(low, high);
    for (int step = 0; step < refiningSteps && std::abs(high - low) > searchTolerance; ++step) {
        const double middle = (low + high) / 2;
        (offset(middle) < 0 ? low : high) = middle;
    }
    return turn((low + high) / 2);
}

}  // namespace

SpeculumRow speculumRow(const ChartRecord& chart, double rightAscension, double declination) {
    const DiurnalArc arc = diurnalArc(chart, rightAscension, declination);
    SpeculumRow row;
    row.hourAngle = arc.hourAngle;
    row.diurnalSemiArc = arc.diurnalSemiArc;
    const bool east = eastOfMeridian(arc.hourAngle);
    double md = east ? 360 - arc.hourAngle : arc.hourAngle;
    // Below the horizon when farther from the upper meridian than the diurnal semi-arc: the same test
    // decides the meridian the distance is taken from and the semi-arc it is measured in.
    row.below = md > arc.diurnalSemiArc;
    if (row.below) md = 180 - md;
    row.meridianDistance = md;
    row.semiArc = arc.semiArc >= circumpolarSemiArc ? circumpolarSemiArc
                                                     : (row.below ? 180 - arc.diurnalSemiArc : arc.diurnalSemiArc);
    row.horizonArc = turn(row.below ? arc.hourAngle - arc.diurnalSemiArc : arc.hourAngle + arc.diurnalSemiArc);
    row.horizonDistance = circumpolar(row) ? 360 : std::abs(row.semiArc - md);
    row.proportionalDistance = md * quadrant / row.semiArc;
    const double p = row.proportionalDistance;
    if (!row.below)
        row.mundanePosition = turn(east ? upperMeridian + p : upperMeridian - p);
    else
        row.mundanePosition = turn(east ? lowerMeridian - p : lowerMeridian + p);
    return row;
}

PlacidianPole placidianPole(const ChartRecord& chart, const SpeculumRow& row, double declination) {
    if (circumpolar(row)) return {};
    const double share = row.meridianDistance / row.semiArc * houseTangent(chart);
    const double side = eastOfMeridian(row.hourAngle) ? -1 : 1;
    return {side * asinDeg(std::clamp(share * tanDeg(declination), -1.0, 1.0)), atanDeg(share)};
}

double mundanePosition(const ChartRecord& chart, int system, double rightAscension, double declination) {
    switch (system) {
        case house::placidus:
            return speculumRow(chart, rightAscension, declination).mundanePosition;
        case house::meridian:
            return meridianPosition(normalize(chart.armc - rightAscension));
        case house::horizontal:
            return horizontalHousePosition(chart, rightAscension, declination);
        case house::campanus:
            return campanusPosition(chart, rightAscension, declination);
        case house::regiomontanus:
            return regiomontanusPosition(chart, rightAscension, declination);
        case house::alchabitius:
            return alchabitiusPosition(chart, normalize(chart.armc - rightAscension));
        case house::koch: {
            if (!risesAndSets(chart, declination)) return 0;
            const double semiArc = diurnalArc(chart, chart.houseCusps[cusp::midheaven], 0).semiArc;
            return eastOrMirrored(chart, rightAscension, declination, kochEastPosition, semiArc);
        }
        case house::topocentric:
            return eastOrMirrored(chart, rightAscension, declination, topocentricEast, 0);
        default:
            return 0;
    }
}

bool searchesMundaneLongitude(int system) {
    switch (system) {
        case house::placidus:
        case house::campanus:
        case house::regiomontanus:
        case house::koch:
        case house::topocentric:
        case house::horizontal:
            return true;
        default:
            return false;
    }
}

bool mundaneLongitudeByRightAscension(int system) {
    return system == house::alchabitius || system == house::meridian;
}

double mundaneLongitude(const ChartRecord& chart, int system, double m, double longitude, double latitude,
                        double rightAscension) {
    if (std::abs(latitude) < sameLongitudeLatitude) return longitude;
    if (mundaneLongitudeByRightAscension(system)) return longitudeOfRightAscension(chart, rightAscension);
    if (!searchesMundaneLongitude(system)) return 0;
    return eclipticPointOfPosition(chart, system, m);
}

}  // namespace orvel
