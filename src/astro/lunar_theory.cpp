#include "astro/lunar_theory.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "astro/calendar.h"
#include "astro/frames.h"
#include "astro/polynomial.h"
#include "astro/precession.h"
#include "astro/angles.h"

namespace orvel {

namespace {

constexpr double daysPerCentury = 36525;
constexpr double meanLunarDistanceKm = 385000.56;
constexpr double speedStep = 2.7378507871321016e-9;  // a ten-thousandth of a day, in centuries

// General precession in longitude from J2000.0 to T, degrees, and its rate in degrees per century.
PrecessionAngles precessionOfDate(double T) { return precessionAngles(j2000, j2000 + daysPerCentury * T); }

double mainProblemSum(const std::vector<LunarMainTerm>& terms, const FundamentalArguments& a, bool cosine) {
    double sum = 0;
    for (const LunarMainTerm& t : terms) {
        const auto& m = t.multipliers;
        double arg = normalize(m[0] * a.D + m[1] * a.F + m[2] * a.l + m[3] * a.lPrime) * radiansPerDegree;
        sum += t.coefficient * (cosine ? std::cos(arg) : std::sin(arg));
    }
    return sum;
}

double perturbationSum(const std::vector<LunarPerturbationTerm>& terms, const std::array<double, 13>& arguments) {
    double sum = 0;
    for (const LunarPerturbationTerm& t : terms) {
        double arg = 0;
        for (std::size_t k = 0; k < arguments.size(); ++k) arg += t.multipliers[k] * arguments[k];
        arg = normalize(arg) * radiansPerDegree;
        sum += t.sine * std::sin(arg) + t.cosine * std::cos(arg);
    }
    return sum;
}

// The sum S of one coordinate: main problem plus the perturbations by powers of T.
double coordinateSum(const LunarCoordinateSeries& series, bool cosine, double T, const FundamentalArguments& a,
                     const std::array<double, 13>& arguments) {
    double perturbations = 0;
    for (std::size_t k = series.perturbations.size(); k-- > 0;)
        perturbations = perturbations * T + perturbationSum(series.perturbations[k], arguments);
    return mainProblemSum(series.mainProblem, a, cosine) + perturbations;
}

// The six-point Lagrange interpolation of (x_j, y_j) at x.
double lagrange(const std::array<ApsisInstant, 6>& points, double x) {
    double sum = 0;
    for (std::size_t j = 0; j < points.size(); ++j) {
        double weight = 1;
        for (std::size_t k = 0; k < points.size(); ++k)
            if (k != j) weight *= (x - points[k].jde) / (points[j].jde - points[k].jde);
        sum += weight * points[j].longitude;
    }
    return sum;
}

// Instant of apsis number k (k whole for perigee, half for apogee) without its periodic terms.
double meanApsisInstant(double k) {
    double t = k / 1325.55;
    return 2451534.6698 + 27.55454988 * k + polynomial(std::array{0.0, 0.0, -0.0006886, -1.098e-6, 5.2e-9}, t);
}

double periodicApsisTerms(double kind, double jde, const LunarTables& tables) {
    FundamentalArguments a = fundamentalArguments((jde - julianDayOffset - j2000) / daysPerCentury);
    double D = a.D * radiansPerDegree, M = a.lPrime * radiansPerDegree, F = a.F * radiansPerDegree;
    double sum = 0;
    for (const ApsidesTerm& t : tables.apsides)
        sum += (kind == apsisKind::perigee ? t.perigee : t.apogee) * std::sin(t.d * D + t.m * M + t.f * F);
    return sum;
}

}  // namespace

LunarQuantities lunarQuantitiesOfDate(double T, const FundamentalArguments& arguments) {
    PrecessionAngles p = precessionOfDate(T);
    double pA = p.longitude * degreesPerRadian;
    double w1Rate = polynomial(std::array{481266.4842736056, 2 * -0.0019016194444444444, 3 * 1.7820416666666666e-6,
                                          4 * -1.1647222222222223e-8},
                               T);
    return {normalize(arguments.W1 + pA), normalize(arguments.barycentre + 180 + pA),
            (w1Rate + p.rate) * radiansPerDegree / daysPerCentury};
}

namespace {

// The coordinates from the sums S of the series: the mean longitude of date added to the longitude,
// the mean distance to the distance.
LunarCoordinates coordinatesOfSums(double T, const FundamentalArguments& a, const LunarCoordinates& s, int count) {
    LunarCoordinates result{};
    result[lunarCoordinate::longitude] = lunarQuantitiesOfDate(T, a).moonMeanLongitude + s[0] / 3600;
    if (count > lunarCoordinate::latitude) result[lunarCoordinate::latitude] = s[1] / 3600;
    if (count > lunarCoordinate::distance) result[lunarCoordinate::distance] = (s[2] + meanLunarDistanceKm) / kmPerAU;
    return result;
}

LunarCoordinates scalarLunarSeries(double T, int count, const LunarTables& tables) {
    FundamentalArguments a = fundamentalArguments(T);
    std::array<double, 13> arguments = argumentVector(a);
    LunarCoordinates s{};
    for (int c = 0; c < count; ++c)
        s[c] = coordinateSum(tables.series[c], c == lunarCoordinate::distance, T, a, arguments);
    return coordinatesOfSums(T, a, s, count);
}

// S of each coordinate from the sums of its groups: the main problem plus the perturbations by
// powers of T.
LunarCoordinates coordinateSumsOfGroups(const double* groupSums, double T, int count) {
    LunarCoordinates s{};
    for (int c = 0; c < count; ++c) {
        const double* g = groupSums + c * lunarGroupsPerCoordinate;
        double perturbations = 0;
        for (std::size_t k = lunarPerturbationPowers; k-- > 0;) perturbations = perturbations * T + g[1 + k];
        s[c] = g[0] + perturbations;
    }
    return s;
}

constexpr std::size_t lunarGroupCount = lunarCoordinateCount * lunarGroupsPerCoordinate;

std::size_t groupsOf(int count) { return static_cast<std::size_t>(count) * lunarGroupsPerCoordinate; }

MoonMotion motionOf(const LunarCoordinates& position, const LunarCoordinates& later, int count) {
    MoonMotion m;
    m.position = position;
    for (int c = 0; c < count; ++c) {
        double change = later[c] - m.position[c];
        if (c == lunarCoordinate::longitude) change = std::remainder(change, 360.0);
        m.rate[c] = change * 10000;
    }
    return m;
}

}  // namespace

LunarCoordinates lunarSeries(double T, int count, const LunarTables& tables, VectorUnit unit) {
    const VectorKernels* kernels = kernelsOf(unit);
    if (!kernels) return scalarLunarSeries(T, count, tables);
    const FundamentalArguments a = fundamentalArguments(T);
    std::array<double, lunarGroupCount> sums{};
    angleSeriesSums(arrangedLunarSeries(tables), groupsOf(count), argumentVector(a), {}, sums, {}, *kernels);
    return coordinatesOfSums(T, a, coordinateSumsOfGroups(sums.data(), T, count), count);
}

MoonMotion moonWithSpeed(double T, int count, const LunarTables& tables, VectorUnit unit) {
    const VectorKernels* kernels = kernelsOf(unit);
    if (!kernels)
        return motionOf(scalarLunarSeries(T, count, tables), scalarLunarSeries(T + speedStep, count, tables), count);
    const FundamentalArguments a = fundamentalArguments(T), later = fundamentalArguments(T + speedStep);
    const std::array<double, 13> arguments = argumentVector(a), laterArguments = argumentVector(later);
    std::array<double, 13> steps{};
    for (std::size_t k = 0; k < steps.size(); ++k) steps[k] = std::remainder(laterArguments[k] - arguments[k], 360.0);
    std::array<double, lunarGroupCount> sums{}, changes{}, laterSums{};
    angleSeriesSums(arrangedLunarSeries(tables), groupsOf(count), arguments, steps, sums, changes, *kernels);
    for (std::size_t g = 0; g < sums.size(); ++g) laterSums[g] = sums[g] + changes[g];
    return motionOf(coordinatesOfSums(T, a, coordinateSumsOfGroups(sums.data(), T, count), count),
                    coordinatesOfSums(T + speedStep, later,
                                      coordinateSumsOfGroups(laterSums.data(), T + speedStep, count), count),
                    count);
}

MeanLunarOrbit meanLunarOrbit(double T) {
    return {0.055545526 - 1.6e-8 * T, (383397.7725 + 0.004 * T) / kmPerAU, 5.15668983 - 8e-5 * T};
}

double meanNodeSpeed(double T) { return polynomial(std::array{-190.63, 0.000409094, 5.57e-7}, T) / 3600; }

double meanApogeeSpeed(double T) { return polynomial(std::array{401.05, -0.002034672, -3.693e-6}, T) / 3600; }

double meanApogeeLongitude(double T) {
    return normalize(263.35324312 + normalize(4069.01363525 * T) +
                     polynomial(std::array{0.0, 0.0, -37.1582, -0.04497, 0.00018948}, T) / 3600);
}

double apsisRateSum(int first, int last, double T, const LunarTables& tables, VectorUnit unit) {
    // The arguments and their rates term by term, their cosines on the vector unit when there is one.
    std::array<double, apsisRateTermCount + kernelPadding> arguments{}, rates{}, cosines{}, sines{};
    const std::size_t count = static_cast<std::size_t>(last - first + 1);
    for (std::size_t j = 0; j < count; ++j) {
        const auto& c = tables.apsisRates[static_cast<std::size_t>(first - 1) + j].argument;
        arguments[j] = polynomial(c, T);
        rates[j] = polynomial(std::array{c[1], 2 * c[2], 3 * c[3], 4 * c[4]}, T);
    }
    if (const VectorKernels* kernels = kernelsOf(unit))
        kernels->sinCosOfMultiples(arguments.data(), (count + kernelPadding - 1) / kernelPadding * kernelPadding, 1.0,
                                   cosines.data(), sines.data());
    else
        for (std::size_t j = 0; j < count; ++j) cosines[j] = std::cos(arguments[j]);
    double sum = 0;
    for (std::size_t j = 0; j < count; ++j)
        sum += tables.apsisRates[static_cast<std::size_t>(first - 1) + j].amplitude * cosines[j] * rates[j];
    auto cosDeg = [](double x) { return std::cos(x * radiansPerDegree); };
    if (first != firstApogeeRateRow)
        sum += -0.8742910983270983 * cosDeg(125.0 - 1934.1 * T) + 0.14525764499110605 * cosDeg(220.2 - 1935.5 * T) +
               0.2407957465147993 * T * cosDeg(357.5 + 35999.1 * T);
    else
        sum += 15.80582597350339 * T * cosDeg(103.2 + 377336.3 * T);
    return sum * 57.29577951308232 / daysPerCentury;
}

double reductionToEcliptic(double u, double inclination) {
    double y = std::pow(std::tan(inclination * radiansPerDegree / 2), 2);
    double twoU = 2 * u * radiansPerDegree;
    double sum = 0, power = 1;
    for (int k = 1; k <= 5; ++k) {
        power *= -y;
        sum += power / k * std::sin(k * twoU);
    }
    return sum * degreesPerRadian;
}

std::array<ApsisInstant, 6> apsisInstants(double kind, double decimalYear, const LunarTables& tables) {
    double k0 = intPart((decimalYear - 1999.97) * 13.2555) + kind - 3;
    std::array<ApsisInstant, 6> instants;
    for (std::size_t j = 0; j < instants.size(); ++j) {
        double jde = meanApsisInstant(k0 + static_cast<double>(j) + 1);
        jde += periodicApsisTerms(kind, jde, tables);
        double longitude = lunarSeries((jde - julianDayOffset - j2000) / daysPerCentury, 1, tables)[0];
        // Successive longitudes differ by a few degrees: continue them across 360.
        if (j > 0) longitude += 360 * std::round((instants[j - 1].longitude - longitude) / 360);
        instants[j] = {jde, longitude};
    }
    return instants;
}

double naturalApsis(double kind, double chartJD, double decimalYear, const LunarTables& tables) {
    return normalize(lagrange(apsisInstants(kind, decimalYear, tables), chartJD + julianDayOffset));
}

double correctedApogee(double moonMeanLongitude, double moonMeanAnomaly, double sunApparentLongitude) {
    double a = normalize(moonMeanLongitude - moonMeanAnomaly + 180);
    return normalize(a + 12.3 * std::sin(2 * (sunApparentLongitude - a) * radiansPerDegree));
}

double whiteMoon(double T) { return normalize(242.2205556 + 5143.541816 * T); }

int lunarPhaseDay(double moonLongitude, double sunLongitude) {
    // normalize gives 360 for a difference a hair below 0: that is still the last day.
    return std::min(static_cast<int>(intPart(normalize(moonLongitude - sunLongitude) / 360 * 28)) + 1, 28);
}

}  // namespace orvel
