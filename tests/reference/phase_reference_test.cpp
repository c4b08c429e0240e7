// The phase and magnitude that the chart computation gives each body, against swe_pheno of the Swiss
// Ephemeris at 20 dates of 1900-2100 (in dynamical time, so that the two ΔT models stay out):
// elongation, phase angle and, where the two photometric models can be compared, the visual
// magnitude. bench/phase_accuracy prints the differences.
#include <swephexp.h>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "astro/calendar.h"
#include "astro/engine.h"
#include "chart/chart_core.h"
#include "support/installed_tables.h"

namespace orvel {
namespace {

using test::tables;

class PhaseReference : public ::testing::Test {
protected:
    static void SetUpTestSuite() { swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe")); }
    static void TearDownTestSuite() { swe_close(); }
};

ChartRecord chartAt(double julianDayUT) {
    const ChartContext context{EngineContext{tables().ephemeris, tables().points, EngineOptions{}},
                               tables().ayanamsas, TimeSetup{}, BodyRangeOptions{}, HouseRequest{}, 0, {}};
    ChartRecord chart;
    chart.chartKind = 1;
    chart.chartJD = julianDayUT - julianDayOffset;
    computeChart(context, chart, {2, 10, false});
    return chart;
}

struct Limits {
    int point, swissNumber;
    double phaseAngle;  // degrees
    double magnitude;   // 0: the models are not compared
};

// Mercury and Mars: our phase angle takes the heliocentric distance at the instant, the library at
// the light-time epoch; their r changes fastest. Magnitudes: the library's models (Mallama and Hilton
// 2018) differ from ours; compared for Venus, Mars, Jupiter and Saturn.
constexpr Limits bodies[] = {{body::moon, SE_MOON, 0.02, 0},     {body::mercury, SE_MERCURY, 0.25, 0},
                             {body::venus, SE_VENUS, 0.02, 0.3}, {body::mars, SE_MARS, 0.25, 0.3},
                             {body::jupiter, SE_JUPITER, 0.02, 0.3}, {body::saturn, SE_SATURN, 0.02, 0.3},
                             {body::uranus, SE_URANUS, 0.02, 0},  {body::neptune, SE_NEPTUNE, 0.02, 0},
                             {body::pluto, SE_PLUTO, 0.02, 0}};

constexpr double venusPhaseLimit = 170;  // near inferior conjunction the models part

TEST_F(PhaseReference, ElongationPhaseAngleAndMagnitude) {
    std::mt19937_64 generator(2024);
    std::uniform_real_distribution<double> dates(2415020.5, 2488069.5);  // 1900-2100
    for (int n = 0; n < 20; ++n) {
        const double jd = dates(generator);
        const ChartRecord chart = chartAt(jd);
        for (const Limits& b : bodies) {
            double attr[20] = {};
            char error[AS_MAXCH];
            ASSERT_GE(swe_pheno(jd + chart.deltaT, b.swissNumber, SEFLG_SWIEPH, attr, error), 0) << error;
            const auto& ours = chart.phaseData[static_cast<std::size_t>(b.point)];
            EXPECT_NEAR(ours[phaseCol::elongation], attr[2], 0.01) << b.point << " JD " << jd;
            if (b.point != body::moon) {  // the Moon's phase angle depends on the lunar distance
                EXPECT_NEAR(ours[phaseCol::phaseAngle], attr[0], b.phaseAngle) << b.point << " JD " << jd;
            }
            EXPECT_NEAR(ours[phaseCol::illuminated], attr[1], b.point == body::moon ? 0.005 : 0.01)
                << b.point << " JD " << jd;
            const bool comparable = b.magnitude > 0 && !(b.point == body::venus && attr[0] >= venusPhaseLimit);
            if (comparable) {
                EXPECT_NEAR(ours[phaseCol::magnitude], attr[4], b.magnitude) << b.point << " JD " << jd;
            }
        }
    }
}

}  // namespace
}  // namespace orvel
