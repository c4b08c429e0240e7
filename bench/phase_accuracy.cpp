// The phase data of the chart computation (elongation, phase angle, illuminated fraction, visual
// magnitude) against swe_pheno of the Swiss Ephemeris, in dynamical time: the largest differences by
// body over random dates of 1900-2100. Venus's magnitude is compared below a phase angle of 170
// degrees only; the magnitudes of the Moon, Mercury, Uranus, Neptune and Pluto are printed for
// information (the two photometric models differ there by design).
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "bench_data.h"
#include "astro/calendar.h"
#include "astro/engine.h"
#include "chart/chart_core.h"

namespace {

using namespace orvel;

struct Worst {
    double elongation = 0, phaseAngle = 0, illuminated = 0, magnitude = 0;
};

ChartRecord chartAt(double julianDayUT) {
    const bench::Data& d = bench::data();
    const ChartContext context{EngineContext{d.tables, d.points, EngineOptions{}}, d.ayanamsas, TimeSetup{},
                               BodyRangeOptions{}, HouseRequest{}, 0, {}};
    ChartRecord chart;
    chart.chartKind = 1;
    chart.chartJD = julianDayUT - julianDayOffset;
    computeChart(context, chart, {2, 10, false});
    return chart;
}

}  // namespace

int main(int argc, char** argv) {
    const int dates = argc > 1 ? std::atoi(argv[1]) : 500;
    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
    constexpr int swissBody[11] = {0, SE_MOON, SE_SUN, SE_MERCURY, SE_VENUS, SE_MARS, SE_JUPITER, SE_SATURN, SE_URANUS,
                                   SE_NEPTUNE, SE_PLUTO};
    Worst worst[11];
    std::mt19937_64 generator(2024);  // the first 20 dates are those of tests/reference/phase_reference_test
    std::uniform_real_distribution<double> jd(2415020.5, 2488069.5);
    for (int n = 0; n < dates; ++n) {
        const double date = jd(generator);
        const ChartRecord chart = chartAt(date);
        for (int b = 1; b <= 10; ++b) {
            if (b == body::sun) continue;
            double attr[20] = {};
            char error[AS_MAXCH];
            if (swe_pheno(date + chart.deltaT, swissBody[b], SEFLG_SWIEPH, attr, error) < 0) {
                std::fprintf(stderr, "%s\n", error);
                return 1;
            }
            const auto& ours = chart.phaseData[static_cast<std::size_t>(b)];
            Worst& w = worst[b];
            w.elongation = std::max(w.elongation, std::fabs(ours[phaseCol::elongation] - attr[2]));
            w.phaseAngle = std::max(w.phaseAngle, std::fabs(ours[phaseCol::phaseAngle] - attr[0]));
            w.illuminated = std::max(w.illuminated, std::fabs(ours[phaseCol::illuminated] - attr[1]));
            if (b != body::venus || attr[0] < 170)
                w.magnitude = std::max(w.magnitude, std::fabs(ours[phaseCol::magnitude] - attr[4]));
        }
    }
    std::printf("%d dates 1900-2100, largest differences from swe_pheno\n", dates);
    std::printf("%-9s %12s %12s %12s %10s\n", "body", "elong (deg)", "phase (deg)", "fraction", "V (mag)");
    const char* names[11] = {"", "Moon", "Sun", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"};
    for (int b = 1; b <= 10; ++b) {
        if (b == body::sun) continue;
        const Worst& w = worst[b];
        std::printf("%-9s %12.5f %12.5f %12.6f %10.3f\n", names[b], w.elongation, w.phaseAngle, w.illuminated, w.magnitude);
    }
    swe_close();
    return 0;
}
