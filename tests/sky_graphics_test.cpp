// The sky and map drawings as values: the cartography map's lines, labels, legend and pointer read-out;
// the transit graph's columns, rows, guide lines and radix lines; the constellation, horizon and sphere
// views' projections.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "astro/angles.h"
#include "graphics/cartography_map.h"
#include "graphics/sky_views.h"
#include "graphics/transit_graph.h"

namespace orvel {
namespace {

std::vector<std::string> texts(const Drawing& d) {
    std::vector<std::string> found;
    for (const TextShape& t : d.all<TextShape>()) found.push_back(t.text);
    return found;
}

bool hasText(const Drawing& d, const std::string& text) {
    auto all = texts(d);
    return std::find(all.begin(), all.end(), text) != all.end();
}

bool allFinite(const Drawing& d) {
    auto finite = [](Point p) { return std::isfinite(p.x) && std::isfinite(p.y); };
    for (const auto& l : d.all<LineShape>())
        if (!finite(l.from) || !finite(l.to)) return false;
    for (const auto& l : d.all<PolylineShape>())
        if (!std::all_of(l.points.begin(), l.points.end(), finite)) return false;
    for (const auto& t : d.all<TextShape>())
        if (!finite(t.at)) return false;
    for (const auto& t : d.all<DotShape>())
        if (!finite(t.at)) return false;
    return true;
}

// ---- Cartography ------------------------------------------------------------------------------------

const std::vector<WorldMapRecord> coast = {{0, -18000}, {0, 18000}, {5150, 0}};

CartographyRequest mapRequest(MapMode mode) {
    CartographyRequest r;
    r.mode = mode;
    r.greenwichSiderealTime = 100;
    r.bodies = {{2, "Sun      ", "S", 40, 20}, {5, "Mars     ", "M", 200, -25}};
    return r;
}

TEST(CartographyMap, MeridianLinesAtTheCulminationLongitudesWithTheirLabels) {
    CartographyPicture map = cartographyMap(mapRequest(MapMode::AstroCartography), coast);
    ASSERT_EQ(map.lines.size(), 2u);
    EXPECT_DOUBLE_EQ(map.lines[0].upperMeridian, 60);   // GST 100 − α 40: 60° west
    EXPECT_DOUBLE_EQ(map.lines[0].lowerMeridian, -120);  // α + 180 culminates 120° east
    EXPECT_DOUBLE_EQ(map.lines[1].upperMeridian, -100);
    EXPECT_DOUBLE_EQ(mapColumn(60, 800), 800 * 120 / 360.0);  // west longitudes left of the centre
    EXPECT_DOUBLE_EQ(mapColumn(-120, 800), 800 * 300 / 360.0);
    const auto lines = map.drawing.all<LineShape>();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_DOUBLE_EQ(lines[0].from.x, mapColumn(60, 800));
    EXPECT_DOUBLE_EQ(lines[0].from.y, 0);
    EXPECT_DOUBLE_EQ(lines[0].to.y, 0.9 * 600 - 8);
    for (const char* label : {"Su-M", "Su-I", "Ma-M", "Ma-I", "IC-rise-MC-set-IC", " right-click to exit "})
        EXPECT_TRUE(hasText(map.drawing, label)) << label;
    EXPECT_EQ(map.drawing.all<DotShape>().size(), 3u);  // the coastline
}

TEST(CartographyMap, HorizonLinesStayOnTheMapAndNeverCrossItsEdge) {
    CartographyPicture map = cartographyMap(mapRequest(MapMode::AstroCartography), coast);
    for (const BodyLines& lines : map.lines) {
        ASSERT_FALSE(lines.horizon.empty());
        for (const HorizonPlace& place : lines.horizon) {
            EXPECT_GE(place.latitude, -60);
            EXPECT_LE(place.latitude, 90);
            EXPECT_EQ(place.rising, place.hourAngle < 180);
        }
    }
    // South of 60° S, tan φ < −tan 60°: for the Sun (δ +20) when cos k > tan 60° tan 20° = 0.630, k up to
    // 50 and from 310 on (101 samples); for Mars (δ −25) when cos k < −tan 60° tan 25° = −0.808, k from
    // 144 to 216 (73 samples).
    EXPECT_EQ(map.lines[0].horizon.size(), 360u - 101);
    EXPECT_EQ(map.lines[1].horizon.size(), 360u - 73);
    for (const auto& line : map.drawing.all<PolylineShape>())
        for (std::size_t i = 1; i < line.points.size(); ++i)
            EXPECT_LT(std::abs(line.points[i].x - line.points[i - 1].x), 400);
    EXPECT_TRUE(hasText(map.drawing, "S"));  // every 30th sample carries the symbol
}

TEST(CartographyMap, GeodeticEquivalentsPutZeroAriesOnGreenwich) {
    CartographyRequest r = mapRequest(MapMode::Geodetic);
    r.bodies = {{2, "Sun", "S", 90, 23.44}};
    CartographyPicture map = cartographyMap(r, coast);
    EXPECT_DOUBLE_EQ(map.lines[0].upperMeridian, -90);  // right ascension 90 culminates 90° east
    // A rising and a setting dot for each half degree from 66.5 S (cut at 60 S) to 66.5 N.
    EXPECT_EQ(map.lines[0].horizon.size(), 2u * 254);
    EXPECT_EQ(map.drawing.all<DotShape>().size(), 3u + 2 * 254);
    EXPECT_TRUE(map.drawing.all<PolylineShape>().empty());
}

TEST(CartographyMap, PolarAndEquatorialDeclinationsDrawFiniteLines) {
    for (MapMode mode : {MapMode::AstroCartography, MapMode::Geodetic}) {
        CartographyRequest r = mapRequest(mode);
        r.bodies = {{1, "Moon", "M", 0, 0}, {2, "Sun", "S", 180, 89.99}, {3, "Mercury", "m", 270, -89.99}};
        EXPECT_TRUE(allFinite(cartographyMap(r, coast).drawing));
    }
}

TEST(CartographyMap, PointerReadOutShowsTheLatitudeAndLongitude) {
    Drawing map = cartographyMap(mapRequest(MapMode::AstroCartography), coast).drawing;
    const TextShape* readout = std::get_if<TextShape>(&map.shapes.back());
    ASSERT_NE(readout, nullptr);
    EXPECT_EQ(readout->text, "");
    showPointerPlace(map, {200, 150});
    EXPECT_EQ(std::get<TextShape>(map.shapes.back()).text, "45n00    90w00");
    showPointerPlace(map, {700, 500});
    EXPECT_EQ(std::get<TextShape>(map.shapes.back()).text, "60s00   135e00");
    showPointerPlace(map, {-1, 500});
    EXPECT_EQ(std::get<TextShape>(map.shapes.back()).text, "");
}

// ---- Graphic transits -------------------------------------------------------------------------------

TEST(TransitGraph, RunPlotsFromTheLeftEdgeToTheWindowWidth) {
    TransitGraphRequest r;
    r.start = 1000;
    r.end = 1400;
    for (double t = r.start; t <= r.end; t += 10) r.samples.push_back({t, t - 1000, t - 900, {}, {}});
    TransitGraphPicture graph = transitGraph(r);
    ASSERT_EQ(graph.columns.size(), 41u);
    EXPECT_EQ(graph.columns.front(), 0);
    EXPECT_EQ(graph.columns.back(), 800);
    EXPECT_TRUE(std::is_sorted(graph.columns.begin(), graph.columns.end()));
    EXPECT_EQ(graph.drawing.all<DotShape>().size(), 2u * 41);
    // A run backwards in time plots from the left too.
    std::swap(r.start, r.end);
    EXPECT_EQ(transitGraph(r).columns.front(), 800);
    EXPECT_EQ(transitColumn(1400, 1400, 1000, 800), 0);
}

TEST(TransitGraph, RowsOfTheQuantities) {
    const int h = 600;
    EXPECT_EQ(transitRow(TransitQuantity::Longitude, 0, 1, h), 16);
    EXPECT_EQ(transitRow(TransitQuantity::Longitude, 180, 1, h), 16 + 284);
    EXPECT_EQ(transitRow(TransitQuantity::HarmonicLongitude, 45, 4, h), 16 + 284);  // 4 × 45°
    EXPECT_EQ(transitRow(TransitQuantity::Declination, 0, 30, h), 568);
    EXPECT_EQ(transitRow(TransitQuantity::Declination, 30, 30, h), 0);
    EXPECT_EQ(transitRow(TransitQuantity::GeoDistance, 1.5, 3, h), 568 - 284);
    EXPECT_EQ(guideRows(TransitQuantity::Longitude, h), std::make_pair(584.0, 16.0));
    EXPECT_EQ(guideRows(TransitQuantity::SemiMajorAxis, h), std::make_pair(568.0, 32.0));
}

TEST(TransitGraph, FullScaleFromTheElementsOfTheFirstInstant) {
    ElementRecord mars{1.5237, 0, 0.0934, 0, 1.85 * radiansPerDegree, 0};
    const double obliquity = 23.44;
    EXPECT_NEAR(fullScaleValue(TransitQuantity::Declination, 5, mars, obliquity), 23.44 + 1.2 * 1.85, 1e-9);
    EXPECT_NEAR(fullScaleValue(TransitQuantity::Declination, 1, mars, obliquity), 23.44 + 1.2 * 1.85 + 6, 1e-9);
    EXPECT_NEAR(fullScaleValue(TransitQuantity::Declination, 98, {}, obliquity), 23.44, 1e-9);
    EXPECT_NEAR(fullScaleValue(TransitQuantity::GeoDistance, 5, mars, obliquity), 1.2 * (1.5237 * 1.0934 + 1), 1e-9);
    EXPECT_NEAR(fullScaleValue(TransitQuantity::HelioDistance, 99, mars, obliquity), 0.003086257676270861, 1e-15);
    EXPECT_NEAR(fullScaleValue(TransitQuantity::SemiMajorAxis, 5, mars, obliquity), 1.2 * 1.5237 * 1.0934, 1e-9);
    EXPECT_EQ(fullScaleValue(TransitQuantity::SemiMajorAxis, 100, {}, obliquity), 60);  // no elements
    EXPECT_EQ(fullScaleValue(TransitQuantity::HarmonicLongitude, 5, mars, obliquity), 4);
}

TEST(TransitGraph, GuideLinesRadixLinesAndApsisBars) {
    TransitGraphRequest r;
    r.quantity = TransitQuantity::HelioDistance;
    r.start = 0;
    r.end = 100;
    r.fullScale = 2;
    r.samples = {{0, 1.0, {}, 0.9, 1.1}, {100, 1.05, {}, 0.9, 1.1}};
    r.radixLines = {{"a", 1.0}, {"b", 5.0}, {"c", 0.5}};  // b lies above the upper guide line
    Drawing d = transitGraph(r).drawing;
    const auto lines = d.all<LineShape>();
    ASSERT_EQ(lines.size(), 2u + 2 + 2);  // guides, bars, radix lines a and c
    EXPECT_EQ(lines[0].from.y, 568);
    EXPECT_EQ(lines[1].from.y, 32);
    EXPECT_EQ(lines[2].from.y, transitRow(r.quantity, 0.9, 2, 600));
    EXPECT_EQ(lines[2].to.y, transitRow(r.quantity, 1.1, 2, 600));
    EXPECT_EQ(lines[4].stroke.colour, (Rgb{153, 102, 51}));
    EXPECT_TRUE(hasText(d, "a"));
    EXPECT_FALSE(hasText(d, "b"));
    EXPECT_EQ(transitTitle(TransitQuantity::HelioDistance), "HELIODISTANCE OF ");
    EXPECT_EQ(secondBodyTitle(TransitQuantity::SemiMajorAxis, "Venus"), "DISTANCE FROM Venus");
    EXPECT_EQ(secondBodyTitle(TransitQuantity::Declination, "Venus"), "Venus");
}

// ---- Sky views --------------------------------------------------------------------------------------

// A chart on the equator at sidereal time 0 with the obliquity 23.44°, the Ascendant at 90° and the
// Midheaven at 0°.
ChartRecord equatorChart() {
    ChartRecord c;
    c.armc = 0;
    c.observer.sinLatitude = 0;
    c.observer.cosLatitude = 1;
    c.obliquity = 23.44;
    c.sinObliquity = sinDeg(23.44);
    c.cosObliquity = cosDeg(23.44);
    c.houseCusps[13] = 90;
    c.houseCusps[14] = 0;
    return c;
}

SkyViewRequest skyRequest() {
    SkyViewRequest r;
    r.stars = {{30, 10, 1.0, "alfAri Hamal          "}, {200, -60, 4.5, "theCen                "}};
    // Due west at altitude 45 on the equator: hour angle 45 on the celestial equator.
    r.bodies = {{5, "M", 315, 0}};
    for (int sign = 1; sign <= 12; ++sign) r.signSymbols[static_cast<std::size_t>(sign)] = "s" + std::to_string(sign);
    return r;
}

TEST(ConstellationView, FieldsViewsAndColumns) {
    EXPECT_EQ(constellationViewCount(180), 2);
    EXPECT_EQ(constellationViewCount(90), 4);
    EXPECT_EQ(constellationViewCount(60), 6);
    EXPECT_FALSE(inConstellationView(60, 60, 1));  // the ends belong to neither view
    EXPECT_FALSE(inConstellationView(120, 60, 1));
    EXPECT_TRUE(inConstellationView(60.001, 60, 1));
    EXPECT_DOUBLE_EQ(constellationColumn(60, 60, 1, 800), 800);  // right ascension grows to the left
    EXPECT_DOUBLE_EQ(constellationColumn(120, 60, 1, 800), 0);
    EXPECT_DOUBLE_EQ(constellationColumn(90, 60, 1, 800), 400);
}

TEST(ConstellationView, StarsBodiesEquatorAndEcliptic) {
    const ChartRecord chart = equatorChart();
    Drawing first = constellationView(skyRequest(), chart, 180, 0);
    Drawing second = constellationView(skyRequest(), chart, 180, 1);
    EXPECT_TRUE(hasText(first, "Hamal"));
    EXPECT_FALSE(hasText(second, "Hamal"));
    EXPECT_TRUE(hasText(second, "M"));  // right ascension 315
    EXPECT_TRUE(hasText(second, "theCen"));
    // The signs beginning in each half: Taurus to Virgo at 30..150 (0 lies on the edge), Scorpio to
    // Pisces at 210..330.
    for (int sign : {2, 3, 4, 5, 6}) EXPECT_TRUE(hasText(first, "s" + std::to_string(sign))) << sign;
    for (int sign : {8, 9, 10, 11, 12}) EXPECT_TRUE(hasText(second, "s" + std::to_string(sign))) << sign;
    EXPECT_EQ(first.background, (Rgb{0, 0, 0}));
    // The equator: one dot per degree strictly inside the view.
    const auto dots = first.all<DotShape>();
    EXPECT_EQ(std::count_if(dots.begin(), dots.end(), [](const DotShape& d) { return d.colour == Rgb{90, 140, 255}; }), 179);
}

TEST(HorizonView, TitlesAndPanoramas) {
    EXPECT_EQ(horizonTitle(1), "S___WEST___N ");
    EXPECT_EQ(horizonTitle(2), "E___SOUTH___W");
    EXPECT_EQ(horizonTitle(3), "N___EAST___S ");
    EXPECT_EQ(horizonTitle(4), "W___NORTH___E");
    const ChartRecord chart = equatorChart();
    Drawing west = horizonView(skyRequest(), chart, 1);
    int bodies = 0;
    for (const auto& circle : west.all<CircleShape>()) {
        if (circle.fill != Rgb{255, 64, 64}) continue;
        ++bodies;
        EXPECT_NEAR(circle.centre.x, 400, 1e-6);                // due west: the panorama's centre
        EXPECT_NEAR(circle.centre.y, (24 + 578) / 2.0, 1e-6);  // altitude 45: half-way up
    }
    EXPECT_EQ(bodies, 1);
    EXPECT_TRUE(hasText(west, "WEST"));
    Drawing east = horizonView(skyRequest(), chart, 3);
    EXPECT_FALSE(hasText(east, "M"));
    Drawing sky = horizonView(skyRequest(), chart, 5);
    EXPECT_TRUE(hasText(sky, "Z"));
    EXPECT_TRUE(hasText(sky, "M"));
}

TEST(SphereView, SeenFromTheSouth) {
    SpherePoint south = spherePoint(0, 0, 800, 600);
    EXPECT_NEAR(south.at.x, 400, 1e-9);
    EXPECT_NEAR(south.at.y, 300, 1e-9);
    EXPECT_TRUE(south.near);
    const double radius = 300 - 34;
    EXPECT_NEAR(spherePoint(90, 0, 800, 600).at.x, 400 + radius, 1e-9);  // west at the right
    EXPECT_NEAR(spherePoint(0, 90, 800, 600).at.y, 300 - radius, 1e-9);  // the zenith at the top
    EXPECT_FALSE(spherePoint(180, 10, 800, 600).near);                 // the north is the far side
    Drawing d = sphereView(skyRequest(), equatorChart());
    const auto dots = d.all<DotShape>();
    EXPECT_EQ(dots.size(), 361u);  // the ecliptic
    for (const char* label : {"Asc", "MC", "M", "s1", "s12"}) EXPECT_TRUE(hasText(d, label)) << label;
    EXPECT_TRUE(allFinite(d));
}

}  // namespace
}  // namespace orvel
