// The astro-cartography lines of sample charts against the Swiss Ephemeris: each body's meridian line
// lies at the longitude where the library's apparent right ascension meets its apparent sidereal time
// at Greenwich, and the places of each rising and setting line see the body on the horizon by the
// library's horizontal coordinates.
#include <swephexp.h>

#include <gtest/gtest.h>

#include <cmath>

#include "app/menu_index.h"
#include "app/shell.h"
#include "app/sky_graphics.h"
#include "astro/calendar.h"
#include "support/session.h"

namespace orvel {
namespace {

class AstroCartographyReference : public ::testing::Test {
protected:
    static void SetUpTestSuite() { swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe")); }
    static void TearDownTestSuite() { swe_close(); }
};

// The library's apparent right ascension and declination of date (degrees) and distance.
std::array<double, 3> libraryPlace(double jdUT, int point) {
    // Point 1 is the Moon, 2 the Sun, 3..10 Mercury to Pluto.
    const int body = point == 1 ? SE_MOON : point == 2 ? SE_SUN : SE_MERCURY + point - 3;
    double x[6];
    char error[256];
    EXPECT_GE(swe_calc_ut(jdUT, body, SEFLG_SWIEPH | SEFLG_EQUATORIAL, x, error), 0) << error;
    return {x[0], x[1], x[2]};
}

double degreesApart(double a, double b) { return std::remainder(a - b, 360.0); }

// Sample charts 1 (Houston 1969), 2 (Greenwich 2000) and 3 (Svalbard 2015, a polar chart).
TEST_F(AstroCartographyReference, LinesOfThreeSampleCharts) {
    for (int sample : {1, 2, 3}) {
        test::TempDataDir dir;
        auto s = test::startedProgram("answer " + std::to_string(sample) + "\n", dir);
        Program& p = *s->program;
        dispatchIndex(p, menu::sampleDatabase);
        ASSERT_NE(p.state.radixJD, 0);
        const double jdUT = p.chart.chartJD + julianDayOffset;
        const double gast = swe_sidtime(jdUT) * 15;
        const CartographyRequest request = cartographyRequestOf(p, {800, 600}, MapMode::AstroCartography, 1, 10);
        ASSERT_EQ(request.bodies.size(), 10u);
        double worstMeridian = 0, worstAltitude = 0;
        int horizonPlaces = 0;
        for (const MapBody& body : request.bodies) {
            const BodyLines lines = bodyLines(request.mode, request.greenwichSiderealTime, body);
            std::array<double, 3> place = libraryPlace(jdUT, body.point);
            // The meridian line's geographic longitude (east positive): α − GAST.
            const double meridian = degreesApart(-lines.upperMeridian, place[0] - gast);
            worstMeridian = std::max(worstMeridian, std::abs(meridian));
            EXPECT_LT(std::abs(meridian), 0.05) << "sample " << sample << " point " << body.point;
            for (const HorizonPlace& h : lines.horizon) {
                double geopos[3] = {-h.longitude, h.latitude, 0};
                double xaz[3];
                swe_azalt(jdUT, SE_EQU2HOR, geopos, 0, 0, place.data(), xaz);
                worstAltitude = std::max(worstAltitude, std::abs(xaz[1]));
                EXPECT_LT(std::abs(xaz[1]), 0.1) << "sample " << sample << " point " << body.point << " k " << h.hourAngle;
                ++horizonPlaces;
            }
        }
        EXPECT_GT(horizonPlaces, 2000);
        std::printf("sample %d: largest meridian difference %.5f deg, largest altitude on the horizon line %.5f deg\n",
                    sample, worstMeridian, worstAltitude);
    }
}

}  // namespace
}  // namespace orvel
