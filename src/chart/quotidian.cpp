#include "chart/quotidian.h"

#include "astro/frames.h"

namespace orvel {

double progressedReturnRate(double returnSiderealTime, double nextSiderealTime, int direction) {
    const double gained = direction >= 0 ? nextSiderealTime - returnSiderealTime : returnSiderealTime - nextSiderealTime;
    return 1 + normalize(gained) / 360;
}

double travelledRightAscension(double rightAscension, double returnRightAscension, int direction) {
    return normalize(direction * (rightAscension - returnRightAscension));
}

double quotidianInstant(double returnInstant, double travelled, double rate, double sidRatio, int direction) {
    return returnInstant + direction * travelled / sidRatio / 360 * rate;
}

double progressedSiderealTime(double returnSiderealTime, double travelled, double rate, int direction) {
    return normalize(direction * rate * travelled + returnSiderealTime);
}

std::array<AngleTarget, 4> angleTargets(double rightAscension, double diurnalSemiArc) {
    return {{{'m', normalize(rightAscension)},
             {'i', normalize(rightAscension + 180)},
             {'a', normalize(rightAscension - diurnalSemiArc)},
             {'d', normalize(rightAscension + diurnalSemiArc)}}};
}

bool sweptDuringDay(double theta, double rate, int direction, double target) {
    const double ahead = direction >= 0 ? normalize(target - theta) : normalize(theta - target);
    return ahead > 0 && ahead < rate;
}

}  // namespace orvel
