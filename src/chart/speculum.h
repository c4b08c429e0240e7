#pragma once
// The diurnal quantities of a chart's points (the speculum): meridian distance, distance to the
// horizon, proportional distance, semi-arcs, mundane position and hour angle; the Placidian pole and
// ascensional difference; the house position of a point in any of the systems that have one, and the
// ecliptic point of the same house position (the mundane longitude).
//
// Everything reads the chart's sidereal time `armc`, the latitude kept for houses, the true obliquity
// and, for the systems that need them, `houseCusps`. Angles in degrees.
//
// The mundane measure: a longitude-like angle 0..360 with the Ascendant (cusp I) at 0, the lower
// meridian (cusp IV) at 90, the Descendant (cusp VII) at 180 and the upper meridian (cusp X) at 270;
// the house position of cusp n is 30 (n - 1).
#include <vector>

#include "astro/chart_record.h"

namespace orvel {

// One row of the speculum: the point on its diurnal circle.
struct SpeculumRow {
    // Distance from the upper meridian (hour angle folded to 0..180), or from the lower meridian for a
    // point below the horizon (180 less that).
    double meridianDistance = 0;
    double horizonDistance = 0;       // |semiArc - meridianDistance|; 360 for a circumpolar point
    double proportionalDistance = 0;  // meridianDistance × 90 / semiArc
    double diurnalSemiArc = 0;        // 180 always above the horizon, 0 never above it
    double mundanePosition = 0;       // Placidus: 270 -/+ proportional distance above, 90 +/- below
    double hourAngle = 0;             // 0..360, westward from the upper meridian
    double semiArc = 0;               // of the half the point is in: 180 for a circumpolar point
    bool below = false;               // below the horizon
    double horizonArc = 0;            // hour angle travelled since its last rising, or setting when below
};

inline constexpr double circumpolarSemiArc = 180;

inline bool circumpolar(const SpeculumRow& row) { return row.semiArc >= circumpolarSemiArc; }

// A row for a right ascension and declination. A declination of exactly 0 makes the first argument an
// ecliptic longitude, whose ecliptic point is taken (as `diurnalArc` does).
SpeculumRow speculumRow(const ChartRecord& chart, double rightAscension, double declination);

// The points of the speculum table: 1 to 10, or 1 to 45 when the chart's body count is above 10.
inline constexpr int speculumPointCount(int bodyCount) { return bodyCount > 10 ? 45 : 10; }

// The Placidian pole of a point and its ascensional difference under that pole: both 0 for a
// circumpolar point.
struct PlacidianPole {
    double ascensionalDifference = 0;  // negative east of the meridian for t tan δ > 0
    double pole = 0;
};
PlacidianPole placidianPole(const ChartRecord& chart, const SpeculumRow& row, double declination);

// The house position of a right ascension and declination in house system `system` (house::...) in
// the mundane measure: Placidus, Campanus, Regiomontanus, Alchabitius, Koch, Topocentric, Meridian
// and Horizontal; 0 for every other system, and for Koch for a point that never rises or sets.
double mundanePosition(const ChartRecord& chart, int system, double rightAscension, double declination);

// Whether a system has mundane longitudes found by searching the ecliptic (Placidus, Campanus,
// Regiomontanus, Koch, Topocentric, Horizontal) or from the right ascension (Alchabitius, Meridian).
bool searchesMundaneLongitude(int system);
bool mundaneLongitudeByRightAscension(int system);

// The mundane longitude of a point of house position m: its own longitude when its latitude is below
// 0.001°; for the searching systems the ecliptic longitude (latitude 0) whose house position is m,
// from the cusp nearest to m, at most 100 refining steps; for Alchabitius and Meridian the ecliptic
// point of its right ascension; 0 for every other system.
double mundaneLongitude(const ChartRecord& chart, int system, double m, double longitude, double latitude,
                        double rightAscension);

}  // namespace orvel
