// The speculum's diurnal quantities and the house positions of the mundane measure: every system's
// own cusps and half-house points lie at their house positions, the mundane longitude finds them
// again, and the Placidian rows of points on the angles.
#include <gtest/gtest.h>

#include <cmath>

#include "chart/houses.h"
#include "chart/speculum.h"
#include "support/house_chart.h"

namespace orvel {
namespace {

constexpr double obliquity = 23.44;

ChartRecord chartWithHouses(double latitude, double armc, int system) {
    ChartRecord chart = test::houseChart(latitude, armc, obliquity);
    chart.frames.obliquities[1] = {chart.sinObliquity, chart.cosObliquity};
    computeAngles(chart, system);
    computeHouses(chart, HouseRequest{system, false, false, {}}, [](const std::string&, const std::string&, const std::string&) {});
    return chart;
}

// The house position of houseCusps entry n: cusps X..IX at 270, 300, ..., half points 15 further.
double expectedPosition(int n) {
    if (n <= 12) return std::fmod(270 + 30.0 * (n - 1), 360);
    return std::fmod(285 + 30.0 * (n - cusp::firstHalf), 360);
}

double difference(double a, double b) { return std::remainder(a - b, 360.0); }

TEST(MundanePosition, EverySystemsCuspsLieAtTheirHousePositions) {
    const int systems[] = {house::placidus, house::campanus, house::regiomontanus, house::alchabitius,
                           house::koch, house::topocentric, house::meridian, house::horizontal};
    const double latitudes[] = {-55, -33.9, -8, 0, 0.01, 12.5, 40.7, 60};
    const double armcs[] = {3, 87.5, 181, 266, 300.25};
    for (int system : systems)
        for (double latitude : latitudes)
            for (double armc : armcs) {
                // At latitude 0 the Horizontal cusps are those of the stand-in 1e-13 for the sine of
                // the latitude, apart from their limit.
                if (system == house::horizontal && latitude == 0) continue;
                const ChartRecord chart = chartWithHouses(latitude, armc, system);
                for (int n = 1; n <= 28; ++n) {
                    if (n >= cusp::ascendant && n < cusp::firstHalf) continue;
                    const double longitude = chart.houseCusps[static_cast<std::size_t>(n)];
                    const Equatorial e = equatorialOfEclipticPoint(chart, longitude);
                    const double m = mundanePosition(chart, system, e.rightAscension, e.declination);
                    EXPECT_NEAR(difference(m, expectedPosition(n)), 0, 1e-5)
                        << "system " << system << " latitude " << latitude << " armc " << armc << " entry " << n;
                    // A point off the ecliptic at that house position has this cusp as its mundane longitude.
                    const double l = mundaneLongitude(chart, system, expectedPosition(n), 0, 5, e.rightAscension);
                    EXPECT_NEAR(difference(l, longitude), 0, 1e-6)
                        << "system " << system << " latitude " << latitude << " armc " << armc << " entry " << n;
                }
            }
}

TEST(MundanePosition, OtherSystemsHaveNoneAndAPointOnTheEclipticKeepsItsLongitude) {
    const ChartRecord chart = chartWithHouses(45, 120, house::porphyry);
    EXPECT_EQ(mundanePosition(chart, house::porphyry, 100, 10), 0);
    EXPECT_EQ(mundaneLongitude(chart, house::porphyry, 200, 150, 3, 148), 0);
    EXPECT_EQ(mundaneLongitude(chart, house::placidus, 200, 150, 0.0009, 148), 150);
    EXPECT_NEAR(mundaneLongitude(chart, house::meridian, 200, 150, 3, 148),
                longitudeOfRightAscension(chart, 148), 1e-12);
    // Koch has no house position for a point that never rises or sets.
    const ChartRecord north = chartWithHouses(65, 120, house::koch);
    EXPECT_EQ(mundanePosition(north, house::koch, 10, 30), 0);
}

TEST(SpeculumRow, PointsOnTheAnglesAndTheirDistances) {
    const ChartRecord chart = test::houseChart(40, 100);
    const double declination = 15;
    const double semiArc = 90 + std::asin(std::tan(40 * M_PI / 180) * std::tan(15 * M_PI / 180)) * 180 / M_PI;

    const SpeculumRow culminating = speculumRow(chart, 100, declination);
    EXPECT_NEAR(culminating.meridianDistance, 0, 1e-9);
    EXPECT_NEAR(culminating.mundanePosition, 270, 1e-9);
    EXPECT_NEAR(culminating.diurnalSemiArc, semiArc, 1e-9);
    EXPECT_NEAR(culminating.horizonDistance, semiArc, 1e-9);
    EXPECT_NEAR(culminating.horizonArc, semiArc, 1e-9);  // risen a semi-arc ago

    const SpeculumRow rising = speculumRow(chart, 100 + semiArc, declination);  // on the eastern horizon
    EXPECT_NEAR(difference(rising.mundanePosition, 0), 0, 1e-6);
    EXPECT_NEAR(rising.proportionalDistance, 90, 1e-6);
    EXPECT_NEAR(rising.horizonDistance, 0, 1e-6);
    // Just risen, or about to: the arc since rising is 0, or the whole nocturnal arc since setting.
    EXPECT_TRUE(rising.horizonArc < 1e-6 || std::abs(rising.horizonArc - 2 * (180 - semiArc)) < 1e-6)
        << rising.horizonArc;

    const SpeculumRow anticulminating = speculumRow(chart, 280, declination);
    EXPECT_TRUE(anticulminating.below);
    EXPECT_NEAR(anticulminating.meridianDistance, 0, 1e-9);
    EXPECT_NEAR(anticulminating.mundanePosition, 90, 1e-9);
    EXPECT_NEAR(anticulminating.semiArc, 180 - semiArc, 1e-9);
    EXPECT_NEAR(anticulminating.horizonArc, 180 - semiArc, 1e-9);  // set a nocturnal semi-arc ago

    const SpeculumRow setting = speculumRow(chart, 100 - semiArc + 1e-7, declination);
    EXPECT_NEAR(setting.mundanePosition, 180, 1e-5);

    // 30° east of the meridian and above: 270 + 30 × 90 / DSA.
    const SpeculumRow east = speculumRow(chart, 130, declination);
    EXPECT_NEAR(east.hourAngle, 330, 1e-9);
    EXPECT_NEAR(east.mundanePosition, 270 + 30 * 90 / semiArc, 1e-9);

    // Always above the horizon: semi-arc 180, no distance to the horizon, no pole.
    const SpeculumRow polar = speculumRow(chart, 10, 70);
    EXPECT_TRUE(circumpolar(polar));
    EXPECT_EQ(polar.horizonDistance, 360);
    EXPECT_EQ(placidianPole(chart, polar, 70).pole, 0);
    EXPECT_EQ(placidianPole(chart, polar, 70).ascensionalDifference, 0);
    // Never above it: the diurnal semi-arc 0, measured from the lower meridian.
    const SpeculumRow hidden = speculumRow(chart, 310, -70);  // hour angle 150
    EXPECT_TRUE(circumpolar(hidden));
    EXPECT_EQ(hidden.diurnalSemiArc, 0);
    EXPECT_NEAR(hidden.meridianDistance, 30, 1e-9);
    EXPECT_NEAR(hidden.mundanePosition, 105, 1e-9);
}

}  // namespace
}  // namespace orvel
