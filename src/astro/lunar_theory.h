#pragma once
// The lunar theory: the truncated ELP/MPP02 series around the mean arguments of date, the Moon's
// speed, the mean lunar orbit, the speeds of the true node and apogee, the reduction of an orbit point
// to the ecliptic, the natural apsides and the further lunar points of the reports. Pure functions of
// T (Julian centuries of dynamical time from J2000.0); angles in degrees unless a name says radians.
#include <array>

#include "astro/fundamental_arguments.h"
#include "astro/lunar_tables.h"
#include "astro/vector_units.h"

namespace orvel {

// Mean distance of the lunar solution, 384747.98 km, in AU: the unit of the Moon's state vector.
inline constexpr double lunarDistanceUnit = 0.0025718813968923842;
inline constexpr double kmPerAU = 149597870.691;

// The lunar quantities of date, computed right after the fundamental arguments of the same T.
struct LunarQuantities {
    double moonMeanLongitude = 0;  // W1 + pA, 0..360
    double sunMeanLongitude = 0;   // Λ + 180 + pA, 0..360
    double moonMeanMotion = 0;     // radians per day, with the precession; the Moon's mass factor
};

LunarQuantities lunarQuantitiesOfDate(double T, const FundamentalArguments& arguments);

// Longitude (degrees, mean ecliptic and equinox of date, not reduced to 0..360), latitude (degrees)
// and distance (AU), indexed by lunarCoordinate.
using LunarCoordinates = std::array<double, lunarCoordinateCount>;

// The first `count` coordinates (1..3) of the series at T; the others are left 0. Every term is
// evaluated, on the given vector unit (the scalar unit: term by term, the reference of the others).
LunarCoordinates lunarSeries(double T, int count, const LunarTables& tables, VectorUnit unit = widestVectorUnit());

struct MoonMotion {
    LunarCoordinates position{};
    LunarCoordinates rate{};  // per day
};

// The first `count` coordinates at T and their rates, from the series a ten-thousandth of a day
// later: on a vector unit in the same pass, each term's sine and cosine turned by the change of its
// argument over that step; on the scalar unit by a second evaluation.
MoonMotion moonWithSpeed(double T, int count, const LunarTables& tables, VectorUnit unit = widestVectorUnit());

// The mean lunar orbit of the mean node and apogee.
struct MeanLunarOrbit {
    double eccentricity = 0;
    double semiMajorAxis = 0;  // AU
    double inclination = 0;    // degrees
};

MeanLunarOrbit meanLunarOrbit(double T);

// Mean motions of the node and the apogee, degrees per day.
double meanNodeSpeed(double T);
double meanApogeeSpeed(double T);

// Mean longitude of the lunar apogee of date, 0..360.
double meanApogeeLongitude(double T);

// The time derivative of the periodic terms of rows first..last (1-based) of the rate table, with the
// further long-period terms of the node (first != 23) or of the apogee (first = 23); degrees per day.
inline constexpr int firstApogeeRateRow = nodeRateTermCount + 1;
double apsisRateSum(int first, int last, double T, const LunarTables& tables, VectorUnit unit = widestVectorUnit());

// Longitude on the ecliptic minus argument of latitude u, for a point of an orbit of inclination
// `inclination`: the reduction to the ecliptic.
double reductionToEcliptic(double u, double inclination);

// Kinds of natural apsis: the value added to the lunation count k.
namespace apsisKind {
inline constexpr double perigee = 0;
inline constexpr double apogee = 0.5;
}  // namespace apsisKind

struct ApsisInstant {
    double jde = 0;        // Julian Day, dynamical time
    double longitude = 0;  // the Moon's longitude then, continued across 360 from one instant to the next
};

// The six instants of apogee or perigee around the decimal year, with the Moon's longitude at each.
std::array<ApsisInstant, 6> apsisInstants(double kind, double decimalYear, const LunarTables& tables);

// The natural apsis: the Moon's longitude at the six instants interpolated to the chart's day
// number; 0..360.
double naturalApsis(double kind, double chartJD, double decimalYear, const LunarTables& tables);

// The corrected apogee: the mean apogee of date A' = the Moon's mean longitude of date - its mean
// anomaly l + 180, plus 12.3 degrees sin 2 (the Sun's apparent longitude - A'); 0..360.
double correctedApogee(double moonMeanLongitude, double moonMeanAnomaly, double sunApparentLongitude);

// The White Moon, 0..360.
double whiteMoon(double T);

// The day of the lunation, 1..28, from the chart longitudes of the Moon and the Sun.
int lunarPhaseDay(double moonLongitude, double sunLongitude);

}  // namespace orvel
