// world.map: the committed coastline file, its reader, and the projection of its records onto the map
// window.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>

#include "graphics/world_map_projection.h"
#include "io/table_file.h"
#include "io/world_map.h"
#include "support/scratch_dir.h"
#include "support/test_data.h"

namespace orvel {
namespace {

const std::vector<WorldMapRecord>& installedMap() {
    static const auto records = loadWorldMap(test::sourceDataDir() + "world.map");
    return records;
}

// The file name an InstallationError from loading `path` carries, or "" when loading succeeds.
std::string refusedFile(const std::string& path) {
    try {
        loadWorldMap(path);
    } catch (const InstallationError& e) {
        return e.file;
    }
    return "";
}

TEST(WorldMapFile, HoldsExactlyTheRecordCountAndTheGlobesEdges) {
    EXPECT_EQ(std::filesystem::file_size(test::sourceDataDir() + "world.map"), 104612u * 4u);
    const auto& map = installedMap();
    ASSERT_EQ(map.size(), 104612u);
    bool west = false, east = false;
    for (const auto& r : map) {
        west |= r.longitude == -18000;
        east |= r.longitude == 18000;
    }
    EXPECT_TRUE(west && east) << "Natural Earth's outlines meet the antimeridian from both sides";
}

// Every vertex of the Natural Earth outlines is a dot of the file, and the dots follow the outline
// closely: apart from the jumps from one ring to the next, consecutive dots lie well within 0.1°.
TEST(WorldMapFile, FollowsTheNaturalEarthOutline) {
    const auto& map = installedMap();
    std::set<std::pair<int, int>> dots;
    for (const auto& r : map) dots.insert({r.latitude, r.longitude});
    std::ifstream source(test::sharedDataDir() + "coastline/land110m_rings.txt");
    ASSERT_TRUE(source);
    int rings = 0, vertices = 0, missing = 0;
    for (std::string line; std::getline(source, line);) {
        if (line.empty() || line[0] == '#') continue;
        if (line.rfind("ring", 0) == 0) {
            ++rings;
            continue;
        }
        double longitude = 0, latitude = 0;
        std::istringstream(line) >> longitude >> latitude;
        ++vertices;
        missing += !dots.count({static_cast<int>(std::lround(latitude * 100)), static_cast<int>(std::lround(longitude * 100))});
    }
    EXPECT_EQ(rings, 126);
    EXPECT_GT(vertices, 5000);
    EXPECT_EQ(missing, 0);

    int jumps = 0;
    for (std::size_t i = 1; i < map.size(); ++i) {
        int dLongitude = std::abs(map[i].longitude - map[i - 1].longitude);
        dLongitude = std::min(dLongitude, 36000 - dLongitude);
        jumps += std::hypot(dLongitude, map[i].latitude - map[i - 1].latitude) > 10;
    }
    EXPECT_LT(jumps, rings);
}

TEST(WorldMapReader, RecordsAreLittleEndianLatitudeThenLongitude) {
    std::string image(104612 * 4, '\0');
    image.replace(0, 4, "\x34\x12\xB0\xB9");  // latitude 0x1234 = 4660 (46.60°), longitude -18000
    image.replace(4 * 104611, 4, "\xFF\xFF\x50\x46");  // -0.01°, 180.00°
    auto records = parseWorldMap(std::span<const char>(image.data(), image.size()), "world.map");
    EXPECT_EQ(records[0].latitude, 4660);
    EXPECT_EQ(records[0].longitude, -18000);
    EXPECT_EQ(records.back().latitude, -1);
    EXPECT_EQ(records.back().longitude, 18000);
    EXPECT_EQ(encodeWorldMap(records), image);
}

TEST(WorldMapReader, RefusesDamagedFilesNamingThem) {
    test::ScratchDir dir;
    const std::string path = dir.path() + "world.map";
    EXPECT_EQ(refusedFile(path), path) << "missing";
    for (std::size_t size : {std::size_t{0}, std::size_t{104612 * 4 - 1}, std::size_t{104611 * 4}}) {
        dir.writeTruncated("world.map", size);
        EXPECT_EQ(refusedFile(path), path) << size << " bytes";
    }
    std::string longer(104612 * 4 + 4, '\0');
    dir.write("world.map", longer);
    EXPECT_EQ(refusedFile(path), path) << "a record too many";
    std::string outside(104612 * 4, '\0');
    outside.replace(8, 2, "\x29\x23");  // record 3: latitude 9001 = 90.01°
    dir.write("world.map", outside);
    EXPECT_EQ(refusedFile(path), path) << "latitude beyond the pole";
}

TEST(WorldMapProjection, AntimeridianRecordsLandOnTheLeftAndRightEdges) {
    const MapView view = wholeWorldView(720, 360);
    const std::vector<WorldMapRecord> records = {{0, -18000}, {0, 18000}, {0, 0}, {4500, -9000}};
    auto dots = worldMapDots(records, view);
    ASSERT_EQ(dots.size(), 4u);
    EXPECT_DOUBLE_EQ(dots[0].x, 0);
    EXPECT_DOUBLE_EQ(dots[1].x, 720);
    EXPECT_DOUBLE_EQ(dots[2].x, 360);
    EXPECT_DOUBLE_EQ(dots[2].y, 180);
    EXPECT_DOUBLE_EQ(dots[3].x, 180);  // 90° west, a quarter from the left
    EXPECT_DOUBLE_EQ(dots[3].y, 90);   // 45° north, a quarter from the top
}

TEST(WorldMapProjection, RecordsOutsideTheLatitudeBoundsAreSkipped) {
    MapView view = wholeWorldView(360, 180);
    view.southLatitude = -60;
    view.northLatitude = 60;
    view.yScale = 1.5;
    const std::vector<WorldMapRecord> records = {
        {6001, 1000}, {6000, 2000}, {-6001, 3000}, {0, 4000}, {-6000, 5000}, {9000, 6000},
    };
    auto dots = worldMapDots(records, view);
    ASSERT_EQ(dots.size(), 3u);
    EXPECT_DOUBLE_EQ(dots[0].x, 200);  // 20° east, the 60° bound itself is inside
    EXPECT_DOUBLE_EQ(dots[0].y, 0);
    EXPECT_DOUBLE_EQ(dots[1].x, 220);
    EXPECT_DOUBLE_EQ(dots[1].y, 90);
    EXPECT_DOUBLE_EQ(dots[2].x, 230);
    EXPECT_DOUBLE_EQ(dots[2].y, 180);
}

TEST(WorldMapProjection, LongitudesWrapFromAnyWestBound) {
    MapView view = wholeWorldView(360, 180);
    view.westLongitude = 0;
    EXPECT_DOUBLE_EQ(mapPoint(view, 0, -10).x, 350);
    EXPECT_DOUBLE_EQ(mapPoint(view, 0, 10).x, 10);
    EXPECT_DOUBLE_EQ(mapPoint(view, 0, 180).x, 180);
    EXPECT_DOUBLE_EQ(mapPoint(view, 0, -180).x, 180);
}

// The outline as drawn: the antimeridian's dots in the first and the last pixel column (a dot covers the
// pixel right of its point), the south bound's in the last row, nothing outside the latitude bounds,
// and each pixel once.
TEST(WorldMapDrawing, EdgeDotsStayInsideTheWindow) {
    Drawing d;
    d.width = 720;
    d.height = 360;
    MapView view = wholeWorldView(720, 360);
    view.southLatitude = -85;
    // The second record falls in the first one's pixel: filled once.
    const std::vector<WorldMapRecord> records = {{0, -18000}, {-10, -17990}, {0, 18000}, {-8500, 0}, {-8501, 0}, {9000, 9000}};
    drawWorldMap(d, records, view, {0, 255, 255});
    auto dots = d.all<DotShape>();
    ASSERT_EQ(dots.size(), 4u);
    EXPECT_DOUBLE_EQ(dots[0].at.x, 0);
    EXPECT_DOUBLE_EQ(dots[1].at.x, 719);
    EXPECT_DOUBLE_EQ(dots[2].at.y, 359);
    EXPECT_DOUBLE_EQ(dots[3].at.y, 10);  // 90° north, 175° above the south bound at 2 pixels a degree
    EXPECT_EQ(dots[0].colour, (Rgb{0, 255, 255}));
}

TEST(WorldMapProjection, PlaceUnderAWindowPointInvertsTheProjection) {
    const MapView view = wholeWorldView(800, 600);
    for (auto [latitude, longitude] : {std::pair{29.56, -95.09}, {-33.85, 151.06}, {78.2, 15.6}, {0.0, 179.5}}) {
        WindowPoint at = mapPoint(view, latitude, longitude);
        GeographicPlace place = placeAt(view, at.x, at.y);
        EXPECT_NEAR(place.latitude, latitude, 1e-9);
        EXPECT_NEAR(place.longitude, longitude, 1e-9);
    }
    EXPECT_NEAR(placeAt(view, 800, 0).longitude, -180, 1e-9);  // the right edge is brought into -180..180
}

}  // namespace
}  // namespace orvel
