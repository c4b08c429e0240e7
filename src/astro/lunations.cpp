#include "astro/lunations.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "astro/angles.h"
#include "astro/frames.h"
#include "astro/polynomial.h"

namespace orvel {

namespace {

// Daily motions of the arguments from the chart's (degrees a day). The node's is the method's
// -1.56375588 degrees per lunation.
constexpr double moonAnomalyRate = 13.065, sunAnomalyRate = 0.9856, latitudeArgumentRate = 13.229;
constexpr double nodeRate = -1.56375588 / 29.530588861;

// The mean elongation at which the mean Sun and Moon are seen in conjunction: the Sun's annual
// aberration (20.5") less the Moon's light-time (0.7"). The method's mean phases fall there.
constexpr double apparentConjunction = -19.8 / 3600;

// One periodic term: a coefficient in units of 1e-5 day and the multiples of M, M', F and Ω.
struct PhaseTerm {
    int coefficient;
    int m, mPrime, f, node;
};
using PhaseTable = std::array<PhaseTerm, 16>;

constexpr double termUnit = 1e-5;

// The first 16 terms of the method's tables (Meeus, pp. 351-352).
constexpr PhaseTable newMoonTerms{{{-40720, 0, 1, 0, 0},
                                   {17241, 1, 0, 0, 0},
                                   {1608, 0, 2, 0, 0},
                                   {1039, 0, 0, 2, 0},
                                   {739, -1, 1, 0, 0},
                                   {-514, 1, 1, 0, 0},
                                   {208, 2, 0, 0, 0},
                                   {-111, 0, 1, -2, 0},
                                   {-57, 0, 1, 2, 0},
                                   {56, 1, 2, 0, 0},
                                   {-42, 0, 3, 0, 0},
                                   {42, 1, 0, 2, 0},
                                   {38, 1, 0, -2, 0},
                                   {-24, -1, 2, 0, 0},
                                   {-17, 0, 0, 0, 1},
                                   {-7, 2, 1, 0, 0}}};

constexpr PhaseTable fullMoonTerms{{{-40614, 0, 1, 0, 0},
                                    {17302, 1, 0, 0, 0},
                                    {1614, 0, 2, 0, 0},
                                    {1043, 0, 0, 2, 0},
                                    {734, -1, 1, 0, 0},
                                    {-515, 1, 1, 0, 0},
                                    {209, 2, 0, 0, 0},
                                    {-111, 0, 1, -2, 0},
                                    {-57, 0, 1, 2, 0},
                                    {56, 1, 2, 0, 0},
                                    {-42, 0, 3, 0, 0},
                                    {42, 1, 0, 2, 0},
                                    {38, 1, 0, -2, 0},
                                    {-24, -1, 2, 0, 0},
                                    {-17, 0, 0, 0, 1},
                                    {-7, 2, 1, 0, 0}}};

constexpr PhaseTable quarterTerms{{{-62801, 0, 1, 0, 0},
                                   {17172, 1, 0, 0, 0},
                                   {-1183, 1, 1, 0, 0},
                                   {862, 0, 2, 0, 0},
                                   {804, 0, 0, 2, 0},
                                   {454, -1, 1, 0, 0},
                                   {204, 2, 0, 0, 0},
                                   {-180, 0, 1, -2, 0},
                                   {-70, 0, 1, 2, 0},
                                   {-40, 0, 3, 0, 0},
                                   {-34, -1, 2, 0, 0},
                                   {32, 1, 0, 2, 0},
                                   {32, 1, 0, -2, 0},
                                   {-28, 2, 1, 0, 0},
                                   {27, 1, 2, 0, 0},
                                   {-17, 0, 0, 0, 1}}};

// Eclipse limits, in Earth radii.
constexpr double centralLimit = 0.9972;      // |γ| of a central solar eclipse
constexpr double solarLimit = 1.5433;        // |γ| - u of any solar eclipse
constexpr double annularU = 0.0047;          // above it a central eclipse is annular everywhere
constexpr double penumbralLimit = 1.571;     // |γ| - u of a penumbral lunar eclipse
constexpr double umbralLimit = 1.0157;       // |γ| + u of an umbral lunar eclipse
constexpr double totalLimit = 0.4707;        // |γ| + u of a total lunar eclipse
constexpr double shadowScale = 0.545;        // Earth radii of one unit of lunar magnitude
constexpr double eclipseSinF = 0.36;

// The arguments t days after the chart, and the eccentricity factor E of the chart's T.
struct ArgumentsAt {
    double E, M, mPrime, F, node;
};

ArgumentsAt argumentsAt(const LunationArguments& a, double t) {
    return {1 - 0.002516 * a.T - 7.4e-6 * a.T * a.T, a.sunAnomaly + sunAnomalyRate * t,
            a.moonAnomaly + moonAnomalyRate * t, a.latitudeArgument + latitudeArgumentRate * t,
            a.node + nodeRate * t};
}

const PhaseTable& termsOf(int phase) {
    if (phase == phase::newMoon) return newMoonTerms;
    if (phase == phase::fullMoon) return fullMoonTerms;
    return quarterTerms;
}

double quarterCorrection(const ArgumentsAt& x) {
    return 0.00306 - 0.00038 * x.E * cosDeg(x.M) + 0.00026 * cosDeg(x.mPrime) - 0.00002 * cosDeg(x.mPrime - x.M) +
           0.00002 * cosDeg(x.mPrime + x.M) + 0.00002 * cosDeg(2 * x.F);
}

// γ and u of the method for a new or full moon.
struct ShadowAxis {
    double gamma, u;
};

ShadowAxis shadowAxis(const ArgumentsAt& x) {
    const double f1 = x.F - 0.02665 * sinDeg(x.node);
    const double p = 0.2070 * x.E * sinDeg(x.M) + 0.0024 * x.E * sinDeg(2 * x.M) - 0.0392 * sinDeg(x.mPrime) +
                     0.0116 * sinDeg(2 * x.mPrime) - 0.0073 * x.E * sinDeg(x.mPrime + x.M) +
                     0.0067 * x.E * sinDeg(x.mPrime - x.M) + 0.0118 * sinDeg(2 * f1);
    const double q = 5.2207 - 0.0048 * x.E * cosDeg(x.M) + 0.0020 * x.E * cosDeg(2 * x.M) -
                     0.3299 * cosDeg(x.mPrime) - 0.0060 * x.E * cosDeg(x.mPrime + x.M) +
                     0.0041 * x.E * cosDeg(x.mPrime - x.M);
    const double w = std::fabs(cosDeg(f1));
    const double gamma = (p * cosDeg(f1) + q * sinDeg(f1)) * (1 - 0.0048 * w);
    const double u = 0.0059 + 0.0046 * x.E * cosDeg(x.M) - 0.0182 * cosDeg(x.mPrime) +
                     0.0004 * cosDeg(2 * x.mPrime) - 0.0005 * cosDeg(x.M + x.mPrime);
    return {gamma, u};
}

Eclipse solarEclipse(const ShadowAxis& s) {
    const double g = std::fabs(s.gamma);
    Eclipse e;
    e.gamma = s.gamma;
    e.u = s.u;
    if (g > solarLimit + s.u) return e;
    e.kind = s.u < 0 ? EclipseKind::Total : EclipseKind::Annular;
    e.magnitude = (solarLimit + s.u - g) / (0.5461 + 2 * s.u);
    if (g > centralLimit) {
        e.nonCentral = g < centralLimit + std::fabs(s.u);
        if (!e.nonCentral) e.kind = EclipseKind::Partial;
    }
    return e;
}

Eclipse lunarEclipse(const ShadowAxis& s, const ArgumentsAt& x) {
    const double g = std::fabs(s.gamma);
    Eclipse e;
    e.gamma = s.gamma;
    e.u = s.u;
    const double penumbral = (s.u + penumbralLimit - g) / shadowScale;
    if (penumbral < 0) return e;
    const double umbral = (umbralLimit - s.u - g) / shadowScale;
    if (umbral < 0) {
        e.kind = EclipseKind::Penumbral;
        e.magnitude = penumbral;
        return e;
    }
    e.kind = umbral >= 1 ? EclipseKind::Total : EclipseKind::Partial;
    e.magnitude = umbral;
    const double p = umbral >= 1 ? totalLimit : umbralLimit;
    e.semiDuration = std::sqrt((p - s.u) * (p - s.u) - s.gamma * s.gamma) * 60 / (0.5458 + 0.04 * cosDeg(x.mPrime));
    return e;
}

}  // namespace

LunationArguments lunationArguments(double T, const FundamentalArguments& a) {
    return {T, a.D, a.lPrime, a.l, a.F, a.node};
}

double synodicMonth(double T) { return polynomial(std::array{29.5305888531, 2.1621e-07, -3.64e-10}, T); }

double elongationRate(double T) { return polynomial(std::array{12.190749, -8.9e-08, 1.5e-10}, T); }

double meanNewMoon(const LunationArguments& a, int k) {
    return k * synodicMonth(a.T) - normalize(a.elongation - apparentConjunction) / elongationRate(a.T);
}

double lunationInstant(const LunationArguments& a, int phase, double t) {
    const ArgumentsAt x = argumentsAt(a, t);
    double sum = 0;
    for (const PhaseTerm& term : termsOf(phase)) {
        const double argument = term.m * x.M + term.mPrime * x.mPrime + term.f * x.F + term.node * x.node;
        sum += term.coefficient * std::pow(x.E, std::abs(term.m)) * sinDeg(argument);
    }
    double instant = t + sum * termUnit;
    if (phase == phase::firstQuarter) instant += quarterCorrection(x);
    if (phase == phase::lastQuarter) instant -= quarterCorrection(x);
    return instant;
}

bool nearNode(const LunationArguments& a, double t) {
    return std::fabs(sinDeg(argumentsAt(a, t).F)) <= eclipseSinF;
}

Eclipse eclipseAt(const LunationArguments& a, int phase, double t) {
    const ArgumentsAt x = argumentsAt(a, t);
    const ShadowAxis s = shadowAxis(x);
    return phase == phase::newMoon ? solarEclipse(s) : lunarEclipse(s, x);
}

}  // namespace orvel
