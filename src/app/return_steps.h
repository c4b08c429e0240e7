#pragma once
// The iterations of the solar and lunar returns on the working chart.
#include <optional>

namespace orvel {

struct Program;

// One correction step of the solar return: the working chart at t as a return-search instant (kind 8,
// the Sun only, full precision), the target taken to the date for a sidereal return
// (siderealSunTarget, mode 0 a return to the radix Sun, 1..4 an ingress), then t plus the correction
// divided by the Sun's daily motion.
double sunReturnStep(Program& p, double t, double target, bool sidereal, int mode);

// sunReturnStep from t0 until two successive instants differ by less than solarReturnTolerance;
// nothing when that does not happen within maximumReturnSteps steps (an instant that is not a number
// included).
std::optional<double> solarReturnInstant(Program& p, double t0, double target, bool sidereal, int mode);

// The lunar return from T (centuries of dynamical time), with the nutation and ΔT of the working
// chart's time set-up: sets the working chart's `chartJD` to the return and returns it; nothing when
// the iteration does not converge.
std::optional<double> moonReturnStep(Program& p, double target, double T);

}  // namespace orvel
