// The galactic points of the Astronomical Data against ERFA: the same directions carried by the IAU
// 2006/2000A precession-nutation (with the frame bias), annual aberration from the Earth's barycentric
// velocity, and the true obliquity of date; the north galactic pole from B1950.0 by ERFA's FK4 to FK5
// conversion, which also removes the E-terms of aberration that the program's plain rotation keeps.
#include <erfa.h>
#include <erfam.h>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/galactic_points.h"
#include "chart/chart_core.h"
#include "chart/sky_tables.h"
#include "support/installed_tables.h"

namespace orvel {
namespace {

using test::tables;


// Apparent ecliptic longitude and latitude of date (degrees) of an ICRS direction at Julian Day jdTT.
Polar erfaApparent(double rightAscension, double declination, double jdTT) {
    double p[3];
    eraS2c(rightAscension * ERFA_DD2R, declination * ERFA_DD2R, p);
    double pvh[2][3], pvb[2][3];
    eraEpv00(jdTT, 0, pvh, pvb);
    double v[3];
    for (int k = 0; k < 3; ++k) v[k] = pvb[1][k] * ERFA_AULT / ERFA_DAYSEC;
    const double v2 = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
    double aberrated[3];
    eraAb(p, v, eraPm(pvh[0]), std::sqrt(1 - v2), aberrated);
    double rnpb[3][3];
    eraPnm06a(jdTT, 0, rnpb);
    double ofDate[3];
    eraRxp(rnpb, aberrated, ofDate);
    double dpsi, deps;
    eraNut06a(jdTT, 0, &dpsi, &deps);
    double toEcliptic[3][3];
    eraIr(toEcliptic);
    eraRx(eraObl06(jdTT, 0) + deps, toEcliptic);
    double ecliptic[3];
    eraRxp(toEcliptic, ofDate, ecliptic);
    double lon, lat;
    eraC2s(ecliptic, &lon, &lat);
    return {normalize(lon * ERFA_DR2D), lat * ERFA_DR2D, 1};
}

ChartRecord sunAt(double julianDayTT) {
    EngineOptions options;
    options.ephemerisTime = true;
    const ChartContext context{EngineContext{tables().ephemeris, tables().points, options}, tables().ayanamsas,
                               TimeSetup{}, BodyRangeOptions{}, HouseRequest{}, 0, {}};
    ChartRecord chart;
    chart.chartJD = julianDayTT - julianDayOffset;
    computeChart(context, chart, {2, 2, false});
    return chart;
}

double arcSeconds(double a, double b) { return std::remainder(a - b, 360.0) * 3600; }

TEST(GalacticPointsReference, ApparentPlacesOfDate) {
    std::mt19937_64 generator(1950);
    std::uniform_real_distribution<double> dates(2415020.5, 2488069.5);  // 1900-2100
    for (int n = 0; n < 20; ++n) {
        const double jd = dates(generator);
        const FixedObjectDate date = fixedObjectDateOf(sunAt(jd));
        for (GalacticPoint point : {GalacticPoint::centre, GalacticPoint::greatAttractor, GalacticPoint::northPole}) {
            const GalacticDirection d = galacticDirection(point);
            double ra = d.rightAscension, dec = d.declination;
            double limit = 0.2;  // arc seconds; found: 0.01" (Galactic Center), 0.09" (Great Attractor)
            if (d.b1950) {
                double r2000, d2000;
                eraFk45z(ra * ERFA_DD2R, dec * ERFA_DD2R, 1950.0, &r2000, &d2000);
                ra = r2000 * ERFA_DR2D;
                dec = d2000 * ERFA_DR2D;
                limit = 1.0;  // the E-terms, up to 0.34"; found: 0.19"
            }
            const Polar expected = erfaApparent(ra, dec, jd);
            const Polar ours = galacticPosition(point, date, tables().ephemeris.time);
            const double cosLatitude = std::cos(expected.latitude * radiansPerDegree);
            EXPECT_LT(std::fabs(arcSeconds(ours.longitude, expected.longitude)) * cosLatitude, limit)
                << static_cast<int>(point) << " JD " << jd;
            EXPECT_LT(std::fabs(ours.latitude - expected.latitude) * 3600, limit) << static_cast<int>(point) << " JD " << jd;
        }
    }
}

}  // namespace
}  // namespace orvel
