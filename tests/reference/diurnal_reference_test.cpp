// The speculum's house positions (Placidus, Regiomontanus, Campanus, Koch, Alchabitius, Topocentric),
// the parans' passages and the solar-arc key of the primary directions against the Swiss Ephemeris:
// swe_house_pos from the chart's own sidereal time, true obliquity, longitude and latitude;
// swe_rise_trans for the geometric risings, culminations and settings of the bodies' centres; the
// days after birth in which the Sun's apparent longitude or right ascension moves by an arc.
#include <swephexp.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <algorithm>
#include <iterator>
#include <vector>

#include "app/builtin_tables.h"
#include "astro/calendar.h"
#include "astro/horizon.h"
#include "chart/chart_core.h"
#include "chart/parans.h"
#include "chart/primary_directions.h"
#include "chart/speculum.h"
#include "support/installed_tables.h"

namespace orvel {
namespace {

using test::tables;

class SwissReference : public ::testing::Test {
protected:
    static void SetUpTestSuite() { swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe")); }
    static void TearDownTestSuite() { swe_close(); }
};

// A chart of the Sun to Pluto with its houses in `system`, at Julian Day `jd` (universal time) and a
// place (longitude west positive, as the program keeps it).
ChartRecord chartAt(double jd, double westLongitude, double latitude, int system) {
    HouseRequest houses;
    houses.system = system;
    const ChartContext context{{tables().ephemeris, tables().points, EngineOptions{}}, tables().ayanamsas, TimeSetup{},
                               BodyRangeOptions{}, houses, 0, {}};
    ChartRecord chart;
    chart.chartKind = 1;
    chart.chartJD = jd - julianDayOffset;
    chart.observer.longitude = westLongitude;
    chart.observer.latitude = latitude;
    computeChart(context, chart, ChartRequest{2, 10, true});
    return chart;
}

struct SystemLetter {
    int system;
    char letter;
};

double difference(double a, double b) { return std::remainder(a - b, 360.0); }

TEST_F(SwissReference, MundanePositionsAgreeWithTheLibrarysHousePositions) {
    constexpr SystemLetter systems[] = {{house::placidus, 'P'}, {house::regiomontanus, 'R'}, {house::campanus, 'C'},
                                        {house::koch, 'K'}, {house::alchabitius, 'B'}, {house::topocentric, 'T'}};
    std::mt19937 generator(64);
    std::uniform_real_distribution<double> day(2415020.5, 2488069.5), longitude(-180, 180), latitude(-60, 60);
    int compared = 0, skipped = 0;
    double worst[std::size(systems)] = {};
    for (int k = 0; k < 20; ++k) {
        const double jd = day(generator), west = longitude(generator), lat = k == 0 ? 60 : (k == 1 ? -60 : latitude(generator));
        for (std::size_t s = 0; s < std::size(systems); ++s) {
            const ChartRecord chart = chartAt(jd, west, lat, systems[s].system);
            for (int point = 1; point <= 10; ++point) {
                const auto& row = chart.positions[static_cast<std::size_t>(point)];
                const double ours =
                    mundanePosition(chart, systems[s].system, row[col::rightAscension], row[col::declination]);
                double body[2] = {row[col::longitude], row[col::latitude]};
                char error[AS_MAXCH] = {};
                const double position = swe_house_pos(chart.armc, lat, chart.obliquity, systems[s].letter, body, error);
                if (systems[s].system == house::koch && position == 0) {
                    ++skipped;
                    continue;
                }
                const double expected = (position - 1) * 30;
                worst[s] = std::max(worst[s], std::abs(difference(ours, expected)));
                EXPECT_NEAR(difference(ours, expected), 0, 0.01)
                    << systems[s].letter << " JD " << jd << " latitude " << lat << " point " << point;
                ++compared;
            }
        }
    }
    std::printf("house positions compared: %d (Koch skipped %d); worst P %.2e R %.2e C %.2e K %.2e B %.2e T %.2e degrees\n",
                compared, skipped, worst[0], worst[1], worst[2], worst[3], worst[4], worst[5]);
}

struct Place {
    double jd, eastLongitude, latitude;
};

// The parans' passages of a body (its place held at the chart's instant) as universal time: the
// sidereal interval from the chart's sidereal time turned into solar time. Held fixed for up to twelve
// hours, Saturn's place moves enough to shift its passages by 12 to 14 s at 55° and 62° of latitude
// (measured below); up to 52° the slow bodies stay within 10 s.
TEST_F(SwissReference, PassagesOfSaturnToPlutoAgreeWithTheLibrarysRisingsAndTransits) {
    constexpr Place places[] = {{2451545.0, 0, 51.48},     {2440423.35, -95.09, 29.56}, {2455197.9, 151.21, -33.87},
                                {2436935.7, 18.96, 62.5},  {2460000.2, -70.6, -54.8},   {2425000.6, 37.6, 0.3},
                                {2470000.45, 139.7, 35.7}, {2444000.1, -122.4, 47.6}};
    struct Passage {
        char letter;
        int event;
    };
    constexpr Passage passages[] = {{'a', SE_CALC_RISE}, {'m', SE_CALC_MTRANSIT}, {'d', SE_CALC_SET}, {'i', SE_CALC_ITRANSIT}};
    constexpr int swissBody[] = {0, SE_MOON, SE_SUN, SE_MERCURY, SE_VENUS, SE_MARS, SE_JUPITER, SE_SATURN, SE_URANUS,
                                 SE_NEPTUNE, SE_PLUTO};
    constexpr int saturn = 7;
    constexpr double comparedLatitude = 52;
    double worstSlow = 0, worstHigh = 0, worstFast = 0, worstMoon = 0;
    for (const Place& place : places) {
        const ChartRecord chart = chartAt(place.jd, -place.eastLongitude, place.latitude, house::placidus);
        std::vector<ParanPoint> points;
        for (int point = 1; point <= 10; ++point) {
            const auto& row = chart.positions[static_cast<std::size_t>(point)];
            points.push_back({"", row[col::rightAscension],
                              diurnalArc(chart, row[col::rightAscension], row[col::declination]).diurnalSemiArc});
        }
        for (const ParanEvent& e : paranEvents(points)) {
            const int point = e.point + 1;
            const Passage* passage = std::find_if(std::begin(passages), std::end(passages),
                                                  [&](const Passage& p) { return p.letter == e.letter; });
            const double expected = place.jd + angleTime(e.angle, chart.armc) / chart.sidRatio / 24;
            double geo[3] = {place.eastLongitude, place.latitude, 0};
            double found = 0;
            char error[AS_MAXCH] = {};
            const int flags = passage->event | SE_BIT_DISC_CENTER | SE_BIT_NO_REFRACTION;
            ASSERT_GE(swe_rise_trans(expected - 0.5, swissBody[point], nullptr, SEFLG_SWIEPH, flags, geo, 0, 0, &found,
                                     error),
                      0)
                << error;
            const double seconds = std::abs(found - expected) * 86400;
            if (point >= saturn && std::abs(place.latitude) > comparedLatitude) {
                worstHigh = std::max(worstHigh, seconds);
            } else if (point >= saturn) {
                worstSlow = std::max(worstSlow, seconds);
                EXPECT_LT(seconds, 10) << "point " << point << " " << e.letter << " JD " << place.jd;
            } else if (point == 1) {
                worstMoon = std::max(worstMoon, seconds);
            } else {
                worstFast = std::max(worstFast, seconds);
            }
        }
    }
    std::printf("passages against the library: Saturn to Pluto worst %.1f s (%.1f s beyond 52 degrees); "
                "Sun to Jupiter %.1f s; Moon %.0f s\n",
                worstSlow, worstHigh, worstFast, worstMoon);
}

// The day after `jd` on which the Sun's apparent longitude (or right ascension) has moved on by `arc`.
double daysForSunArc(double jd, double arc, bool rightAscension) {
    auto coordinate = [&](double t) {
        double x[6];
        char error[AS_MAXCH] = {};
        swe_calc_ut(t, SE_SUN, SEFLG_SWIEPH | (rightAscension ? SEFLG_EQUATORIAL : 0), x, error);
        return x[0];
    };
    const double start = coordinate(jd);
    double low = 0, high = arc / 0.9 + 10;
    for (int k = 0; k < 60; ++k) {
        const double middle = (low + high) / 2;
        const double moved = std::fmod(coordinate(jd + middle) - start + 720, 360.0);
        (moved < arc ? low : high) = middle;
    }
    return (low + high) / 2;
}

// One day of the Sun's motion counts one year: the key "SOLAR ARC IN R.A." gives the days after birth
// in which the Sun's right ascension has moved by the arc.
TEST_F(SwissReference, SolarArcInRightAscensionFollowsTheSun) {
    double worst = 0;
    for (double jd : {2415385.3, 2433000.8, 2440423.35, 2451545.0, 2455000.6, 2466000.1}) {
        const ChartRecord radix = chartAt(jd, 0, 45, house::placidus);
        const ArcKey key{DirectionKey::solarArcRightAscension, &radix, false};
        for (double arc : {0.5, 12.25, 30.5, 61.0, 99.0}) {
            const double difference = yearsOfArc(key, arc) - daysForSunArc(jd, arc, true);
            worst = std::max(worst, std::abs(difference));
            EXPECT_NEAR(difference, 0, 0.02) << "JD " << jd << " arc " << arc;
        }
    }
    std::printf("solar arc in right ascension, years against the Sun's days: worst %.4f\n", worst);
}

}  // namespace
}  // namespace orvel
