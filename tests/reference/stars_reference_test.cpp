// Fixed stars, the local sky and the constellations against independent references: apparent places
// and risings and settings from the Swiss Ephemeris (its star file is the catalogue's source), horizontal
// coordinates and the precession to B1875.0 from ERFA with the published boundary table.
#include <erfa.h>
#include <erfam.h>
#include <swephexp.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include "astro/calendar.h"
#include "astro/constellations.h"
#include "astro/engine.h"
#include "astro/horizon.h"
#include "astro/stars.h"
#include "app/chart_computation.h"
#include "chart/houses.h"
#include "chart/sky_tables.h"
#include "chart/time_setup.h"
#include "support/installed_tables.h"
#include "support/test_data.h"

namespace orvel {
namespace {

using test::tables;

class StarsReference : public ::testing::Test {
protected:
    static void SetUpTestSuite() { swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe")); }
    static void TearDownTestSuite() { swe_close(); }
};

const StarCatalogue& catalogue() {
    static const StarCatalogue loaded = loadStarCatalogue(test::sourceDataDir() + "star_catalogue.txt");
    return loaded;
}

int starNumber(const std::string& designation) {
    for (std::size_t n = 0; n < catalogue().size(); ++n)
        if (catalogue()[n].name.starts_with(designation)) return static_cast<int>(n + 1);
    ADD_FAILURE() << designation << " is not in the catalogue";
    return 1;
}

// A chart at Julian Day `jd` (universal time) with the Sun computed, at a place (longitude east
// positive, as the library takes it).
ChartRecord chartAt(double jd, double eastLongitude = 0, double latitude = 0) {
    const EngineContext engine{tables().ephemeris, tables().points, EngineOptions{}};
    ChartRecord chart;
    chart.chartJD = jd - julianDayOffset;
    computeTimeQuantities(tables().ephemeris, tables().ayanamsas, engine.options, TimeSetup{}, chart);
    chart.observer.longitude = -eastLongitude;
    chart.observer.latitude = latitude;
    storeSiderealTime(chart, siderealTimeAt(chart.chartJD, chart.observer.longitude, chart.nutationLongitude,
                                            chart.frames.meanObliquity));
    computeObserver(chart);
    computeBodies(engine, chart, body::sun, body::sun);
    return chart;
}

double arcSeconds(double a, double b) { return std::remainder(a - b, 360.0) * 3600; }

struct ReferenceStar {
    const char* designation;  // ours
    const char* swiss;        // the library's search name: ",nomenclature"
};

constexpr ReferenceStar referenceStars[] = {
    {"alfCMa", ",alCMa"}, {"alfCar", ",alCar"}, {"alfUMi", ",alUMi"}, {"alfLeo", ",alLeo"},
    {"alfVir", ",alVir"}, {"alfTau", ",alTau"}, {"alfSco", ",alSco"},
};

// Within a tenth of a second of arc from 1900 to 2100 (the catalogue's linear space motion).
TEST_F(StarsReference, ApparentPlacesWithinATenthOfAnArcSecond) {
    double worst = 0;
    for (double jd : {2415020.5, 2451545.0, 2488069.5}) {  // 1900, 2000, 2100
        const ChartRecord chart = chartAt(jd);
        for (const ReferenceStar& s : referenceStars) {
            const StarPlace ours = readStar(catalogue(), starNumber(s.designation), fixedObjectDateOf(chart));
            char name[SE_MAX_STNAME * 2] = {};
            std::snprintf(name, sizeof name, "%s", s.swiss);
            double x[6];
            char error[AS_MAXCH];
            ASSERT_GE(swe_fixstar2_ut(name, jd, SEFLG_SWIEPH | SEFLG_EQUATORIAL, x, error), 0) << error;
            const double dRa = arcSeconds(ours.rightAscension, x[0]) * std::cos(x[1] * ERFA_DD2R);
            const double dDec = (ours.declination - x[1]) * 3600;
            const double difference = std::hypot(dRa, dDec);
            worst = std::max(worst, difference);
            EXPECT_LT(difference, 0.1) << s.designation << " JD " << jd;
        }
    }
    std::printf("worst apparent-place difference: %.2f\"\n", worst);
}

// Stars seen close to the Sun, where its light deflection reaches 1": Regulus 0.47° from the Sun's
// centre on 22 August 2000, Spica 2.05° on 16 October 2000.
TEST_F(StarsReference, StarsBesideTheSunIncludeItsLightDeflection) {
    struct Conjunction {
        const char* designation;
        const char* swiss;
        double jd;
    };
    constexpr Conjunction conjunctions[] = {{"alfLeo", ",alLeo", 2451779.15}, {"alfVir", ",alVir", 2451834.42}};
    for (const Conjunction& c : conjunctions) {
        const ChartRecord chart = chartAt(c.jd);
        const StarPlace ours = readStar(catalogue(), starNumber(c.designation), fixedObjectDateOf(chart));
        char name[SE_MAX_STNAME * 2] = {};
        std::snprintf(name, sizeof name, "%s", c.swiss);
        double x[6];
        char error[AS_MAXCH];
        ASSERT_GE(swe_fixstar2_ut(name, c.jd, SEFLG_SWIEPH | SEFLG_EQUATORIAL, x, error), 0) << error;
        const double difference = std::hypot(arcSeconds(ours.rightAscension, x[0]) * std::cos(x[1] * ERFA_DD2R),
                                             (ours.declination - x[1]) * 3600);
        std::printf("%s beside the Sun: %.3f\"\n", c.designation, difference);
        EXPECT_LT(difference, 0.1) << c.designation;
    }
}

struct RiseSetPlace {
    const char* name;
    double eastLongitude, latitude, jd;
};

// Rising ("ASC.") and setting ("DESC.") of Sirius as sidereal intervals from the chart's moment, turned
// into solar time, against the library's geometric rising and setting of the star's centre.
TEST_F(StarsReference, SiriusRisesAndSetsWithinTenSeconds) {
    constexpr double sidRatio = 1.00273790935;
    constexpr RiseSetPlace places[] = {{"Greenwich", 0, 51.48, 2460385.0},
                                {"Sydney", 151.21, -33.87, 2451545.3},
                                {"Tromso", 18.96, 69.65, 2436935.7}};
    double worst = 0;
    for (const RiseSetPlace& place : places) {
        const ChartRecord chart = chartAt(place.jd, place.eastLongitude, place.latitude);
        const StarPlace sirius = readStar(catalogue(), starNumber("alfCMa"), fixedObjectDateOf(chart));
        const Passages p = passagesOf(sirius.rightAscension,
                                      diurnalArc(chart, sirius.rightAscension, sirius.declination).diurnalSemiArc,
                                      chart.armc);
        ASSERT_FALSE(p.circumpolar) << place.name;
        for (auto [hours, event] : {std::pair{p.rising, SE_CALC_RISE}, std::pair{p.setting, SE_CALC_SET}}) {
            const double expected = place.jd + hours / sidRatio / 24;
            double geo[3] = {place.eastLongitude, place.latitude, 0};
            double found = 0;
            char star[SE_MAX_STNAME * 2] = ",alCMa";
            char error[AS_MAXCH];
            ASSERT_GE(swe_rise_trans(expected - 0.25, 0, star, SEFLG_SWIEPH,
                                     event | SE_BIT_DISC_CENTER | SE_BIT_NO_REFRACTION, geo, 0, 0, &found, error),
                      0)
                << error;
            const double seconds = (found - expected) * 86400;
            worst = std::max(worst, std::fabs(seconds));
            EXPECT_LT(std::fabs(seconds), 10) << place.name << (event == SE_CALC_RISE ? " rising" : " setting");
        }
    }
    std::printf("worst rising/setting difference: %.2f s\n", worst);
}

TEST(HorizonReference, AzimuthAndAltitudeMatchErfa) {
    std::mt19937 generator(11);
    std::uniform_real_distribution<double> angle(0, 360), sine(-1, 1);
    for (int k = 0; k < 1000; ++k) {
        const double armc = angle(generator), ra = angle(generator);
        const double dec = std::asin(sine(generator)) / ERFA_DD2R, latitude = std::asin(sine(generator)) / ERFA_DD2R;
        const HorizontalPosition ours = horizontalPosition(ra, dec, localSky(armc, latitude));
        double az = 0, el = 0;  // azimuth from the north through the east
        eraHd2ae((armc - ra) * ERFA_DD2R, dec * ERFA_DD2R, latitude * ERFA_DD2R, &az, &el);
        EXPECT_NEAR(std::remainder(ours.azimuth - (az / ERFA_DD2R + 180), 360.0) * std::cos(el), 0, 1e-9);
        EXPECT_NEAR(ours.altitude, el / ERFA_DD2R, 1e-9);
    }
}

// The published boundaries (Roman 1987) read here directly from the shared source data.
struct Boundary {
    double lowerRaHours, upperRaHours, lowerDec;
    std::string name;
};

std::vector<Boundary> publishedBoundaries() {
    std::ifstream in(test::sharedDataDir() + "constellations/constellation_data_roman87.dat");
    std::vector<Boundary> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Boundary b;
        fields >> b.lowerRaHours >> b.upperRaHours >> b.lowerDec >> b.name;
        rows.push_back(b);
    }
    return rows;
}

std::string constellationOf1875(const std::vector<Boundary>& rows, double raHours, double dec) {
    for (const Boundary& b : rows)
        if (dec >= b.lowerDec && raHours >= b.lowerRaHours && raHours < b.upperRaHours) return b.name;
    return {};
}

// True equator and equinox of `jd` to the mean equator and equinox of B1875.0 by the IAU 2006/2000A
// precession-nutation.
std::array<double, 2> referredTo1875(double jd, double ra, double dec) {
    double npb[3][3], pmat1875[3][3], p[3], gcrs[3], mean1875[3];
    eraPnm06a(jd, 0, npb);
    double b1875a = 0, b1875b = 0;
    eraEpb2jd(1875.0, &b1875a, &b1875b);
    eraPmat06(b1875a, b1875b, pmat1875);
    eraS2c(ra * ERFA_DD2R, dec * ERFA_DD2R, p);
    eraTrxp(npb, p, gcrs);
    eraRxp(pmat1875, gcrs, mean1875);
    double a = 0, d = 0;
    eraC2s(mean1875, &a, &d);
    return {eraAnp(a) / ERFA_DD2R / 15, d / ERFA_DD2R};
}

// Whether every point 1' away (eight directions) lies in the same constellation.
bool clearOfBoundaries(const std::vector<Boundary>& rows, double raHours, double dec, const std::string& name) {
    constexpr double margin = 1.0 / 60;
    for (int k = 0; k < 8; ++k) {
        const double direction = k * ERFA_DPI / 4;
        const double d = dec + margin * std::sin(direction);
        if (std::fabs(d) > 90) return false;
        const double a = raHours + margin * std::cos(direction) / std::cos(dec * ERFA_DD2R) / 15;
        if (constellationOf1875(rows, std::fmod(a + 24, 24.0), d) != name) return false;
    }
    return true;
}

TEST(ConstellationReference, AgreesWithErfaAndThePublishedBoundaries) {
    const auto ours = loadConstellationBoundaries(test::sourceDataDir() + "constellations.txt");
    const auto rows = publishedBoundaries();
    ASSERT_EQ(rows.size(), 357u);
    std::mt19937 generator(1875);
    std::uniform_real_distribution<double> ra(0, 360), sine(-1, 1), jd(ERFA_DJ00 - 300 * 365.25, ERFA_DJ00 + 300 * 365.25);
    int compared = 0;
    for (int k = 0; k < 2000; ++k) {
        const double t = jd(generator), a = ra(generator), d = std::asin(sine(generator)) / ERFA_DD2R;
        const auto [raHours, dec] = referredTo1875(t, a, d);
        const std::string expected = constellationOf1875(rows, raHours, dec);
        if (!clearOfBoundaries(rows, raHours, dec, expected)) continue;
        ++compared;
        EXPECT_EQ(constellationOf(ours, a, d, t - julianDayOffset), expected) << a << " " << d << " JD " << t;
    }
    EXPECT_GT(compared, 1800);
    std::printf("directions compared: %d of 2000\n", compared);
}

}  // namespace
}  // namespace orvel
