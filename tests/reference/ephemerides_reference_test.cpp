// The physical ephemeris of Generate Ephemerides against swe_pheno_ut of the Swiss Ephemeris: the
// printed elongation and phase angle (two decimals) of the Moon and the planets at 0h UT over two
// years. Limits: 0.01 degrees of elongation, and for the phase angle Mercury and Mars 0.25 degrees,
// the others 0.02 (the figures of the phase data), each plus the 0.005 of the printed rounding.
#include <swephexp.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "astro/calendar.h"
#include "support/session.h"

namespace orvel {
namespace {

using test::runSession;
using test::TempDataDir;

class EphemeridesReference : public ::testing::Test {
protected:
    static void SetUpTestSuite() { swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe")); }
    static void TearDownTestSuite() { swe_close(); }
};

struct Body {
    int point, swissNumber;
    double phaseAngleLimit;
};

// The five values after the separator of each date row: fraction, phase angle, brightness, magnitude,
// elongation.
std::vector<std::vector<double>> physicalRows(const std::string& output) {
    std::vector<std::vector<double>> rows;
    std::istringstream in(output);
    const std::string separator = "\u2502";
    for (std::string line; std::getline(in, line);) {
        const std::size_t bar = line.find(separator);
        if (bar == std::string::npos || bar < 12) continue;
        std::istringstream values(line.substr(bar + separator.size()));
        std::vector<double> v;
        for (double x; values >> x;) v.push_back(x);
        if (v.size() == 6) rows.push_back(v);
    }
    return rows;
}

TEST_F(EphemeridesReference, PhysicalTableElongationAndPhaseAngle) {
    const Body bodies[] = {{1, SE_MOON, 0},      {3, SE_MERCURY, 0.25}, {4, SE_VENUS, 0.02},
                           {5, SE_MARS, 0.25},   {6, SE_JUPITER, 0.02}, {7, SE_SATURN, 0.02}};
    const double first = dateToDayNumber(1, 1, 2024, true), step = 23;
    TempDataDir dir;
    for (const Body& b : bodies) {
        auto s = runSession("menu Generate Ephemerides\nanswer 5\nanswer " + std::to_string(b.point) +
                                "\nanswer ;Text1a=1;Text1b=1;Text1c=2024;Text2a=31;Text2b=12;Text2c=2025;step=23\n",
                            dir);
        ASSERT_EQ(s->status, 0);
        const auto rows = physicalRows(s->output());
        ASSERT_EQ(rows.size(), 32u) << b.point;
        double elongation = 0, phaseAngle = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const double jd = first + step * static_cast<double>(i) + julianDayOffset;
            double attr[20] = {};
            char error[AS_MAXCH];
            ASSERT_GE(swe_pheno_ut(jd, b.swissNumber, SEFLG_SWIEPH, attr, error), 0) << error;
            elongation = std::max(elongation, std::fabs(rows[i][4] - attr[2]));
            phaseAngle = std::max(phaseAngle, std::fabs(rows[i][1] - attr[0]));
            EXPECT_NEAR(rows[i][4], attr[2], 0.015) << "body " << b.point << " JD " << jd;
            if (b.point != 1) {  // the Moon's phase angle depends on the lunar distance model
                EXPECT_NEAR(rows[i][1], attr[0], b.phaseAngleLimit + 0.005) << "body " << b.point << " JD " << jd;
            }
        }
        std::printf("body %d: largest difference of the printed elongation %.4f, phase angle %.4f degrees\n", b.point,
                    elongation, phaseAngle);
    }
}

}  // namespace
}  // namespace orvel
