// The lines of the world map: culmination longitudes in both modes, the horizon latitude of an
// astro-cartography line against its defining relation and the local horizon, and the geodetic risings
// and settings.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "astro/astro_cartography.h"
#include "astro/horizon.h"

namespace orvel {
namespace {

TEST(MeridianLongitude, CulminationInBothModes) {
    struct Case {
        MapMode mode;
        double rightAscension, gst, west;
    };
    const Case cases[] = {
        {MapMode::Geodetic, 0, 0, 0},              // 0° of right ascension on the Greenwich meridian
        {MapMode::Geodetic, 90, 0, -90},           // growing eastward
        {MapMode::Geodetic, 270, 0, 90},
        {MapMode::Geodetic, 180, 0, 180},
        {MapMode::AstroCartography, 40, 100, 60},  // GST − α west of Greenwich
        {MapMode::AstroCartography, 350, 10, 20},
        {MapMode::AstroCartography, 10, 350, -20},
        {MapMode::AstroCartography, 100, 100, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(meridianLongitude(c.mode, c.rightAscension, c.gst), c.west, 1e-12)
            << c.rightAscension << " " << c.gst;
    for (double s = 0; s < 360; s += 7.5) {
        double west = meridianLongitude(MapMode::AstroCartography, s, 123.4);
        EXPECT_GE(west, -180);
        EXPECT_LE(west, 180);
    }
    EXPECT_DOUBLE_EQ(greenwichSiderealTime(300, 95), 35);
    EXPECT_DOUBLE_EQ(greenwichSiderealTime(10, -20), 350);
}

// tan φ = −cos H / tan δ at every sample hour angle, and the point is then on the horizon of that
// latitude (altitude 0 at hour angle H).
TEST(HorizonLatitude, SatisfiesTheHorizonRelation) {
    for (double declination : {23.44, -15.0, 0.5, -0.5, 45.0, -28.6, 89.0}) {
        for (const HorizonSample& s : horizonLine(120, declination)) {
            const double phi = s.latitude;
            ASSERT_GE(phi, -90);
            ASSERT_LE(phi, 90);
            EXPECT_NEAR(tanDeg(phi) * tanDeg(declination), -cosDeg(s.hourAngle), 1e-9)
                << declination << " " << s.hourAngle;
            EXPECT_NEAR(s.siderealAngle, std::fmod(120 - s.hourAngle + 720, 360), 1e-9);
            // The place of that latitude whose sidereal time is the sample's sees the point on its horizon.
            HorizontalPosition h = horizontalPosition(120, declination, localSky(s.siderealAngle, phi));
            EXPECT_NEAR(h.altitude, 0, 1e-8) << declination << " " << s.hourAngle;
            // East of the meridian while k < 180: rising.
            if (s.hourAngle < 180 && std::abs(phi) < 89) {
                EXPECT_GT(h.azimuth, 180) << s.hourAngle;
            }
        }
    }
    ASSERT_EQ(horizonLine(0, 10).size(), 360u);
    EXPECT_EQ(horizonLine(0, 10).front().hourAngle, 1);
    EXPECT_EQ(horizonLine(0, 10).back().hourAngle, 360);
}

TEST(HorizonLatitude, EquatorialPointRisesOverThePoles) {
    // δ = 0: the horizon passes through the poles; at H = 90 or 270 every latitude sees it (0 given).
    EXPECT_DOUBLE_EQ(horizonLatitude(0, 0), -90);
    EXPECT_DOUBLE_EQ(horizonLatitude(180, 0), 90);
    EXPECT_DOUBLE_EQ(horizonLatitude(90, 0), 0);
    EXPECT_DOUBLE_EQ(horizonLatitude(90, 20), 0);  // six hours from the meridian: the equator
}

TEST(MapLatitudes, FromSixtySouthToTheNorthPole) {
    EXPECT_TRUE(latitudeOnMap(-60));
    EXPECT_TRUE(latitudeOnMap(90));
    EXPECT_FALSE(latitudeOnMap(-60.01));
    EXPECT_FALSE(latitudeOnMap(std::nan("")));
}

TEST(RiseSetRows, RisingAndSettingSymmetricAboutTheMeridian) {
    const double alpha = 200, delta = 23.44;
    auto rows = riseSetRows(alpha, delta);
    // |tan φ tan δ| < 1 up to 66.56°: the rows run from −66.5 to 66.5 in steps of 0.5.
    ASSERT_EQ(rows.size(), 267u);
    EXPECT_DOUBLE_EQ(rows.front().latitude, -66.5);
    EXPECT_DOUBLE_EQ(rows.back().latitude, 66.5);
    for (const RiseSetRow& r : rows) {
        const double semiArc = acosDeg(-tanDeg(r.latitude) * tanDeg(delta));
        EXPECT_NEAR(std::remainder(alpha - semiArc - r.rising, 360), 0, 1e-9) << r.latitude;
        EXPECT_NEAR(std::remainder(alpha + semiArc - r.setting, 360), 0, 1e-9) << r.latitude;
    }
    // On the equator a point rises six hours before it culminates.
    for (const RiseSetRow& r : rows) {
        if (r.latitude == 0) {
            EXPECT_NEAR(r.rising, 110, 1e-9);
        }
    }
    EXPECT_EQ(riseSetRows(0, 0).size(), 321u);  // the equator's points rise everywhere
}

}  // namespace
}  // namespace orvel
