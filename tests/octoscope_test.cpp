// The octoscope's points against the geometry of the sphere: a Regiomontanus point is where the great
// circle through the north and south points of the horizon and the equator point at the given offset
// east of the meridian meets the ecliptic; a Campanus point is where the circle through those horizon
// points and the prime-vertical point at that angle from the zenith meets it.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/frames.h"
#include "chart/octoscope.h"
#include "support/house_chart.h"

namespace orvel {
namespace {

constexpr double degrees = M_PI / 180.0;

Vec3 direction(double rightAscension, double declination) {
    return {std::cos(declination * degrees) * std::cos(rightAscension * degrees),
            std::cos(declination * degrees) * std::sin(rightAscension * degrees), std::sin(declination * degrees)};
}

// The ecliptic longitude where the great circle through `a` and `b` meets the ecliptic, on b's side.
double eclipticCrossing(const Vec3& a, const Vec3& b, double obliquity) {
    const double e = obliquity * degrees;
    const Vec3 eclipticPole{0, -std::sin(e), std::cos(e)};
    Vec3 d = cross(cross(a, b), eclipticPole);
    if (dot(d, b) < 0) d = -1.0 * d;
    return normalize(std::atan2(d[1] * std::cos(e) + d[2] * std::sin(e), d[0]) / degrees);
}

TEST(Octoscope, PointsAreTheHouseCirclesCrossingTheEcliptic) {
    const double offsets[] = {22.5, 67.5, 112.5, 157.5, 45.0, 135.0};
    for (double latitude : {0.0, 35.0, -50.0, 60.0}) {
        for (double armc : {10.0, 137.0, 281.5}) {
            ChartRecord chart = test::houseChart(latitude, armc);
            auto points = octoscopePoints(chart);
            const Vec3 north = direction(armc + 180, 90 - latitude);  // the north point of the horizon
            const Vec3 zenith = direction(armc, latitude);
            const Vec3 east = direction(armc + 90, 0);
            for (int k = 0; k < 6; ++k) {
                double p = offsets[k];
                double regiomontanus = eclipticCrossing(north, direction(armc + p, 0), chart.obliquity);
                Vec3 primeVertical = std::cos(p * degrees) * zenith + std::sin(p * degrees) * east;
                double campanus = eclipticCrossing(north, primeVertical, chart.obliquity);
                EXPECT_NEAR(arcBetween(points[static_cast<std::size_t>(k + 1)], regiomontanus), 0, 1e-8)
                    << "Regiomontanus " << p << " at " << latitude << ", " << armc;
                EXPECT_NEAR(arcBetween(points[static_cast<std::size_t>(k + 7)], campanus), 0, 1e-8)
                    << "Campanus " << p << " at " << latitude << ", " << armc;
            }
        }
    }
}

}  // namespace
}  // namespace orvel
