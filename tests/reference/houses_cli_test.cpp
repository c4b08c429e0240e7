// `orvel houses`: ARMC and the 28 house table entries on one line, against the Swiss Ephemeris.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <sstream>
#include <vector>

#include "io/csv.h"
#include "support/command.h"
#include "support/test_data.h"

namespace orvel {
namespace {

std::vector<double> houses(const std::string& arguments, int* status = nullptr) {
    auto r = test::runCommand(std::string(ORVEL_BINARY) + " houses --data-dir " + test::sourceDataDir() + " " + arguments);
    if (status) *status = r.status;
    std::vector<double> values;
    std::istringstream cells(r.out);
    for (std::string cell; std::getline(cells, cell, '\t');) values.push_back(parseNumber(cell).value_or(-1));
    return values;
}

double arcsecondsApart(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)) * 3600; }

TEST(HousesCommand, PrintsArmcAndTheTwentyEightEntries) {
    // Sydney (east, south: negative values), Koch.
    double jdUT = 2451802.875, lon = -151.0634, lat = -33.8474;
    std::ostringstream args;
    args.precision(10);
    args << "--system 7 " << jdUT << " " << lon << " " << lat;
    auto v = houses(args.str());
    ASSERT_EQ(v.size(), 29u);
    double cusps[13], angles[10];
    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
    swe_houses(jdUT, lat, -lon, 'K', cusps, angles);
    swe_close();
    EXPECT_LT(arcsecondsApart(v[0], angles[2]), 0.05);  // ARMC
    for (int house = 1; house <= 12; ++house) {
        int entry = house >= 10 ? house - 9 : house + 3;  // X, XI, XII, I, II, III, IV..IX
        EXPECT_LT(arcsecondsApart(v[static_cast<std::size_t>(entry)], cusps[house]), 0.5) << "house " << house;
    }
    EXPECT_LT(arcsecondsApart(v[13], angles[0]), 0.5);  // Ascendant
    EXPECT_LT(arcsecondsApart(v[14], angles[1]), 0.5);  // Midheaven
    EXPECT_LT(arcsecondsApart(v[15], angles[3]), 0.5);  // Vertex
}

TEST(HousesCommand, RefusesBadArguments) {
    struct Case {
        std::string arguments, message;
    };
    const Case cases[] = {
        {"--system 16 2451545 0 51", "N 16 is not a house system 1 .. 15"},
        {"--system 1 2451545 0 90", "LAT 90 is outside"},
        {"--system 1 1e307 95.09 29.5", "JD 1e307 is outside -1.5 .. 4643367.5"},
        {"--system 1 -1e301 95.09 29.5", "JD -1e301 is outside"},
        {"--system 1 2451545 181 29.5", "LON 181 is outside -180 .. 180"},
        {"--system 1 2451545 -181 29.5", "LON -181 is outside"},
        {"--system 1 2451545 360 29.5", "LON 360 is outside"},
        {"--system 1 2451545 1e300 29.5", "LON 1e300 is outside"},
        {"--system 99999999999999999999 2451545 0 51", "N 99999999999999999999 is not a house system"},
        {"--system 1 2451545 0", "JD LON LAT expected, 2 value(s) given"},
    };
    for (const auto& c : cases) {
        const test::CommandResult r = test::runCommand(
            std::string(ORVEL_BINARY) + " houses --data-dir " + test::sourceDataDir() + " " + c.arguments, true);
        EXPECT_EQ(r.status, 2) << c.arguments;
        EXPECT_TRUE(r.out.empty()) << c.arguments;
        EXPECT_NE(r.errors.find(c.message), std::string::npos) << c.arguments << ": " << r.errors;
    }
}

// Every system at the ends of the range and at polar latitudes gives numbers; the polar message
// names the system.
TEST(HousesCommand, NoNanAndThePolarMessageNamesTheSystem) {
    for (int system = 1; system <= 15; ++system) {
        for (const std::string place : {"-1.5 180 -89.9", "4643367.5 -180 89.9", "2440423.345602 0 80", "2451545 0 0"}) {
            const test::CommandResult r =
                test::runCommand(std::string(ORVEL_BINARY) + " houses --data-dir " + test::sourceDataDir() +
                                     " --system " + std::to_string(system) + " " + place,
                                 true);
            EXPECT_EQ(r.status, 0) << system << " " << place;
            EXPECT_EQ(r.out.find("nan"), std::string::npos) << system << " " << place;
            EXPECT_EQ(r.errors.find("The  system"), std::string::npos) << r.errors;
        }
    }
    const test::CommandResult koch = test::runCommand(
        std::string(ORVEL_BINARY) + " houses --data-dir " + test::sourceDataDir() + " --system 7 2440423.345602 0 80", true);
    EXPECT_NE(koch.errors.find("The Koch (GOH) system cannot be used"), std::string::npos) << koch.errors;
}

}  // namespace
}  // namespace orvel
