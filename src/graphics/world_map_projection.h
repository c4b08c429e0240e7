#pragma once
// The world map's projection: geographic positions to window pixels on a plate carrée, and the
// coastline records of world.map turned into the dots that draw the outline. Pure functions; drawing
// the outline is a loop over worldMapDots.
//
// Window coordinates are pixels from the top left corner, x to the right, y downwards, as continuous
// values: the left edge is x = 0, the right edge x = width, the top y = 0 and the bottom y = height.
// A renderer that plots one-pixel dots puts x = width into the last column (and y = height into the
// last row).
#include <span>
#include <vector>

#include "io/world_map.h"
#include "ui/drawing.h"

namespace orvel {

// What a map window shows and how large.
struct MapView {
    double southLatitude = -90;   // degrees; the bottom edge
    double northLatitude = 90;    // degrees; the top edge
    double westLongitude = -180;  // degrees, east positive; the left edge
    double xScale = 1;            // pixels per degree of longitude
    double yScale = 1;            // pixels per degree of latitude
    double height = 180;          // window height in pixels
};

struct WindowPoint {
    double x = 0;
    double y = 0;
};

// The whole globe in a window of the given size: latitudes -90..90, longitudes -180..180,
// x-scale width / 360 and y-scale height / 180.
MapView wholeWorldView(double width, double height);

// x = (longitude − west bound) × x-scale and y = height − (latitude − south bound) × y-scale. The
// longitude difference is reduced to 0..360 when it lies outside that range; a difference of exactly
// 360 is kept, so that 180° east lies on the right edge of a whole-globe view and -180° on the left.
WindowPoint mapPoint(const MapView& view, double latitude, double longitude);

// One dot per record whose latitude lies within the view's latitude bounds (bounds included), in the
// order of the records; the others are skipped.
std::vector<WindowPoint> worldMapDots(std::span<const WorldMapRecord> records, const MapView& view);

// The coastline: the pixel of each of worldMapDots filled in `colour` (a one-pixel dot at its top left
// corner, once per pixel), those on the right and bottom edges in the drawing's last column and row.
void drawWorldMap(Drawing& drawing, std::span<const WorldMapRecord> records, const MapView& view, Rgb colour);

// The geographic place under a window point: latitude north bound − y / y-scale, longitude (east
// positive) x / x-scale + west bound, brought into −180..180.
struct GeographicPlace {
    double latitude = 0;
    double longitude = 0;  // east positive
};
GeographicPlace placeAt(const MapView& view, double x, double y);

}  // namespace orvel
