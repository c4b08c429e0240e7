#pragma once
// The sky drawings of a chart: the constellations (the stars and the chart's points along the
// celestial equator and the ecliptic, one field of right ascension at a time), the horizon of the
// chart's place (four panoramas and the whole sky above the horizon), and the celestial sphere seen
// from the south with the ecliptic, the angles, the Sun, the Moon and one chosen point.
//
// Right ascensions and declinations are apparent, of the chart's date, in degrees. Horizontal
// coordinates are those of astro/horizon.h: azimuth from the south point towards the west.
#include <array>
#include <string>
#include <vector>

#include "astro/chart_record.h"
#include "astro/stars.h"
#include "ui/drawing.h"

namespace orvel {

// A point of the chart in a sky drawing.
struct SkyBody {
    int point = 0;
    std::string symbol;
    double rightAscension = 0;
    double declination = 0;
};

struct SkyViewRequest {
    int width = 800, height = 600;
    std::vector<StarPlace> stars;           // in catalogue order
    std::vector<SkyBody> bodies;
    std::array<std::string, 13> signSymbols;  // 1..12
};

// ---- Constellations ---------------------------------------------------------------------------------

// The fields of right ascension the constellations can be shown in, and how many views cover the sky:
// round(360 / field).
inline constexpr double constellationFields[] = {180, 90, 60};
int constellationViewCount(double field);

// Whether right ascension α lies in view v of that field: α − v·field strictly between 0 and field.
bool inConstellationView(double rightAscension, double field, int view);

// The x of right ascension α in view v: right ascension grows to the left across the width.
double constellationColumn(double rightAscension, double field, int view, int width);

// View v (0-based) on a black background: the stars of the view by magnitude with their names, the
// bodies of the view, the celestial equator (a dot per degree) and the ecliptic (a dot per degree of
// longitude from round(field)·v to round(field)·(v + 1), with a tick and the sign's symbol where a sign
// begins). The declinations shown are centred on the equator, at least ±30°.
Drawing constellationView(const SkyViewRequest& request, const ChartRecord& chart, double field, int view);

// ---- Horizon ----------------------------------------------------------------------------------------

inline constexpr int horizonViewCount = 5;
inline constexpr const char* horizonTitles = "S___WEST___N E___SOUTH___WN___EAST___S W___NORTH___E";
// The title of panorama v = 1..4: the directions at its left edge, centre and right edge.
std::string horizonTitle(int view);
// The azimuth at the left edge of panorama v = 1..4 (facing west, south, east, north).
double panoramaLeftAzimuth(int view);

// View 1..4: a panorama 180° wide from the horizon to the zenith, the stars and the bodies above the
// horizon in it; view 5: the sky above the horizon as a dark-blue disc around the zenith "Z", north at
// the top and east at the left as seen looking up. Black background.
Drawing horizonView(const SkyViewRequest& request, const ChartRecord& chart, int view);

// ---- Sphere -----------------------------------------------------------------------------------------

// The celestial sphere of the chart's place seen from the south: a field 180° by 180° with a dark-blue
// cross through its centre (the horizon and the meridian), the ecliptic as 361 dots, a line from every
// 30th degree of it to the centre with the symbol of the sign that begins there, "Asc" and "MC" at the
// ecliptic degrees of the angles, and the request's bodies (the Sun, the Moon and the chosen point).
// Points on the far side of the sphere are drawn dimmer.
Drawing sphereView(const SkyViewRequest& request, const ChartRecord& chart);

// Where a horizontal position lies on the sphere's picture of that size, and whether it is on the near
// side (south of the prime vertical).
struct SpherePoint {
    Point at;
    bool near = true;
};
SpherePoint spherePoint(double azimuth, double altitude, int width, int height);

}  // namespace orvel
