#include "chart/phase.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/engine.h"
#include "astro/frames.h"

namespace orvel {

namespace {

constexpr int firstMinorBody = 11, lastMinorBody = 96;

// Saturn's ring plane: inclination and node on the ecliptic of date, degrees.
double ringInclination(double T) { return 28.075216 - 0.012998 * T + 0.000004 * T * T; }
double ringNode(double T) { return 169.50847 + 1.394681 * T + 0.000412 * T * T; }

// The brightening by the ring: s is the sine of the Earth's elevation above the ring plane.
double ringTerm(double T, double longitude, double latitude) {
    const double I = ringInclination(T);
    const double s = std::fabs(sinDeg(I) * cosDeg(latitude) * sinDeg(longitude - ringNode(T)) -
                               cosDeg(I) * sinDeg(latitude));
    return -2.6 * s + 1.25 * s * s;
}

// The H, G phase law of the minor planets (Bowell et al. 1989) without H.
double phaseLaw(double slope, double phaseAngle) {
    const double t = std::tan(phaseAngle * radiansPerDegree / 2);
    const double phi1 = std::exp(-3.33 * std::pow(t, 0.63));
    const double phi2 = std::exp(-1.87 * std::pow(t, 1.22));
    return -2.5 * std::log10((1 - slope) * phi1 + slope * phi2);
}

}  // namespace

double phaseAngleCosine(double r, double delta, double R) {
    const double c = (delta * delta + r * r - R * R) / (2 * delta * r);
    if (std::fabs(c) > 1) return c > 0 ? 1.0 : -1.0;
    return c;
}

double visualMagnitude(const MagnitudeInput& in) {
    const double i = in.phaseAngle;
    const double A = in.constants[0], B = in.constants[1];
    double V = 5 * std::log10(in.r * in.delta) + A + B * i;
    if (in.body == body::moon) {
        if (in.illuminated > 0 && in.illuminated < 1) V += -2.5 * std::log10(in.illuminated);
    } else if (in.body == body::mercury) {
        V += -0.000273 * i * i + 0.000002 * i * i * i;
    } else if (in.body == body::venus) {
        V += 0.000239 * i * i - 0.00000065 * i * i * i;
    } else if (in.body == body::saturn) {
        V += ringTerm(in.T, in.longitude, in.latitude);
    } else if (in.body >= firstMinorBody && in.body <= lastMinorBody) {
        V += -B * i + phaseLaw(B, i);
    }
    return V;
}

void computePhase(ChartRecord& chart, const PointTable& points, int body) {
    const auto& row = chart.positions[static_cast<std::size_t>(body)];
    const auto& sun = chart.positions[body::sun];
    const double r = chart.helioPositions[static_cast<std::size_t>(body)][helioCol::distance];
    const double delta = row[col::distance];
    const double c = phaseAngleCosine(r, delta, sun[col::distance]);

    MagnitudeInput in;
    in.body = body;
    in.r = r;
    in.delta = delta;
    in.phaseAngle = c <= -1 ? 180.0 : acosDeg(c);  // acos(-1) in degrees can miss 180 by rounding
    in.illuminated = (1 + c) / 2;
    in.constants = points[static_cast<std::size_t>(body)].constants;
    in.T = chart.T;
    in.longitude = row[col::longitude];
    in.latitude = row[col::latitude];

    auto& phase = chart.phaseData[static_cast<std::size_t>(body)];
    phase[phaseCol::illuminated] = in.illuminated;
    phase[phaseCol::phaseAngle] = in.phaseAngle;
    phase[phaseCol::brightness] = in.illuminated * c * c / (r * r);
    phase[phaseCol::magnitude] = visualMagnitude(in);
    phase[phaseCol::elongation] =
        separation(row[col::rightAscension], row[col::declination], sun[col::rightAscension], sun[col::declination]);
}

}  // namespace orvel
