#include "astro/precession.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "astro/calendar.h"
#include "astro/long_term_precession.h"
#include "astro/polynomial.h"
#include "astro/angles.h"

namespace orvel {

namespace {

constexpr double daysPerCentury = 36525;

SinCos sinCosOf(double angle) { return {std::sin(angle), std::cos(angle)}; }

// Precession angles from J2000.0 to the date, τ in Julian millennia. Arc seconds: IAU 2006 (P03,
// whose τ^5 term of πA is -0.0000000022 T^5 = -0.00022 τ^5), with two higher-order terms of pA.
PrecessionAngles precessionFromJ2000(double tau) {
    PrecessionAngles a;
    a.longitude =
        polynomial(std::array{0.0, 50287.96195, 110.54348, 0.07964, -0.23857, -0.00383, 0.00018, 0.00001}, tau) *
        arcsecondsToRadians;
    a.inclination =
        polynomial(std::array{0.0, 469.98973, -3.34926, -0.12559, 0.00113, -0.00022}, tau) * arcsecondsToRadians;
    a.node =
        polynomial(std::array{629546.7936, -8679.5758, 15.7992, -0.5371, -0.4797, 0.0072}, tau) * arcsecondsToRadians;
    return a;
}

Matrix3 eclipticPrecessionMatrix(const PrecessionAngles& a) {
    return multiply(rotationZ(-(a.node + a.longitude)), multiply(rotationX(a.inclination), rotationZ(a.node)));
}

// The equatorial precession angles ζA, zA, θA (radians) of the matrix R3(-zA) R2(θA) R3(-ζA).
struct EquatorAngles {
    double zeta = 0, z = 0, theta = 0;
};

EquatorAngles equatorAnglesFromJ2000(double tau) {
    return {polynomial(std::array{2.650545, 23060.80472, 29.88499, 18.01828, -0.05971, -0.03173, -0.00013}, tau) *
                arcsecondsToRadians,
            polynomial(std::array{-2.650545, 23060.77181, 109.27348, 18.26837, -0.28596, -0.02904, -0.00005}, tau) *
                arcsecondsToRadians,
            polynomial(std::array{0.0, 20041.91903, -42.94934, -41.82264, -0.07089, -0.01274, 0.00036, 0.00009},
                       tau) *
                arcsecondsToRadians};
}

Matrix3 equatorialPrecessionMatrix(const EquatorAngles& a) {
    return multiply(rotationZ(-a.z), multiply(rotationY(a.theta), rotationZ(-a.zeta)));
}

// The precession from J2000.0 to the date: the angles of the ecliptic and of the equator, and the
// mean obliquity of date (radians).
struct PrecessionOfDate {
    PrecessionAngles ecliptic;
    EquatorAngles equator;
    double meanObliquity = 0;
};

PrecessionOfDate iau2006OfDate(double T) {
    const double tau = T / 10;
    return {precessionFromJ2000(tau), equatorAnglesFromJ2000(tau), meanObliquityArcseconds(tau) * arcsecondsToRadians};
}

// The angles of an ecliptic precession matrix R3(-(ΠA + pA)) R1(πA) R3(ΠA), πA taken with the sign
// of T as the IAU 2006 polynomial has it: its third row is the ecliptic pole of date
// (sin πA sin ΠA, -sin πA cos ΠA, cos πA); its first row, turned by R3(ΠA), gives A = -(ΠA + pA) as
// (cos A, cos πA sin A, ...).
PrecessionAngles eclipticAnglesOf(const Matrix3& m, double T) {
    PrecessionAngles a;
    const double sinInclination = std::copysign(std::hypot(m[2][0], m[2][1]), T);
    a.inclination = std::atan2(sinInclination, m[2][2]);
    a.node = normalizeRadians(std::atan2(m[2][0] / sinInclination, -m[2][1] / sinInclination));
    const double sinNode = std::sin(a.node), cosNode = std::cos(a.node);
    const double A = std::atan2((m[0][1] * cosNode - m[0][0] * sinNode) / std::cos(a.inclination),
                                m[0][0] * cosNode + m[0][1] * sinNode);
    a.longitude = std::remainder(-A - a.node, 2 * std::numbers::pi);
    return a;
}

// The angles of an equatorial precession matrix R3(-zA) R2(θA) R3(-ζA), θA taken with the sign of
// T as the IAU 2006 polynomial has it: third row (cos ζA sin θA, -sin ζA sin θA, cos θA), third
// column (-sin θA cos zA, -sin θA sin zA, cos θA).
EquatorAngles equatorAnglesOf(const Matrix3& m, double T) {
    const double sinTheta = std::copysign(std::hypot(m[2][0], m[2][1]), T);
    return {std::atan2(-m[2][1] / sinTheta, m[2][0] / sinTheta), std::atan2(-m[1][2] / sinTheta, -m[0][2] / sinTheta),
            std::atan2(sinTheta, m[2][2])};
}

PrecessionOfDate longTermOfDate(double T) {
    return {eclipticAnglesOf(longTermEclipticPrecession(T), T), equatorAnglesOf(longTermEquatorialPrecession(T), T),
            longTermObliquity(T)};
}

// The IAU 2006 polynomials alone from 1800 to 2200; the long-term model alone before 1500 and after
// 2500; in between each angle passes from one to the other along a smooth step, so that no position
// jumps and no rate either. The two models differ by at most 0.01" where they are joined.
constexpr double iau2006OnlyCenturies = 2;
constexpr double longTermOnlyCenturies = 5;

double longTermShare(double T) {
    const double x =
        std::clamp((std::fabs(T) - iau2006OnlyCenturies) / (longTermOnlyCenturies - iau2006OnlyCenturies), 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

// a moved by the share w towards b, the shorter way round.
double joined(double a, double b, double w) { return a + w * std::remainder(b - a, 2 * std::numbers::pi); }

PrecessionOfDate precessionOfDate(double T) {
    const double w = longTermShare(T);
    const PrecessionOfDate iau = iau2006OfDate(T);
    if (w == 0) return iau;
    const PrecessionOfDate longTerm = longTermOfDate(T);
    PrecessionOfDate p;
    p.ecliptic.longitude = joined(iau.ecliptic.longitude, longTerm.ecliptic.longitude, w);
    p.ecliptic.inclination = joined(iau.ecliptic.inclination, longTerm.ecliptic.inclination, w);
    p.ecliptic.node = joined(iau.ecliptic.node, longTerm.ecliptic.node, w);
    p.equator.zeta = joined(iau.equator.zeta, longTerm.equator.zeta, w);
    p.equator.z = joined(iau.equator.z, longTerm.equator.z, w);
    p.equator.theta = joined(iau.equator.theta, longTerm.equator.theta, w);
    p.meanObliquity = joined(iau.meanObliquity, longTerm.meanObliquity, w);
    return p;
}

Matrix3 nutationRotation(double meanObliquity, double trueObliquity, double nutationLongitude) {
    return multiply(rotationX(-trueObliquity), multiply(rotationZ(-nutationLongitude), rotationX(meanObliquity)));
}

}  // namespace

Nutation nutationSeries(double l, double lPrime, double F, double D, double node, double T,
                        const std::array<NutationTerm, nutationTermCount>& terms) {
    double dpsi = 0, deps = 0;
    for (const NutationTerm& t : terms) {
        double a = (t[0] * l + t[1] * lPrime + t[2] * F + t[3] * D + t[4] * node) * radiansPerDegree;
        double s = std::sin(a), c = std::cos(a);
        dpsi += (t[5] + t[6] * T) * s + t[7] * c;
        deps += (t[8] + t[9] * T) * c + t[10] * s;
    }
    constexpr double toDegrees = 1e-7 / 3600;
    return {dpsi * toDegrees, deps * toDegrees};
}

Nutation nutationOfDate(const FundamentalArguments& a, double T, const TimeTables& tables, VectorUnit unit) {
    const VectorKernels* kernels = kernelsOf(unit);
    if (!kernels) return nutationSeries(a.l, a.lPrime, a.F, a.D, a.node, T, tables.nutation);
    std::array<double, 4> sums{};
    angleSeriesSums(arrangedNutationOf(tables), 1, std::array{a.l, a.lPrime, a.F, a.D, a.node}, {}, sums, {}, *kernels);
    constexpr double toDegrees = 1e-7 / 3600;
    return {(sums[0] + sums[1] * T) * toDegrees, (sums[2] + sums[3] * T) * toDegrees};
}

double meanObliquityArcseconds(double tau) {
    // IAU 2006 mean obliquity (the τ^5 term is -0.0000000434 T^5 = -0.00434 τ^5).
    return polynomial(std::array{j2000Obliquity, -468.36769, -0.01831, 2.0034, -0.00576, -0.00434}, tau);
}

PrecessionAngles precessionAngles(double t0, double t1) {
    double T0 = (t0 - j2000) / 365250;
    double tau = (t1 - t0) / 365250;
    std::array<double, 8> pA{0,
                             polynomial(std::array{50287.96195, 221.08696, 0.221775, -0.9408, -0.009, 0.001}, T0),
                             polynomial(std::array{110.54348, 0.217287, -1.4111, -0.018, 0.0026}, T0),
                             polynomial(std::array{0.07964, -0.941, -0.018, 0.0035}, T0),
                             polynomial(std::array{-0.23857, -0.00383, 0.0026}, T0),
                             polynomial(std::array{-0.00383, 0.00018}, T0),
                             0.00018,
                             0.00001};
    std::array<double, 5> piA{0, polynomial(std::array{469.98973, -6.69852, 0.031101, -0.0019, -0.0001}, T0),
                              polynomial(std::array{-3.34926, 0.0448, 0.031101, -0.0002, 0.0001}, T0),
                              polynomial(std::array{-0.12559, -0.0004, -0.0002, 0.0001}, T0),
                              polynomial(std::array{0.00113, -0.0001}, T0)};
    std::array<double, 6> PiA{polynomial(std::array{629546.7936, 32928.8103, 95.76172, -0.005, -0.459, -0.01}, T0),
                              polynomial(std::array{-8679.5758, -14.45779, -0.113, -0.448, -0.019}, T0),
                              polynomial(std::array{15.7992, -0.019, -0.432, -0.023}, T0),
                              polynomial(std::array{-0.5371, -0.208, -0.015}, T0),
                              polynomial(std::array{-0.4797, -0.005}, T0),
                              0.0072};
    PrecessionAngles a;
    a.longitude = polynomial(pA, tau) * arcsecondsToRadians;
    a.inclination = polynomial(piA, tau) * arcsecondsToRadians;
    a.node = polynomial(PiA, tau) * arcsecondsToRadians;
    a.rate = pA[1] / 10 / 3600;
    return a;
}

namespace {

FrameQuantities framesOfDate(double T, const FundamentalArguments& arguments, bool sidereal, const TimeTables& tables) {
    FrameQuantities f;
    if (!sidereal) f.nutation = nutationOfDate(arguments, T, tables);
    const PrecessionOfDate precession = precessionOfDate(T);
    const double meanObliquity = precession.meanObliquity;
    const double trueObliquity = meanObliquity + f.nutation.obliquity * radiansPerDegree;
    f.meanObliquity = meanObliquity * degreesPerRadian;
    f.obliquity = trueObliquity * degreesPerRadian;
    f.obliquities[1] = sinCosOf(trueObliquity);
    f.obliquities[2] = sinCosOf(meanObliquity);
    f.obliquities[3] = sinCosOf(j2000Obliquity * arcsecondsToRadians);

    f.precession = precession.ecliptic;
    f.eclipticPrecession = eclipticPrecessionMatrix(precession.ecliptic);
    f.equatorialPrecession = equatorialPrecessionMatrix(precession.equator);
    f.nutationMatrix = nutationRotation(meanObliquity, trueObliquity, f.nutation.longitude * radiansPerDegree);
    return f;
}

// The mean ecliptic of J2000.0 turned to the true equator of date.
Matrix3 toTrueEquator(const FrameQuantities& f) {
    return multiply(f.nutationMatrix, multiply(rotationX(-f.meanObliquity * radiansPerDegree), f.eclipticPrecession));
}

// Ṁ Mᵀ of a rotation M(t) from its values a day fraction h before and after, per day.
Matrix3 motionOf(const Matrix3& before, const Matrix3& now, const Matrix3& after, double h) {
    Matrix3 rate{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) rate[i][j] = (after[i][j] - before[i][j]) / (2 * h);
    return multiply(rate, transposed(now));
}

}  // namespace

FrameQuantities computeFrameQuantities(double T, const FundamentalArguments& arguments, bool sidereal,
                                       const TimeTables& tables) {
    FrameQuantities f = framesOfDate(T, arguments, sidereal, tables);
    // The rates by central differences over a twentieth of a day: the shortest nutation period is
    // 5.6 days, so the step leaves less than a ten-thousandth of any rate.
    constexpr double h = 0.05;
    const double dT = h / daysPerCentury;
    const FrameQuantities before = framesOfDate(T - dT, fundamentalArguments(T - dT), sidereal, tables);
    const FrameQuantities after = framesOfDate(T + dT, fundamentalArguments(T + dT), sidereal, tables);
    f.eclipticMotion = motionOf(before.eclipticPrecession, f.eclipticPrecession, after.eclipticPrecession, h);
    f.equatorMotion = motionOf(toTrueEquator(before), toTrueEquator(f), toTrueEquator(after), h);
    f.nutationRate = (after.nutation.longitude - before.nutation.longitude) / (2 * h);
    return f;
}

Equatorial precessEquatorial(double t1, double t0, double rightAscension, double declination,
                             const RadixNutationStep& step) {
    double T0 = (t0 - j2000) / 365250;
    double tau = (t1 - t0) / 365250;
    double a1 = polynomial(std::array{20041.90936, -85.3396, -0.209472, 0.3642}, T0);
    double a2 = polynomial(std::array{-42.6698, -0.209472, 0.5463}, T0);
    double a3 = polynomial(std::array{-41.82364, 0.0359}, T0);
    double b1 = polynomial(std::array{23060.80472, 139.8868, -0.000615, -0.5918}, T0);
    double b2 = polynomial(std::array{30.23262, -0.249116, -0.384}, T0);
    double b3 = polynomial(std::array{18.01752, -0.1326}, T0);
    double c1 = polynomial(std::array{23060.7607, 139.8868, -0.000615, -0.5918}, T0);
    double c2 = polynomial(std::array{109.56768, 0.247887, -1.3913}, T0);
    double c3 = polynomial(std::array{18.26676, -1.14}, T0);
    double theta = polynomial(std::array{0.0, a1, a2, a3, -0.07291}, tau) * arcsecondsToRadians;
    double zeta = polynomial(std::array{2.72767, b1, b2, b3, -0.05708}, tau) * arcsecondsToRadians;
    double z = polynomial(std::array{-2.72767, c1, c2, c3, -0.28276}, tau) * arcsecondsToRadians;

    double alpha = rightAscension * radiansPerDegree, delta = declination * radiansPerDegree;
    double A = std::cos(delta) * std::sin(alpha + zeta);
    double B = std::cos(theta) * std::cos(delta) * std::cos(alpha + zeta) - std::sin(theta) * std::sin(delta);
    double C = std::sin(theta) * std::cos(delta) * std::cos(alpha + zeta) + std::cos(theta) * std::sin(delta);
    Equatorial result{normalize((angleOf(A, B) + z) * degreesPerRadian), std::asin(C) * degreesPerRadian};
    if (!step.precessed || t1 != step.radixJD) return result;

    Vec3 v = toVector(result.rightAscension, result.declination, 1);
    Polar p = toPolar(multiply(step.radixNutation, multiplyTransposed(step.nutationMatrix, v)));
    return {p.longitude, p.latitude};
}

ElementRecord precessElements(int direction, const ElementRecord& elements, double chartJD) {
    return precessElements(direction == toJ2000 ? precessionAngles(chartJD, j2000) : precessionAngles(j2000, chartJD),
                           elements);
}

ElementRecord precessElements(const PrecessionAngles& a, const ElementRecord& elements) {
    const double eta = a.inclination, Pi = a.node, p = a.longitude;
    const double i = elements.inclination, node = elements.node;
    const double omega = elements.perihelion - node;
    const double sinI = std::sin(i), cosI = std::cos(i), sinEta = std::sin(eta), cosEta = std::cos(eta);
    const double sinDelta = std::sin(node - Pi), cosDelta = std::cos(node - Pi);

    ElementRecord r = elements;
    r.node = normalizeRadians(angleOf(sinI * sinDelta, -sinEta * cosI + cosEta * sinI * cosDelta) + Pi + p);
    double deltaOmega = angleOf(-sinEta * sinDelta, sinI * cosEta - cosI * sinEta * cosDelta);
    r.perihelion = normalizeRadians(omega + deltaOmega + r.node);
    double cosInclination = cosI * cosEta + sinI * sinEta * cosDelta;
    r.inclination = std::fabs(cosInclination) > 1 ? 0 : std::acos(cosInclination);
    r.L = normalizeRadians(elements.L + r.perihelion - elements.perihelion);
    return r;
}

Vec3 rotateFrame(int kind, int plane, const Vec3& v, const FrameQuantities& date, const TimeTables& tables) {
    const bool ecliptic = plane == 1;
    switch (kind) {
        case 8:
        case 6:
            return multiply(ecliptic ? date.eclipticPrecession : date.equatorialPrecession, v);
        case 4:
        case 2:
            return multiplyTransposed(ecliptic ? date.eclipticPrecession : date.equatorialPrecession, v);
        case 3:
            return multiply(ecliptic ? tables.eclipticB1950 : tables.equatorialB1950, v);
        case 7:
            return multiplyTransposed(ecliptic ? tables.eclipticB1950 : tables.equatorialB1950, v);
        default:
            return v;
    }
}

}  // namespace orvel
