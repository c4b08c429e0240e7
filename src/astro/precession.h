#pragma once
// Precession, nutation and the frames of date: the obliquity of the ecliptic, the IAU 2000B nutation,
// the precession from J2000.0 to the date as rotation matrices (IAU 2006 from 1800 to 2200, joined
// smoothly to the long-term model of Vondrák et al. 2011 by 1500 and 2500), the general precession
// between any two epochs for coordinates and orbital elements, and the fixed rotations.
#include <array>

#include "astro/frames.h"
#include "astro/fundamental_arguments.h"
#include "astro/kepler.h"
#include "astro/time_tables.h"
#include "astro/vector_units.h"

namespace orvel {

inline constexpr double j2000Obliquity = 84381.406;  // mean obliquity of J2000.0, arc seconds

struct Nutation {
    double longitude = 0;  // Δψ, degrees
    double obliquity = 0;  // Δε, degrees
};

// The luni-solar nutation series summed at the Delaunay arguments l, l′, F, D and the node Ω
// (degrees) and T (Julian centuries of dynamical time). No constant for the planetary terms.
Nutation nutationSeries(double l, double lPrime, double F, double D, double node, double T,
                        const std::array<NutationTerm, nutationTermCount>& terms);

// The same series on a vector unit, from the arranged nutation of the tables; the scalar unit sums
// the terms one by one (nutationSeries).
Nutation nutationOfDate(const FundamentalArguments& arguments, double T, const TimeTables& tables,
                        VectorUnit unit = widestVectorUnit());

// Mean obliquity of date in arc seconds by the IAU 2006 polynomial, τ in Julian millennia of
// dynamical time from J2000.0. The frames of date join it to the long-term obliquity far from J2000.0.
double meanObliquityArcseconds(double tau);

// The precession of the ecliptic between two epochs, radians.
struct PrecessionAngles {
    double longitude = 0;    // pA, general precession in longitude
    double inclination = 0;  // πA, inclination of the later ecliptic on the earlier one
    double node = 0;         // ΠA, longitude of the node of the later ecliptic on the earlier one
    double rate = 0;         // rate of general precession at the first epoch, degrees per Julian century
};

// From day number t0 to day number t1, both dynamical time: the IAU 2006 expansion between any two
// epochs. Its general precession in longitude stays within 1.1" of the long-term model's own (Table
// 3 of Vondrák et al.) back to -3000; the frames of date, beyond 1500 and 2500, follow the long-term
// poles instead, whose turning of the ecliptic departs from both by up to 12" at -3000.
PrecessionAngles precessionAngles(double t0, double t1);

// The per-chart frame quantities.
struct FrameQuantities {
    Nutation nutation;
    double meanObliquity = 0;  // ε̄, degrees
    double obliquity = 0;      // true obliquity ε = ε̄ + Δε, degrees
    ObliquityTable obliquities{};
    PrecessionAngles precession;                    // J2000.0 to the date (`rate` is not set)
    Matrix3 eclipticPrecession = identityMatrix;    // mean ecliptic and equinox J2000.0 -> of date
    Matrix3 equatorialPrecession = identityMatrix;  // mean equator and equinox J2000.0 -> of date
    Matrix3 nutationMatrix = identityMatrix;        // mean equator and equinox of date -> true

    // How the frames of date turn, per day: a direction fixed in space whose coordinates are x has
    // coordinates changing at M x for the motion matrix M of the frame. The daily motions of the
    // apparent place add this to the bodies' own motion.
    Matrix3 eclipticMotion{};  // the mean ecliptic and equinox of date
    Matrix3 equatorMotion{};   // the true equator and equinox of date
    double nutationRate = 0;   // of Δψ, degrees per day
};

// Nutation (zero with the SIDEREAL option), obliquities and precession matrices for T (Julian
// centuries of dynamical time) with the fundamental arguments of that T.
FrameQuantities computeFrameQuantities(double T, const FundamentalArguments& arguments, bool sidereal,
                                       const TimeTables& tables);

// The step of the PRECESSED option: when positions are precessed to the radix's day number, the
// nutation of the current chart is removed and the radix's applied.
struct RadixNutationStep {
    bool precessed = false;
    double radixJD = 0;
    Matrix3 nutationMatrix = identityMatrix;  // of the current chart
    Matrix3 radixNutation = identityMatrix;   // kept when the radix was listed
};

// Precesses a right ascension and declination (degrees) from day number t0 to day number t1.
Equatorial precessEquatorial(double t1, double t0, double rightAscension, double declination,
                             const RadixNutationStep& step = {});

inline constexpr int toJ2000 = 4;    // precessElements: the chart's date -> J2000.0
inline constexpr int fromJ2000 = 8;  // precessElements: J2000.0 -> the chart's date

// Ecliptic orbital elements referred from the equinox of day number `chartJD` to J2000.0 (direction
// 4) or from J2000.0 to it (direction 8). Semi-major axis and eccentricity are unchanged.
ElementRecord precessElements(int direction, const ElementRecord& elements, double chartJD);

// The same with the precession angles of the direction given (precessionAngles(j2000, chartJD) from
// J2000.0 to the date): the chart computes them once for all its bodies.
ElementRecord precessElements(const PrecessionAngles& angles, const ElementRecord& elements);

// Applies a rotation to v. plane 1: ecliptic, 2: equatorial. kind 8 or 6: J2000.0 -> date;
// 4 or 2: date -> J2000.0; 3: B1950.0 -> J2000.0; 7: J2000.0 -> B1950.0; any other kind: unchanged.
Vec3 rotateFrame(int kind, int plane, const Vec3& v, const FrameQuantities& date, const TimeTables& tables);

}  // namespace orvel
