#include "chart/houses.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "astro/frames.h"
#include "astro/angles.h"
#include "astro/sine_arcsine.h"

namespace orvel {

namespace {

constexpr double pi = std::numbers::pi;
constexpr int sunPoint = 2, moonPoint = 1;
constexpr int ariesPoint = 97, ascendantPoint = 100, vertexPoint = 101, midheavenPoint = 102;

// The difference a - b reduced to -180..180.
double signedDifference(double a, double b) {
    double d = normalize(a - b);
    return d > 180 ? d - 360 : d;
}

double turned(double longitude) { return normalize(longitude + 180); }

// y = tan^2(e/2), the parameter of the series between right ascension and longitude.
double obliquitySeriesParameter(const ChartRecord& chart) {
    double h = std::tan(chart.obliquity * radiansPerDegree / 2);
    return h * h;
}

// x + y sin 2x + y^2/2 sin 4x + ... + y^5/5 sin 10x, with the signs of the odd powers of y
// given by `oddSign` (+1: right ascension to longitude, -1: longitude to right ascension).
double obliquitySeries(double y, double x, double oddSign) {
    double sum = x;
    double power = 1;
    for (int n = 1; n <= 5; ++n) {
        power *= y;
        double sign = n % 2 == 1 ? oddSign : 1.0;
        sum += sign * power / n * std::sin(2 * n * x);
    }
    return sum;
}

double seriesInDegrees(const ChartRecord& chart, double angle, double oddSign) {
    double x = angle * radiansPerDegree;
    return normalize(obliquitySeries(obliquitySeriesParameter(chart), x, oddSign) * degreesPerRadian);
}

void setAnglePoint(ChartRecord& chart, int point, double longitude, double dailyMotion) {
    auto& row = chart.positions[point];
    Equatorial eq = equatorialOfEclipticPoint(chart, longitude);
    row[col::longitude] = longitude;
    row[col::latitude] = 0;
    row[col::rightAscension] = eq.rightAscension;
    row[col::declination] = eq.declination;
    row[col::lonSpeed] = dailyMotion;
}

// --- Placidus ---------------------------------------------------------------------------------

// Placidus targets: a house circle at `arcs` thirds of a quadrant (a) whose cusp's right ascension
// moves by `fraction` thirds of the ascensional difference (f).
struct PlacidusCircle {
    int index;
    double arcs;
    double fraction;
};

constexpr std::array<PlacidusCircle, 10> placidusCircles{{
    {2, 1, 1}, {3, 2, 2}, {5, 4, 2}, {6, 5, 1},
    {17, 0.5, 0.5}, {18, 1.5, 1.5}, {19, 2.5, 2.5}, {20, 3.5, 2.5}, {21, 4.5, 1.5}, {22, 5.5, 0.5},
}};

// The fixed-point iteration of the Placidus equation runs to convergence: a step below 1e-9 degree.
// Its contraction is at most |f k| / 3 <= 2/3 outside the polar circles, so 1e-9 is reached within
// about 60 steps from the start; the cap only guards against a rounding cycle.
constexpr double placidusConvergence = 1e-9;  // degrees
constexpr int placidusMaximumSteps = 200;

// Solves R = theta + 30a + f/3 asin(k sin R) by iteration for the ten circles together.
void placidusCusps(ChartRecord& chart, double t) {
    const double k = tanDeg(chart.obliquity) * t;
    std::array<double, placidusCircles.size()> starts{}, fractions{};
    for (std::size_t c = 0; c < placidusCircles.size(); ++c) {
        starts[c] = chart.armc + 30 * placidusCircles[c].arcs;
        fractions[c] = placidusCircles[c].fraction;
    }
    const std::vector<double> rightAscensions =
        sineArcsineFixedPoints(starts, fractions, k, 3, placidusConvergence, placidusMaximumSteps);
    for (std::size_t c = 0; c < placidusCircles.size(); ++c)
        chart.houseCusps[placidusCircles[c].index] = longitudeOfRightAscension(chart, rightAscensions[c]);
}

struct Sample {
    double rightAscension;
    double difference;  // ascensional difference D of that right ascension
};

// Where |k| > 1 the ascensional difference exists only near right ascensions 0 and 180: four rows
// of 361 samples cover those arcs.
using PolarPlacidusTable = std::array<std::array<Sample, 361>, 4>;

PolarPlacidusTable polarPlacidusTable(double k) {
    const double sign = k > 0 ? 1.0 : -1.0;
    const double step = (asinDeg(1 / k) - sign * 1e-13) / 360;
    PolarPlacidusTable table{};
    for (int i = 0; i < 361; ++i) {
        double r = i * step;
        double d = asinDeg(k * sinDeg(r) - 1e-13);
        table[0][i] = {r, d};
        table[1][i] = {180 - r, d};
        table[2][i] = {r - 180, -d};
        table[3][i] = {-r, -d};
    }
    return table;
}

struct Crossing {
    double rightAscension = 0;
    int count = 0;
};

// Finds the right ascensions R with R - f D(R) / 3 = tau between consecutive samples; the last
// one found is kept.
Crossing placidusCrossing(const PolarPlacidusTable& table, double tau, double fraction) {
    Crossing crossing;
    for (const auto& row : table) {
        auto y = [&](const Sample& s) { return s.rightAscension - fraction * s.difference / 3; };
        for (std::size_t i = 1; i < row.size(); ++i) {
            double y0 = y(row[i - 1]);
            double y1 = y(row[i]);
            if ((y0 < tau && tau < y1) || (y1 < tau && tau < y0)) {
                ++crossing.count;
                crossing.rightAscension =
                    row[i - 1].rightAscension +
                    (tau - y0) * (row[i].rightAscension - row[i - 1].rightAscension) / (y1 - y0);
            }
        }
    }
    return crossing;
}

void polarPlacidusCusps(ChartRecord& chart, double t) {
    const double theta = chart.armc;
    const PolarPlacidusTable table = polarPlacidusTable(tanDeg(chart.obliquity) * t);
    for (const auto& circle : placidusCircles) {
        double tau = chart.housesInverted ? normalize(theta + 180 - 30 * circle.arcs)
                                          : normalize(theta + 30 * circle.arcs);
        if (tau > 180) tau -= 360;
        Crossing crossing = placidusCrossing(table, tau, circle.fraction);
        if (crossing.count == 0)
            crossing.rightAscension =
                chart.housesInverted ? 2 * theta + 180 - normalize(theta + 180 - 30 * circle.arcs)
                                     : 30 * circle.arcs + normalize(theta + 30 * circle.arcs);
        chart.cuspCrossings[circle.index] = crossing.count;
        chart.houseCusps[circle.index] = longitudeOfRightAscension(chart, crossing.rightAscension);
    }
}

// --- Systems of house circles through the north and south points ------------------------------

// Offsets of cusps XI, XII, II, III and of the half points 10.5..3.5 from the meridian, degrees.
constexpr std::array<double, 4> cuspOffsets{30, 60, 120, 150};
constexpr std::array<int, 4> cuspIndices{2, 3, 5, 6};
constexpr std::array<double, 6> halfOffsets{15, 45, 75, 105, 135, 165};

// Fills cusps XI..III and the half points with `cuspAt` of their offsets.
template <typename CuspAt>
void cuspsByOffset(HouseCusps& c, CuspAt cuspAt) {
    for (std::size_t n = 0; n < cuspOffsets.size(); ++n) c[cuspIndices[n]] = cuspAt(cuspOffsets[n]);
    for (std::size_t n = 0; n < halfOffsets.size(); ++n)
        c[cusp::firstHalf + static_cast<int>(n)] = cuspAt(halfOffsets[n]);
}

void regiomontanusCusps(ChartRecord& chart, double t) {
    cuspsByOffset(chart.houseCusps,
                  [&](double s) { return poleCusp(chart, chart.armc, t, s * radiansPerDegree); });
}

void campanusCusps(ChartRecord& chart, double t) {
    const double cosLat = chart.observer.cosLatitude;
    cuspsByOffset(chart.houseCusps, [&](double s) {
        return poleCusp(chart, chart.armc, t, std::atan(cosLat * tanDeg(s)));
    });
}

// Campanus on the co-latitude: the horizon takes the place of the meridian.
void horizontalCusps(ChartRecord& chart, double t) {
    const bool inverted = chart.housesInverted;
    const double theta = chart.armc + 180;
    const double sinLat = chart.observer.sinLatitude;
    chart.housesInverted = (t < 0) != midheavenBelow(chart, 1 / t, theta);
    cuspsByOffset(chart.houseCusps, [&](double s) {
        return poleCusp(chart, theta, 1 / t, std::atan(sinLat * tanDeg(s)));
    });
    chart.housesInverted = inverted;
    chart.houseCusps[cusp::i] = turned(chart.houseCusps[cusp::vertex]);
}

// --- Systems dividing a semi-arc in time ------------------------------------------------------

void alchabitiusCusps(ChartRecord& chart) {
    auto& c = chart.houseCusps;
    double step = diurnalArc(chart, c[cusp::ascendant], 0).diurnalSemiArc / 3;
    double r = chart.armc - step - (chart.housesInverted ? 180 : 0);
    for (int n = 1; n <= 6; ++n) {
        r += step;
        if (n == 4) step = 60 - step;  // the nocturnal third
        c[cusp::firstHalf + n - 1] = longitudeOfRightAscension(chart, r + step / 2);
        if (n != 1 && n != 4) c[n] = longitudeOfRightAscension(chart, r);
    }
}

void kochCusps(ChartRecord& chart, double t) {
    auto& c = chart.houseCusps;
    const double semiArc = diurnalArc(chart, c[cusp::midheaven], 0).semiArc;
    const double step = semiArc / 3;
    const double start = chart.armc - semiArc;
    for (int n : cuspIndices) c[n] = ascendantOf(chart, start + (n - 1) * step, t);
    for (int n = 1; n <= 6; ++n)
        c[cusp::firstHalf + n - 1] = ascendantOf(chart, start + (n - 1) * step + step / 2, t);
}

void topocentricCusps(ChartRecord& chart, double t) {
    auto& c = chart.houseCusps;
    const double theta = chart.armc;
    const double tanObliquity = tanDeg(chart.obliquity);
    const double u = chart.polarLatitude ? (1 / (tanObliquity * tanObliquity * t)) / 3 : t / 3;
    c[cusp::xi] = ascendantOf(chart, theta - 60, u);
    c[cusp::xii] = ascendantOf(chart, theta - 30, 2 * u);
    c[cusp::ii] = ascendantOf(chart, theta + 30, 2 * u);
    c[cusp::iii] = ascendantOf(chart, theta + 60, u);
    if (chart.polarLatitude) c[cusp::i] = ascendantOf(chart, theta, 3 * u);
    constexpr std::array<double, 6> poleFactors{0.5, 1.5, 2.5, 2.5, 1.5, 0.5};
    for (int n = 1; n <= 6; ++n)
        c[cusp::firstHalf + n - 1] = ascendantOf(chart, theta - 75 + 30 * (n - 1), poleFactors[n - 1] * u);
}

// Svarogich: poles growing linearly from the meridian to the horizon, on the latitude corrected for
// the plumb-line deflection by the Earth's rotation.
double svarogichLatitude(const ChartRecord& chart) {
    const double sinLat = chart.observer.sinLatitude;
    const double cosLat = chart.observer.cosLatitude;
    const double sin2Lat = 2 * sinLat * cosLat;
    const double gravity = 9.780319 * (1 + 0.0053024 * sinLat * sinLat - 5.8e-6 * sin2Lat * sin2Lat);
    const double latitude = atan2Deg(sinLat, cosLat);
    return latitude - (0.033915702254731096 * sin2Lat / (2 * gravity)) * degreesPerRadian;
}

void svarogichCusps(ChartRecord& chart) {
    auto& c = chart.houseCusps;
    const double tanLat = tanDeg(svarogichLatitude(chart));
    auto cuspAt = [&](double a) {
        double tanPole = (1 - std::abs(a) / 90) * tanLat;
        double r = normalize(a - 90 + chart.armc) * radiansPerDegree;
        return normalize(atan2Deg(std::sin(r), std::cos(r) * chart.cosObliquity + tanPole * chart.sinObliquity) +
                         180);
    };
    constexpr std::array<double, 5> cuspArcs{-60, -30, 0, 30, 60};
    for (int n = 0; n < 5; ++n) c[cusp::xi + n] = cuspAt(cuspArcs[n]);
    for (int n = 0; n < 6; ++n) c[cusp::firstHalf + n] = cuspAt(-75 + 30 * n);
}

// Abenragel-APC: cusps on circles parallel to the Ascendant's diurnal circle; all 24 points.
void apcCusps(ChartRecord& chart, double t) {
    auto& c = chart.houseCusps;
    const double theta = chart.armc;
    const double thetaP = chart.housesInverted ? theta - 180 : theta;
    const double tanObliquity = tanDeg(chart.obliquity);
    const double d = atanDeg(t * tanObliquity * cosDeg(thetaP) / (t * tanObliquity * sinDeg(thetaP) + 1));
    const double tanBt = tanDeg(atanDeg(sinDeg(d) / t)) * t;
    const double q = tanBt * sinDeg(thetaP);
    auto cuspAt = [&](double a) {
        return normalize(atan2Deg(sinDeg(a) + q, chart.cosObliquity * (tanBt * cosDeg(thetaP) + cosDeg(a)) +
                                                     chart.sinObliquity * t * sinDeg(thetaP - a)));
    };
    for (int index = 1; index <= 12; ++index) {
        int h = (index + 8) % 12 + 1;  // houses 10, 11, 12, 1, ..., 9
        double a = 0;
        double half = 0;
        if (h < 8) {
            a = d + theta + 90 + (h - 1) * (90 - d) / 3;
            half = (90 - d) / 6;
        } else {
            a = d + theta + 90 + (h - 13) * (90 + d) / 3;
            half = (90 + d) / 6;
        }
        c[index] = cuspAt(a);
        c[cusp::firstHalf + index - 1] = cuspAt(a + half);
    }
}

// --- Systems dividing the ecliptic or the equator ---------------------------------------------

void porphyryCusps(HouseCusps& c) {
    double step = normalize(c[cusp::ascendant] - c[cusp::midheaven]) / 3;
    c[cusp::firstHalf] = normalize(c[cusp::midheaven] + step / 2);
    double r = c[cusp::midheaven];
    for (int n = 2; n <= 6; ++n) {
        r += step;
        if (n == 4)
            step = 60 - step;  // cusp I stays the Ascendant
        else
            c[n] = normalize(r);
        c[cusp::firstHalf + n - 1] = normalize(r + step / 2);
    }
}

void morinCusps(ChartRecord& chart) {
    for (int n = 1; n <= 6; ++n) {
        double r = chart.armc + 30 * (n - 1);
        chart.houseCusps[n] = latitudeCircleProjection(chart, r);
        chart.houseCusps[cusp::firstHalf + n - 1] = latitudeCircleProjection(chart, r + 15);
    }
}

void meridianCusps(ChartRecord& chart) {
    const double theta = chart.armc;
    chart.houseCusps[cusp::firstHalf] = longitudeOfRightAscension(chart, theta + 15);
    for (int n = 2; n <= 6; ++n) {
        chart.houseCusps[n] = longitudeOfRightAscension(chart, theta + 30 * (n - 1));
        chart.houseCusps[cusp::firstHalf + n - 1] = longitudeOfRightAscension(chart, theta + 30 * (n - 1) + 15);
    }
}

// Equal steps of 30 degrees: cusp X at `start`.
void equalCusps(HouseCusps& c, double start) {
    for (int n = 1; n <= 6; ++n) {
        c[n] = normalize(start + 30 * (n - 1));
        c[cusp::firstHalf + n - 1] = normalize(start + 30 * (n - 1) + 15);
    }
}

void systemCusps(ChartRecord& chart, int system) {
    const double t = houseTangent(chart);
    switch (system) {
        case house::placidus:
            if (chart.polarLatitude)
                polarPlacidusCusps(chart, t);
            else
                placidusCusps(chart, t);
            break;
        case house::campanus: campanusCusps(chart, t); break;
        case house::regiomontanus: regiomontanusCusps(chart, t); break;
        case house::alchabitius: alchabitiusCusps(chart); break;
        case house::svarogich: svarogichCusps(chart); break;
        case house::apc: apcCusps(chart, t); break;
        case house::koch: kochCusps(chart, t); break;
        case house::topocentric: topocentricCusps(chart, t); break;
        case house::porphyry: porphyryCusps(chart.houseCusps); break;
        case house::morin: morinCusps(chart); break;
        case house::meridian: meridianCusps(chart); break;
        case house::horizontal: horizontalCusps(chart, t); break;
        case house::equal: equalCusps(chart.houseCusps, chart.houseCusps[cusp::ascendant] - 90); break;
        case house::zodiacal: equalCusps(chart.houseCusps, 270); break;
        default: break;
    }
}

// --- Polar messages and clean-up --------------------------------------------------------------

// The system used in a polar chart whose houses are inverted, after telling the user.
int polarSystem(int system, const std::string& systemName, const MessageBoxCall& showMessage) {
    const bool noInversion = system == house::koch || system == house::placidus;
    std::string text = noInversion ? "|The " + systemName + " system cannot be used" +
                                         "|or requires additional definition." +
                                         "|Orvel will use Alchabitius instead.| |"
                                   : std::string("|The Midheaven is below the horizon and the") +
                                         "|houses should be inverted 180 degrees.| |";
    if (showMessage) showMessage(text, polarAmbiguityButton, polarAmbiguityTitle);
    return noInversion ? house::alchabitius : system;
}

// Puts cusps XI..III and the half points 10.5..3.5 in the half circle that follows cusp X.
void turnIntoEasternHalf(HouseCusps& c) {
    auto clean = [&](int index) {
        if (normalize(c[index] - c[cusp::x]) > 180) c[index] = turned(c[index]);
    };
    for (int index = cusp::xi; index <= cusp::iii; ++index) {
        if (index == cusp::i && c[cusp::x] == 270)
            c[cusp::i] = 0;
        else
            clean(index);
    }
    for (int index = cusp::firstHalf; index < cusp::firstHalf + 6; ++index) clean(index);
}

// APC computes all its cusps; those of houses V..IX are put in the half circle that follows cusp IV.
void turnApcLowerCusps(HouseCusps& c) {
    for (int index = 8; index <= 12; ++index) {
        if (index == cusp::vii && c[cusp::x] == 270)
            c[cusp::vii] = 180;
        else if (normalize(c[index] - c[cusp::iv]) > 180)
            c[index] = turned(c[index]);
    }
}

// Cusps IV..IX and half points 4.5..9.5 opposite their partners.
void mirrorLowerHalf(HouseCusps& c) {
    for (int n = 1; n <= 6; ++n) {
        c[n + 6] = turned(c[n]);
        c[cusp::firstHalf + n + 5] = turned(c[cusp::firstHalf + n - 1]);
    }
}

}  // namespace

double houseTangent(const ChartRecord& chart) {
    return chart.observer.sinLatitude / chart.observer.cosLatitude + 1e-13;
}

bool midheavenBelow(const ChartRecord& chart, double t, double theta) {
    double c = -chart.cosObliquity / (sinDeg(theta) * chart.sinObliquity + 1e-13);
    return c < 0 ? t <= c : t >= c;
}

double ascendantOf(const ChartRecord& chart, double theta, double t) {
    theta = normalize(theta);
    double a = atanDeg(-cosDeg(theta) / (sinDeg(theta) * chart.cosObliquity + chart.sinObliquity * t));
    if (a < 0) a += 180;
    if (theta >= 90 && theta < 270) a += 180;
    if (midheavenBelow(chart, t, theta)) a += 180;
    return normalize(a);
}

double longitudeOfRightAscension(const ChartRecord& chart, double rightAscension) {
    return seriesInDegrees(chart, rightAscension, 1);
}

double rightAscensionOfLongitude(const ChartRecord& chart, double longitude) {
    return seriesInDegrees(chart, longitude, -1);
}

double latitudeCircleProjection(const ChartRecord& chart, double rightAscension) {
    return seriesInDegrees(chart, rightAscension, -1);
}

Equatorial equatorialOfEclipticPoint(const ChartRecord& chart, double longitude) {
    ObliquityTable obliquities{};
    obliquities[1] = {chart.sinObliquity, chart.cosObliquity};
    Polar p = toPolar(eclipticToEquatorial(1, toVector(longitude, 0, 1), obliquities));
    return {p.longitude, p.latitude};
}

double poleCusp(const ChartRecord& chart, double theta, double t, double offset) {
    double base = theta * radiansPerDegree;
    double a = normalizeRadians(chart.housesInverted ? base + pi - offset : base + offset) - 1e-12;
    double x = chart.cosObliquity / std::tan(a) - chart.sinObliquity * t * std::sin(offset) / std::sin(a);
    double l = atanDeg(1 / x);
    if (l < 0) l += 180;
    if (a > pi) l += 180;
    return normalize(l);
}

DiurnalArc diurnalArc(const ChartRecord& chart, double position, double declination) {
    double rightAscension = position;
    if (declination == 0) {
        Equatorial eq = equatorialOfEclipticPoint(chart, position);
        rightAscension = eq.rightAscension;
        declination = eq.declination;
    }
    DiurnalArc arc;
    arc.hourAngle = normalize(chart.armc - rightAscension);
    arc.altitudeSine = chart.observer.sinLatitude * sinDeg(declination) +
                       chart.observer.cosLatitude * cosDeg(declination) * cosDeg(arc.hourAngle) + 1e-12;
    arc.below = arc.altitudeSine < 0;
    double product = houseTangent(chart) * tanDeg(declination);
    if (std::abs(product) < 1) {
        arc.ascensionalDifference = asinDeg(product);
        double side = arc.below ? -1.0 : (arc.altitudeSine > 0 ? 1.0 : 0.0);
        arc.semiArc = side * arc.ascensionalDifference + 90;
    } else {
        arc.ascensionalDifference = arc.below ? -90 : 90;
        arc.semiArc = 180;
    }
    arc.diurnalSemiArc = arc.ascensionalDifference + 90;
    arc.meridianDistance = normalize(arc.hourAngle + arc.diurnalSemiArc);
    if (arc.below) arc.meridianDistance -= 2 * arc.diurnalSemiArc;
    return arc;
}

void computeAngles(ChartRecord& chart, int system) {
    const double theta = chart.armc;
    const double t = houseTangent(chart);
    chart.polarLatitude = chart.cosObliquity / chart.sinObliquity <= std::abs(t);
    chart.housesInverted =
        chart.polarLatitude && (system == house::koch || midheavenBelow(chart, t, theta));

    auto& c = chart.houseCusps;
    c[cusp::midheaven] = longitudeOfRightAscension(chart, theta);
    c[cusp::ascendant] = ascendantOf(chart, theta, t);
    c[cusp::vertex] = ascendantOf(chart, theta - 180, 1 / t);
    c[cusp::fortuna] = normalize(c[cusp::ascendant] + chart.positions[moonPoint][col::longitude] -
                                 chart.positions[sunPoint][col::longitude]);

    const double motion = chart.sunMeanMotion;
    setAnglePoint(chart, ariesPoint, 0, 0);
    setAnglePoint(chart, ascendantPoint, c[cusp::ascendant],
                  signedDifference(ascendantOf(chart, theta + motion, t), c[cusp::ascendant]));
    setAnglePoint(chart, vertexPoint, c[cusp::vertex],
                  signedDifference(ascendantOf(chart, theta + 180 + motion, 1 / t),
                                   ascendantOf(chart, theta + 180, 1 / t)));
    setAnglePoint(chart, midheavenPoint, c[cusp::midheaven], motion);

    for (int point = 1; point < static_cast<int>(chart.radixLongitudes.size()); ++point)
        chart.radixLongitudes[point] = chart.positions[point][col::longitude];
}

void computeHouses(ChartRecord& chart, const HouseRequest& request, const MessageBoxCall& showMessage) {
    const double keptArmc = chart.armc;
    const bool geodetic = request.geodetic || request.system == house::geodetic;
    const int requested = request.system == house::geodetic ? house::placidus : request.system;
    if (geodetic) {
        chart.armc = normalize(-chart.observer.longitude);
        computeAngles(chart, requested);
    }

    auto& c = chart.houseCusps;
    c[cusp::x] = c[cusp::midheaven];
    c[cusp::i] = c[cusp::ascendant];
    int system = requested;
    if (chart.housesInverted && !request.tableOfHouses) system = polarSystem(system, request.systemName, showMessage);

    std::fill(c.begin() + cusp::firstHalf, c.begin() + cusp::firstHalf + 6, 0.0);
    chart.cuspCrossings.fill(0);
    systemCusps(chart, system);
    turnIntoEasternHalf(c);
    if (system == house::apc)
        turnApcLowerCusps(c);
    else
        mirrorLowerHalf(c);

    chart.armc = keptArmc;
    chart.housePositionTable = housePositionTable(c);
    if (geodetic) computeAngles(chart, requested);
}

HousePositionTable housePositionTable(const HouseCusps& cusps) {
    HousePositionTable table{};
    table[1] = 0;
    for (int h = 2; h <= 12; ++h) table[h] = normalize(cusps[(h + 2) % 12 + 1] - cusps[cusp::i]);
    table[13] = 360;
    return table;
}

double eastPoint(const ChartRecord& chart) { return ascendantOf(chart, chart.armc, 0); }

double nightFortune(const ChartRecord& chart) {
    return normalize(2 * chart.houseCusps[cusp::ascendant] - chart.houseCusps[cusp::fortuna]);
}

}  // namespace orvel
