#pragma once
// The rules of the solar and lunar returns that need no program: the correction toward the target,
// the sidereal targets, the instant a solar return search starts from and where a demi-return is
// placed, and the lunar return's iteration on the lunar series. Day numbers are universal time.
#include <optional>

#include "astro/lunar_tables.h"

namespace orvel {

// The return iterations stop after this many steps when they have not met their tolerance (a
// position that cannot be computed, a value that is not a number).
inline constexpr int maximumReturnSteps = 50;
inline constexpr double solarReturnTolerance = 1e-08;  // days between two successive instants
inline constexpr double lunarReturnTolerance = 1.0 / 3600;  // degrees
inline constexpr double lunarCenturyMotion = 481267.88;    // the Moon's mean motion, degrees per century

// target - current reduced to -180..180: a radix Sun at 359.9 and a Sun now at 0.1 give -0.2.
double returnCorrection(double target, double current);

// The Sun's target longitude of date in a sidereal return: for an ingress (mode 1..4) the sidereal
// target taken to the tropical zodiac of date, normalize(target + 360 - siderealOffset); for a return
// to the radix Sun (mode 0) the radix longitude moved by the precession since the birth,
// normalize(target + radixSiderealOffset - siderealOffset).
double siderealSunTarget(double target, int mode, double siderealOffset, double radixSiderealOffset);

// Where a solar return search for year Y starts: the radix day number moved by (Y - B) Julian years,
// forward for a direct return (direction +1), backward for a converse one (-1); B the radix's calendar
// year.
double solarReturnStart(double radixJD, int year, int radixYear, int direction);

// A demi-return found by the first step from t0 is placed in the half year before t0 for a direct
// return and in the half year after it for a converse one: moved by one sidereal year when it lies on
// the other side.
double placedDemiReturn(double t, double t0, int direction, double siderealYear);

// The lunar return in centuries of dynamical time from T: the Moon's longitude of the lunar series
// with the nutation in longitude added brought to `target` to an arc second; nothing when the
// iteration does not meet that within maximumReturnSteps steps.
std::optional<double> lunarReturnTime(const LunarTables& tables, double target, double T, double nutationLongitude);

}  // namespace orvel
