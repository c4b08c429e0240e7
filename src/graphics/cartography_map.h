#pragma once
// The world map of the Cartography command: the coastline of world.map on the whole globe, and for
// each point of a chart its meridian lines (where it culminates, "-M", and anti-culminates, "-I") and
// its horizon line (where it rises and sets), as astro-cartography lines of the chart's instant or as
// geodetic equivalents; the legend; and the read-out of the place under the pointer.
//
// Map columns: x = (180 − L) × width / 360 for the west longitude L (west longitudes left of the centre,
// east longitudes right); rows: y = height − (φ + 90) × height / 180.
#include <span>
#include <string>
#include <vector>

#include "astro/astro_cartography.h"
#include "graphics/world_map_projection.h"
#include "ui/drawing.h"

namespace orvel {

// A point of the chart as the map draws it.
struct MapBody {
    int point = 0;
    std::string name;    // its first two letters label the meridian lines
    std::string symbol;  // labels the horizon line
    double rightAscension = 0;  // degrees
    double declination = 0;
};

struct CartographyRequest {
    int width = 800, height = 600;
    MapMode mode = MapMode::AstroCartography;
    double greenwichSiderealTime = 0;  // degrees; astro-cartography
    std::vector<MapBody> bodies;
};

// A place of a horizon line that lies on the map (latitudes lowestMapLatitude..highestMapLatitude).
struct HorizonPlace {
    int hourAngle = 0;       // astro-cartography: k, the sample's hour angle (east of the meridian)
    double longitude = 0;    // west positive, −180..180
    double latitude = 0;
    bool rising = true;      // geodetic: the rising place of its latitude, else the setting one
};

// The map values of one point's lines.
struct BodyLines {
    int point = 0;
    double upperMeridian = 0;  // west longitude of the places where the point culminates
    double lowerMeridian = 0;  // where it anti-culminates (the meridian of α + 180)
    // Astro-cartography: the samples k = 1..360 on the map, in order; geodetic equivalents: the rising
    // and the setting place of each latitude at which the point rises and sets, in pairs.
    std::vector<HorizonPlace> horizon;
};

BodyLines bodyLines(MapMode mode, double greenwichSiderealTime, const MapBody& body);

struct CartographyPicture {
    Drawing drawing;
    std::vector<BodyLines> lines;  // in the order of the request's bodies
};

inline constexpr const char* cartographyLegend = "IC-rise-MC-set-IC";
inline constexpr const char* rightClickToExit = " right-click to exit ";

// The map with the lines of every body of the request. The drawing's last shape is the pointer's
// read-out, empty until showPointerPlace fills it.
CartographyPicture cartographyMap(const CartographyRequest& request, std::span<const WorldMapRecord> coastline);

// The map column of a west longitude.
double mapColumn(double westLongitude, int width);

// Writes the latitude and longitude under the pointer (" 29n33   95w05") into a cartography map's
// read-out; a pointer outside the map clears it.
void showPointerPlace(Drawing& map, Point pointer);

}  // namespace orvel
