// The batch scripts of examples/ run through the program as a user runs them.
#include <gtest/gtest.h>

#include <regex>

#include "support/command.h"
#include "support/session.h"
#include "support/test_data.h"

namespace orvel {
namespace {

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The solar return of 1970 of the first sample chart, with the instant to the second in its heading,
// and the Sun's transits over the radix Sun in 1970.
TEST(ExampleScripts, SolarReturnAndTransits) {
    test::TempDataDir dir;
    const test::CommandResult r = test::runCommand(std::string(ORVEL_BINARY) + " batch --data-dir " + dir.path() + " " +
                                                   test::sourceDataDir() + "../examples/solar_return_and_transits.txt");
    EXPECT_EQ(r.status, 0);
    // The return instant, to the second (the reference tests hold it to the Swiss Ephemeris).
    EXPECT_TRUE(std::regex_search(r.out, std::regex("ORVEL  Tue July 21 1970  UT 2h0[0-9]m[0-9][0-9]s  Lat29n34  "
                                                    "Lon 95w05  SolRETURN")))
        << r.out;
    EXPECT_TRUE(contains(r.out, " transits of Sun over radix Sun   conjunction / opposition")) << r.out;
    EXPECT_TRUE(contains(r.out, "d.  18/01/1970")) << r.out;
    EXPECT_TRUE(contains(r.out, "d.  21/07/1970")) << r.out;
}

}  // namespace
}  // namespace orvel
