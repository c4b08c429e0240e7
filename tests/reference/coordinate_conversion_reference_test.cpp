// The coordinates conversion between the frames of J2000.0 and of a chart's date against ERFA's IAU
// 2006/2000A precession-nutation (frame bias left out: the program's J2000.0 frames are the dynamical
// ones): equator to equator and ecliptic to ecliptic, both ways, within 0.1" at dates of 1800-2200.
// The mixed conversions, between equator and ecliptic, take the true obliquity of date (or the mean
// obliquity of J2000.0 with "catalog") as their rules say; their departures from ERFA are printed.
#include <erfa.h>
#include <erfam.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <random>

#include "astro/calendar.h"
#include "astro/coordinate_conversion.h"
#include "chart/chart_core.h"
#include "support/installed_tables.h"

namespace orvel {
namespace {

using test::tables;
using Frame = CoordinateFrame;

ChartRecord chartAt(double julianDayUT) {
    const ChartContext context{EngineContext{tables().ephemeris, tables().points, EngineOptions{}},
                               tables().ayanamsas, TimeSetup{}, BodyRangeOptions{}, HouseRequest{}, 0, {}};
    ChartRecord chart;
    chart.chartJD = julianDayUT - julianDayOffset;
    computeChart(context, chart, {0, 0, false});
    return chart;
}

using Vector = std::array<double, 3>;

Vector unit(double longitude, double latitude) {
    Vector v;
    eraS2c(longitude * ERFA_DD2R, latitude * ERFA_DD2R, v.data());
    return v;
}

Vector rotatedX(double angle, Vector v) {
    double r[3][3];
    eraIr(r);
    eraRx(angle, r);
    Vector out;
    eraRxp(r, v.data(), out.data());
    return out;
}

// The four frames of ERFA at Julian Day jdTT, each as a vector of the mean equator of J2000.0.
struct ErfaFrames {
    double precession[3][3], nutation[3][3];
    double epsilon0, trueObliquity;

    explicit ErfaFrames(double jdTT) {
        double bias[3][3], biasPrecession[3][3];
        eraBp06(jdTT, 0, bias, precession, biasPrecession);
        eraNum06a(jdTT, 0, nutation);
        double dpsi, deps;
        eraNut06a(jdTT, 0, &dpsi, &deps);
        epsilon0 = eraObl06(ERFA_DJ00, 0);
        trueObliquity = eraObl06(jdTT, 0) + deps;
    }

    // From a frame to the mean equator of J2000.0.
    Vector toJ2000(Frame f, const Vector& v) const {
        Vector out = v;
        if (f == Frame::eclipticJ2000 || f == Frame::eclipticOfDate)
            out = rotatedX(-(f == Frame::eclipticJ2000 ? epsilon0 : trueObliquity), out);
        if (f == Frame::equatorOfDate || f == Frame::eclipticOfDate) {
            Vector mean;
            eraTrxp(const_cast<double(*)[3]>(nutation), out.data(), mean.data());
            eraTrxp(const_cast<double(*)[3]>(precession), mean.data(), out.data());
        }
        return out;
    }

