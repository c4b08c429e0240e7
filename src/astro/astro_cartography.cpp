#include "astro/astro_cartography.h"

#include "astro/angles.h"
#include "astro/frames.h"

namespace orvel {

namespace {

constexpr double fullCircle = 360, halfCircle = 180, quarterCircle = 90;
constexpr int hourAngleSteps = 360;

// A west longitude 0..360 as −180..180.
double westOfGreenwich(double longitude) { return longitude > halfCircle ? longitude - fullCircle : longitude; }

}  // namespace

double greenwichSiderealTime(double armc, double westLongitude) { return normalize(armc + westLongitude); }

double meridianLongitude(MapMode mode, double siderealAngle, double greenwichSiderealTime) {
    double west = mode == MapMode::Geodetic ? normalize(fullCircle - siderealAngle)
                                            : normalize(greenwichSiderealTime - siderealAngle);
    return westOfGreenwich(west);
}

double horizonLatitude(double hourAngle, double declination) {
    // tan φ = −cos H / tan δ, with the quotient's sign carried by atan2 and the result folded into
    // −90..90.
    double latitude = atan2Deg(-cosDeg(hourAngle) * cosDeg(declination), sinDeg(declination));
    if (latitude > quarterCircle) latitude -= halfCircle;
    if (latitude < -quarterCircle) latitude += halfCircle;
    return latitude;
}

bool latitudeOnMap(double latitude) { return latitude >= lowestMapLatitude && latitude <= highestMapLatitude; }

std::vector<HorizonSample> horizonLine(double rightAscension, double declination) {
    std::vector<HorizonSample> line;
    line.reserve(hourAngleSteps);
    for (int k = 1; k <= hourAngleSteps; ++k)
        line.push_back({k, normalize(rightAscension - k), horizonLatitude(k, declination)});
    return line;
}

std::vector<RiseSetRow> riseSetRows(double rightAscension, double declination) {
    const double q = tanDeg(declination);
    const int steps = static_cast<int>(geodeticLatitudeLimit / geodeticLatitudeStep);
    std::vector<RiseSetRow> rows;
    for (int i = -steps; i <= steps; ++i) {
        double latitude = i * geodeticLatitudeStep;
        double product = tanDeg(latitude) * q;
        if (!(std::abs(product) < 1)) continue;
        double rising = normalize(rightAscension - (asinDeg(product) + quarterCircle));
        rows.push_back({latitude, rising, normalize(rightAscension + arcBetween(rightAscension, rising))});
    }
    return rows;
}

}  // namespace orvel
