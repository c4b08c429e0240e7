// `orvel ephem`: the command-line ephemeris prints one tab-separated line of ten columns per date and
// body, reads negative numbers as values, and refuses bad arguments and missing installation files.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "io/csv.h"
#include "support/command.h"
#include "support/scratch_dir.h"
#include "support/test_data.h"

namespace orvel {
namespace {

test::CommandResult ephem(const std::string& arguments) {
    return test::runCommand(std::string(ORVEL_BINARY) + " ephem --data-dir " + test::sourceDataDir() + " " + arguments);
}

std::vector<std::vector<double>> rows(const std::string& out) {
    std::vector<std::vector<double>> result;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        std::vector<double> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');) fields.push_back(parseNumber(cell).value());
        result.push_back(fields);
    }
    return result;
}

enum Column { jd, point, longitude, latitude, distance, lonSpeed, latSpeed, distSpeed, ra, dec };

TEST(EphemCommand, PrintsTenColumnsForEachDateAndTheDefaultBodies) {
    const test::CommandResult r = ephem("--tt 2451545.0 2460000.5");
    ASSERT_EQ(r.status, 0);
    const auto table = rows(r.out);
    ASSERT_EQ(table.size(), 18u);
    for (std::size_t k = 0; k < table.size(); ++k) {
        ASSERT_EQ(table[k].size(), 10u);
        EXPECT_EQ(table[k][point], 2 + static_cast<int>(k % 9));
        EXPECT_EQ(table[k][jd], k < 9 ? 2451545.0 : 2460000.5);
    }
    // The Sun at J2000.0 (TT): apparent longitude 280.36817, latitude 0.00023, 0.98333 AU, right
    // ascension 281.2776, declination -23.0325 (Swiss Ephemeris).
    EXPECT_NEAR(table[0][longitude], 280.36817, 2e-5);
    EXPECT_NEAR(table[0][latitude], 0.00023, 1e-5);
    EXPECT_NEAR(table[0][distance], 0.983328, 1e-6);
    EXPECT_NEAR(table[0][lonSpeed], 1.0194, 1e-3);
    EXPECT_NEAR(table[0][ra], 281.2776, 1e-3);
    EXPECT_NEAR(table[0][dec], -23.0325, 1e-3);
}

TEST(EphemCommand, OptionsChangeThePositions) {
    const auto apparent = rows(ephem("--tt --bodies 2,5 2451545").out);
    const auto geometric = rows(ephem("--tt --geometric --bodies 2,5 2451545").out);
    const auto helio = rows(ephem("--tt --helio --bodies 2,5 2451545").out);
    const auto ut = rows(ephem("--bodies 2 2451545").out);
    ASSERT_EQ(apparent.size(), 2u);
    ASSERT_EQ(geometric.size(), 2u);
    ASSERT_EQ(helio.size(), 2u);
    EXPECT_EQ(apparent[1][point], 5);
    // Aberration moves the Sun back by about 20.8" in January.
    EXPECT_NEAR((apparent[0][longitude] - geometric[0][longitude]) * 3600, -20.8, 0.2);
    // Heliocentric: point 2 is the Earth, opposite the geometric Sun.
    EXPECT_NEAR(std::remainder(helio[0][longitude] - geometric[0][longitude] - 180, 360), 0, 0.01);
    EXPECT_NEAR(helio[1][distance], 1.39, 0.02);  // Mars from the Sun
    // 64 s of ΔT: the Sun is 2.7" further on in UT than in TT at the same Julian Day.
    ASSERT_EQ(ut.size(), 1u);
    EXPECT_NEAR((ut[0][longitude] - apparent[0][longitude]) * 3600, 1.0194 * 3600 * 63.83 / 86400, 0.05);
}

TEST(EphemCommand, NegativeNumbersAreValues) {
    const auto geocentric = rows(ephem("--bodies 2 2451545").out);
    // Auckland (174.8 E, 36.85 S) at midnight: the Sun is below the horizon, further from the observer.
    const auto topocentric = rows(ephem("--topo -174.8 -36.85 25 --bodies 2 2451545").out);
    ASSERT_EQ(topocentric.size(), 1u);
    const double shift = (topocentric[0][longitude] - geocentric[0][longitude]) * 3600;
    EXPECT_GT(std::fabs(shift), 0.1);
    EXPECT_LT(std::fabs(shift), 8.8);  // the Sun's parallax
    EXPECT_GT(topocentric[0][distance], geocentric[0][distance]);
    EXPECT_EQ(rows(ephem("--tt --bodies 3 -0.5").out).size(), 1u);
}

TEST(EphemCommand, RefusesBadArguments) {
    for (const char* arguments : {"", "--bodies 2", "--bodies 0 2451545", "--bodies x 2451545", "--topo 1 2 2451545",
                                  "--frobnicate 2451545", "abc"})
        EXPECT_EQ(ephem(arguments).status, 2) << arguments;
}

TEST(EphemCommand, MissingInstallationFilesEndWithAnError) {
    test::ScratchDir dir;
    const test::CommandResult r = ephem("--data-dir " + dir.path() + " 2451545");
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.out.empty());
}

