#pragma once
// The lines of the world map: where on the Earth a point of the sky culminates, and where it rises and
// sets. Two ways of laying the sky on the Earth:
//   - astro-cartography: the sky of one instant; a place of west longitude L has the local sidereal
//     time GST − L, so a point of right ascension α culminates at L = GST − α;
//   - geodetic equivalents: a fixed sky, 0° of right ascension on the Greenwich meridian and the
//     sidereal angle growing eastward, so a point of right ascension α culminates at L = 360 − α.
//
// Angles are degrees. A "sidereal angle" is the right ascension of a place's meridian (its local
// sidereal time as an angle). Geographic longitudes are west positive as the program keeps them, within
// −180..180; latitudes north positive.
#include <vector>

namespace orvel {

enum class MapMode { Geodetic, AstroCartography };

// The Greenwich sidereal time of a chart: its sidereal time (ARMC) plus its west longitude, 0..360.
double greenwichSiderealTime(double armc, double westLongitude);

// The west longitude, −180..180, of the meridian whose sidereal angle is `siderealAngle`.
// `greenwichSiderealTime` is read in astro-cartography mode only.
double meridianLongitude(MapMode mode, double siderealAngle, double greenwichSiderealTime);

// The latitude, −90..90, at which a point of declination δ stands on the horizon when its hour angle is
// H: tan φ = −cos H / tan δ. Not a number for δ = 0 with cos H = 0 (every latitude).
double horizonLatitude(double hourAngle, double declination);

// Latitudes outside lowestMapLatitude..highestMapLatitude carry no line.
inline constexpr double lowestMapLatitude = -60, highestMapLatitude = 90;
bool latitudeOnMap(double latitude);

// One point of an astro-cartography horizon line.
struct HorizonSample {
    int hourAngle = 0;        // k, 1..360: the point k degrees east of the meridian (below 180 rising)
    double siderealAngle = 0; // α − k, 0..360: the meridian of the places that see it so
    double latitude = 0;      // where it is on the horizon there
};

// The horizon line of a point of right ascension α and declination δ: k = 1..360 in steps of 1.
std::vector<HorizonSample> horizonLine(double rightAscension, double declination);

// The rising and setting of a point at one latitude, as sidereal angles.
struct RiseSetRow {
    double latitude = 0;
    double rising = 0;   // α − (90 + asin(tan φ tan δ)), 0..360
    double setting = 0;  // α + the arc from the rising to α
};

inline constexpr double geodeticLatitudeLimit = 80, geodeticLatitudeStep = 0.5;

// The latitudes −80 to 80 in steps of 0.5 at which the point rises and sets (|tan φ tan δ| < 1).
std::vector<RiseSetRow> riseSetRows(double rightAscension, double declination);

}  // namespace orvel