    Vector fromJ2000(Frame f, const Vector& v) const {
        Vector out = v;
        if (f == Frame::equatorOfDate || f == Frame::eclipticOfDate) {
            Vector mean;
            eraRxp(const_cast<double(*)[3]>(precession), out.data(), mean.data());
            eraRxp(const_cast<double(*)[3]>(nutation), mean.data(), out.data());
        }
        if (f == Frame::eclipticJ2000 || f == Frame::eclipticOfDate)
            out = rotatedX(f == Frame::eclipticJ2000 ? epsilon0 : trueObliquity, out);
        return out;
    }
};

// The separation in arc seconds of our result from ERFA's conversion of the same direction.
double departure(const ErfaFrames& erfa, Frame from, Frame to, double first, double second,
                 const ConvertedPosition& ours) {
    Vector expected = erfa.fromJ2000(to, erfa.toJ2000(from, unit(first, second)));
    Vector got = unit(ours.first, ours.second);
    return eraSepp(expected.data(), got.data()) * ERFA_DR2AS;
}

TEST(CoordinateConversionReference, SameKindOfFrameAgreesWithErfaWithinATenthOfAnArcSecond) {
    const std::pair<Frame, Frame> pairs[] = {{Frame::equatorJ2000, Frame::equatorOfDate},
                                             {Frame::equatorOfDate, Frame::equatorJ2000},
                                             {Frame::eclipticJ2000, Frame::eclipticOfDate},
                                             {Frame::eclipticOfDate, Frame::eclipticJ2000}};
    std::mt19937_64 generator(84);
    std::uniform_real_distribution<double> dates(2378496.5, 2524593.5), longitude(0, 360), latitude(-80, 80);
    double worst = 0;
    for (int n = 0; n < 60; ++n) {
        const ChartRecord chart = chartAt(dates(generator));
        const ErfaFrames erfa(chart.chartJD + julianDayOffset + chart.deltaT);
        for (auto [from, to] : pairs) {
            const double first = longitude(generator), second = latitude(generator);
            const ConvertedPosition ours = convertCoordinates({from, to, first, second, false}, {&chart.frames});
            const double d = departure(erfa, from, to, first, second, ours);
            worst = std::max(worst, d);
            EXPECT_LT(d, 0.1) << "JD " << chart.chartJD + julianDayOffset << " frames " << static_cast<int>(from)
                              << " -> " << static_cast<int>(to);
        }
    }
    std::printf("same kind of frame: largest departure from ERFA %.4f\"\n", worst);
}

// Between equator and ecliptic the conversion takes one obliquity whatever the two epochs: the true
// obliquity of date without "catalog", the mean obliquity of J2000.0 with it. The J2000.0 pair with
// "catalog" is exact; the others depart by what that obliquity is off, which the test bounds.
TEST(CoordinateConversionReference, MixedFramesFollowTheirObliquityRules) {
    struct Case {
        Frame from, to;
        bool catalog;
        double limit;  // arc seconds, over 1800-2200
    };
    const Case cases[] = {{Frame::equatorJ2000, Frame::eclipticJ2000, true, 0.001},
                          {Frame::eclipticJ2000, Frame::equatorJ2000, true, 0.001},
                          {Frame::equatorOfDate, Frame::eclipticOfDate, false, 0.1},
                          {Frame::eclipticOfDate, Frame::equatorOfDate, false, 0.1},
                          {Frame::equatorJ2000, Frame::eclipticJ2000, false, 100},
                          {Frame::equatorJ2000, Frame::eclipticOfDate, false, 12},
                          {Frame::eclipticJ2000, Frame::equatorOfDate, false, 12},
                          {Frame::equatorOfDate, Frame::eclipticJ2000, false, 100}};
    std::mt19937_64 generator(85);
    std::uniform_real_distribution<double> dates(2378496.5, 2524593.5), longitude(0, 360), latitude(-80, 80);
    for (const Case& c : cases) {
        double worst = 0;
        for (int n = 0; n < 40; ++n) {
            const ChartRecord chart = chartAt(dates(generator));
            const ErfaFrames erfa(chart.chartJD + julianDayOffset + chart.deltaT);
            const double first = longitude(generator), second = latitude(generator);
            const ConvertedPosition ours = convertCoordinates({c.from, c.to, first, second, c.catalog}, {&chart.frames});
            worst = std::max(worst, departure(erfa, c.from, c.to, first, second, ours));
        }
        std::printf("frames %d -> %d%s: largest departure from ERFA %.3f\"\n", static_cast<int>(c.from),
                    static_cast<int>(c.to), c.catalog ? " (catalog)" : "", worst);
        EXPECT_LT(worst, c.limit) << static_cast<int>(c.from) << " -> " << static_cast<int>(c.to);
    }
}

}  // namespace
}  // namespace orvel
