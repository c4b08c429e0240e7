#pragma once
// Lunations by the mean-phase method with periodic corrections (J. Meeus, Astronomical Algorithms,
// 2nd ed., 1998, chapters 49 "Phases of the Moon" and 54 "Eclipses"), driven by the mean arguments of
// one chart instead of the method's own polynomials in the lunation number: the mean new moons are
// counted from the chart's mean elongation, and the arguments move on linearly from the chart's.
// The planetary corrections of the method are left out (at most about a minute).
//
// Times are days after the chart's instant (negative before it), so that the chart's day number plus
// the result is the event in the chart's time scale; angles are degrees.
#include "astro/fundamental_arguments.h"

namespace orvel {

namespace phase {
inline constexpr int newMoon = 0, firstQuarter = 1, fullMoon = 2, lastQuarter = 3;
}  // namespace phase

// The mean arguments of the chart (t = 0).
struct LunationArguments {
    double T = 0;                 // Julian centuries of dynamical time from J2000.0
    double elongation = 0;        // D, the Moon's mean elongation
    double sunAnomaly = 0;        // M
    double moonAnomaly = 0;       // M'
    double latitudeArgument = 0;  // F
    double node = 0;              // Ω, the mean longitude of the Moon's node of date
};

LunationArguments lunationArguments(double T, const FundamentalArguments& a);

// The synodic month of date (days) and the Moon's mean elongation rate (degrees a day).
double synodicMonth(double T);
double elongationRate(double T);

// The mean new moon k lunations after the last one at or before the chart: k synodic months less the
// time the mean elongation took from that of the apparent conjunction (-19.8", the Sun's aberration
// less the Moon's light-time) to the chart's.
double meanNewMoon(const LunationArguments& a, int k);

// The instant of a phase (phase::newMoon .. phase::lastQuarter) whose mean instant is t: t plus the
// first 16 periodic terms of the phase's table, and for the quarters the correction W (added for the
// first quarter, subtracted for the last).
double lunationInstant(const LunationArguments& a, int phase, double t);

// Whether the new or full moon of mean instant t lies near enough to a node for an eclipse to be
// looked at: |sin F| <= 0.36.
bool nearNode(const LunationArguments& a, double t);

enum class EclipseKind { None, Total, Annular, Partial, Penumbral };

struct Eclipse {
    EclipseKind kind = EclipseKind::None;
    double gamma = 0;  // least distance of the shadow's axis from the Earth's centre, in Earth radii
    double u = 0;      // radius of the umbral cone in the fundamental plane, in Earth radii
    // Solar: the axis of the shadow misses the Earth (a total or annular eclipse seen only near a pole).
    bool nonCentral = false;
    // Solar: the greatest magnitude (shown for partial and non-central eclipses). Lunar: the umbral
    // magnitude, or for a penumbral eclipse the penumbral one.
    double magnitude = 0;
    double semiDuration = 0;  // lunar umbral eclipses: half the total (or partial) phase, minutes
};

// The eclipse at the new moon (phase::newMoon) or the full moon (phase::fullMoon) whose mean instant
// is t (kind None when there is none; γ and u are given in any case). Solar: central when |γ| <= 0.9972 (total when u < 0, else annular), non-central
// when |γ| < 0.9972 + |u|, partial up to |γ| <= 1.5433 + u. Lunar: umbral magnitude
// (1.0157 - u - |γ|) / 0.545 (total from 1), penumbral magnitude (u + 1.571 - |γ|) / 0.545.
Eclipse eclipseAt(const LunationArguments& a, int phase, double t);

}  // namespace orvel