TEST(EphemCommand, BodiesWithoutARouteAreLeftOut) {
    const auto table = rows(ephem("--tt --bodies 10,50,3 3000000.5").out);  // Pluto has no table in 3501
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0][point], 3);
}

// Ceres to Vesta and the damocloids (Narcissus, 104, has no orbit) from 10 June 1700 to the end of 2199,
// every 20 years and at both ends; nothing before or after.
TEST(EphemCommand, MainAsteroidsAndDamocloidsFrom1700To2199) {
    std::string dates = "2342133 2524593.4";
    for (double jd = 2342500.5; jd < 2524593.5; jd += 7305) dates += " " + std::to_string(jd);
    const auto table = rows(ephem("--tt --bodies 93,94,95,96,103,104,105,106 " + dates).out);
    EXPECT_EQ(table.size(), 7u * (2 + 25));
    for (const auto& row : table) EXPECT_NE(row[point], 104);
    EXPECT_TRUE(rows(ephem("--tt --bodies 93,94,95,96,103,105,106 2342132 2524593.5 2524900").out).empty());
}

// Arguments outside their range are refused with a message that names the argument and its range;
// huge values never reach the computation.
TEST(EphemCommand, OutOfRangeArgumentsAreNamed) {
    struct Case {
        std::string arguments, message;
    };
    const Case cases[] = {
        {"--bodies 3 -1e300", "JD -1e300 is outside -1.5 .. 4643367.5"},
        {"1e300", "JD 1e300 is outside"},
        {"1e10", "JD 1e10 is outside"},
        {"-1e9", "JD -1e9 is outside"},
        {"--topo 0 91 0 2451545", "LAT 91 is outside -90 .. 90"},
        {"--topo 0 50 1e300 2451545", "HEIGHT_M 1e300 is outside -1000 .. 100000"},
        {"--topo 181 50 0 2451545", "LON 181 is outside -180 .. 180"},
        {"--bodies 99999999999999999999 2451545", "point 99999999999999999999 is not a point number 1 .. 106"},
    };
    for (const auto& c : cases) {
        const test::CommandResult r = test::runCommand(
            std::string(ORVEL_BINARY) + " ephem --data-dir " + test::sourceDataDir() + " " + c.arguments, true);
        EXPECT_EQ(r.status, 2) << c.arguments;
        EXPECT_TRUE(r.out.empty()) << c.arguments;
        EXPECT_NE(r.errors.find(c.message), std::string::npos) << c.arguments << ": " << r.errors;
    }
}

// At the ends of the range and for every point, positions are numbers or are left out and named.
TEST(EphemCommand, NoNanAndPointsWithoutRouteAreNamed) {
    std::string all;
    for (int n = 1; n <= 106; ++n) all += (n > 1 ? "," : "") + std::to_string(n);
    for (const std::string flags : {"", "--helio ", "--topo -174.8 -36.85 25 "}) {
        const test::CommandResult r = test::runCommand(std::string(ORVEL_BINARY) + " ephem --data-dir " +
                                                           test::sourceDataDir() + " " + flags + "--bodies " + all +
                                                           " -1.5 2451545 4643367.5",
                                                       true);
        EXPECT_EQ(r.status, 0) << flags;
        EXPECT_EQ(r.out.find("nan"), std::string::npos) << flags;
        EXPECT_EQ(r.out.find("inf"), std::string::npos) << flags;
        EXPECT_NE(r.errors.find("JD 2451545.000000: no position for point(s) "), std::string::npos) << r.errors;
    }
    const test::CommandResult named = test::runCommand(
        std::string(ORVEL_BINARY) + " ephem --data-dir " + test::sourceDataDir() + " --bodies 97,100,101,102,104 2451545",
        true);
    EXPECT_TRUE(named.out.empty());
    EXPECT_EQ(named.errors, "orvel ephem: JD 2451545.000000: no position for point(s) 97,100,101,102,104\n");
}

}  // namespace
}  // namespace orvel
