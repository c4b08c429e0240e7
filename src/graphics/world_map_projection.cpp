#include "graphics/world_map_projection.h"

#include <algorithm>
#include <cmath>

#include "astro/frames.h"

namespace orvel {

namespace {

constexpr double fullCircle = 360.0;
constexpr double halfCircle = 180.0;

double degrees(std::int16_t hundredths) { return hundredths / static_cast<double>(worldMapUnitsPerDegree); }

}  // namespace

MapView wholeWorldView(double width, double height) {
    MapView view;
    view.southLatitude = -90;
    view.northLatitude = 90;
    view.westLongitude = -halfCircle;
    view.xScale = width / fullCircle;
    view.yScale = height / halfCircle;
    view.height = height;
    return view;
}

WindowPoint mapPoint(const MapView& view, double latitude, double longitude) {
    double east = longitude - view.westLongitude;
    if (east < 0 || east > fullCircle) east = normalize(east);
    return {east * view.xScale, view.height - (latitude - view.southLatitude) * view.yScale};
}

std::vector<WindowPoint> worldMapDots(std::span<const WorldMapRecord> records, const MapView& view) {
    std::vector<WindowPoint> dots;
    dots.reserve(records.size());
    for (const WorldMapRecord& r : records) {
        double latitude = degrees(r.latitude);
        if (latitude < view.southLatitude || latitude > view.northLatitude) continue;
        dots.push_back(mapPoint(view, latitude, degrees(r.longitude)));
    }
    return dots;
}

void drawWorldMap(Drawing& drawing, std::span<const WorldMapRecord> records, const MapView& view, Rgb colour) {
    // Each dot fills the pixel its point lies in, the right and bottom edges the last column and row;
    // a pixel is filled once (the outline holds several records to a pixel at the window's scale).
    const int width = std::max(drawing.width, 1), height = std::max(drawing.height, 1);
    std::vector<bool> filled(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (const WindowPoint& dot : worldMapDots(records, view)) {
        const int column = std::clamp(static_cast<int>(std::floor(dot.x)), 0, width - 1);
        const int row = std::clamp(static_cast<int>(std::floor(dot.y)), 0, height - 1);
        const std::size_t pixel = static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column);
        if (filled[pixel]) continue;
        filled[pixel] = true;
        drawing.dot({static_cast<double>(column), static_cast<double>(row)}, colour);
    }
}

GeographicPlace placeAt(const MapView& view, double x, double y) {
    double longitude = x / view.xScale + view.westLongitude;
    longitude = normalize(longitude + halfCircle) - halfCircle;
    return {view.northLatitude - y / view.yScale, longitude};
}

}  // namespace orvel
