#include "graphics/cartography_map.h"

#include <algorithm>
#include <cmath>

#include "astro/frames.h"
#include "graphics/wheel_symbols.h"
#include "io/text.h"
#include "report/notation.h"

namespace orvel {

namespace {

const Rgb coastColour{0, 255, 255};
const Rgb legendColour{255, 255, 255};
const Rgb readoutColour{255, 255, 64};
// One colour per point of the range, in turn: none of them is the coastline's cyan.
const Rgb lineColours[] = {{255, 255, 64},  {255, 140, 60},  {255, 100, 255}, {120, 255, 120}, {255, 255, 255},
                           {255, 90, 90},   {170, 170, 255}, {255, 200, 140}, {200, 255, 0},   {190, 120, 255}};

constexpr double halfCircle = 180;
constexpr double footShare = 0.9, footLift = 8;  // meridian lines end at 90% of the height less 8 pixels
constexpr int labelRows = 4;                     // rows of meridian labels below the lines' feet
constexpr double labelRowHeight = 12, labelGap = 2;
constexpr double labelWidth = 30;                // a label of four letters in the label font
constexpr double legendLift = 75, modeLift = 90, bottomLift = 4;
constexpr int lineLabelEvery = 30;      // astro-cartography: every 30th sample is labelled
constexpr int geodeticLabelEvery = 60;  // geodetic: every 60th pair of dots
constexpr double geodeticDotSize = 2;
constexpr double symbolOffset = 5;

TextFont labelFont() { return {wheelSymbolFont, 11, false}; }
TextFont symbolFont() { return {wheelSymbolFont, 14, false}; }
TextFont legendFont() { return {wheelSymbolFont, 12, false}; }

double mapRow(double latitude, int height) { return height - (latitude + 90) * height / halfCircle; }

Point mapAt(const HorizonPlace& place, const Drawing& d) {
    return {mapColumn(place.longitude, d.width), mapRow(place.latitude, d.height)};
}

std::string firstTwoLetters(const std::string& name) {
    std::u32string wide = decodeUtf8(name);
    std::size_t start = wide.find_first_not_of(U' ');
    wide = start == std::u32string::npos ? std::u32string() : wide.substr(start, 2);
    return encodeUtf8(wide);
}

struct MeridianLabel {
    double x = 0;  // the line's column
    std::string text;
    Rgb colour;
};

void drawMeridian(Drawing& d, double longitude, const std::string& label, Rgb colour, std::vector<MeridianLabel>& labels) {
    double x = mapColumn(longitude, d.width);
    d.line({x, 0}, {x, d.height * footShare - footLift}, colour);
    labels.push_back({x, label, colour});
}

// The labels a little left of the lines' feet, each in the first row where it clears the labels
// already there.
void placeMeridianLabels(Drawing& d, std::vector<MeridianLabel> labels) {
    std::sort(labels.begin(), labels.end(), [](const MeridianLabel& a, const MeridianLabel& b) { return a.x < b.x; });
    std::vector<double> rowEnds(labelRows, -labelWidth);
    const double foot = d.height * footShare - footLift;
    for (const MeridianLabel& label : labels) {
        const double right = std::max(label.x - labelGap, labelWidth);
        std::size_t row = 0;
        while (row + 1 < rowEnds.size() && right - labelWidth < rowEnds[row] + labelGap) ++row;
        rowEnds[row] = right;
        d.text({right, foot + labelRowHeight * static_cast<double>(row + 1)}, label.text, label.colour, labelFont(),
               TextAnchor::BaselineRight);
    }
}

void drawSymbol(Drawing& d, Point at, const std::string& symbol, Rgb colour) {
    d.text({at.x + symbolOffset, at.y - symbolOffset}, symbol, colour, symbolFont(), TextAnchor::Centre);
}

// The astro-cartography line: the samples joined in order, never across the map's edge.
void drawHorizonLine(Drawing& d, const BodyLines& lines, const std::string& symbol, Rgb colour) {
    std::vector<Point> run;
    int previousK = 0;
    auto flush = [&] {
        if (run.size() > 1) d.polyline(run, colour);
        run.clear();
    };
    for (const HorizonPlace& place : lines.horizon) {
        Point at = mapAt(place, d);
        bool joined = !run.empty() && place.hourAngle == previousK + 1 && std::abs(at.x - run.back().x) < d.width / 2.0;
        if (!joined) flush();
        run.push_back(at);
        previousK = place.hourAngle;
        if (place.hourAngle % lineLabelEvery == 0) drawSymbol(d, at, symbol, colour);
    }
    flush();
}

void drawRiseSetDots(Drawing& d, const BodyLines& lines, const std::string& symbol, Rgb colour) {
    for (std::size_t i = 0; i < lines.horizon.size(); ++i) {
        Point at = mapAt(lines.horizon[i], d);
        d.dot({at.x - geodeticDotSize / 2, at.y - geodeticDotSize / 2}, colour, geodeticDotSize);
        if ((i / 2) % geodeticLabelEvery == 0) drawSymbol(d, at, symbol, colour);
    }
}

}  // namespace

double mapColumn(double westLongitude, int width) { return (halfCircle - westLongitude) * width / (2 * halfCircle); }

BodyLines bodyLines(MapMode mode, double greenwichSiderealTime, const MapBody& body) {
    BodyLines lines;
    lines.point = body.point;
    const double alpha = body.rightAscension, delta = body.declination;
    lines.upperMeridian = meridianLongitude(mode, alpha, greenwichSiderealTime);
    lines.lowerMeridian = meridianLongitude(mode, normalize(alpha + halfCircle), greenwichSiderealTime);
    if (mode == MapMode::AstroCartography) {
        for (const HorizonSample& s : horizonLine(alpha, delta))
            if (latitudeOnMap(s.latitude))
                lines.horizon.push_back(
                    {s.hourAngle, meridianLongitude(mode, s.siderealAngle, greenwichSiderealTime), s.latitude, s.hourAngle < halfCircle});
    } else {
        for (const RiseSetRow& row : riseSetRows(alpha, delta)) {
            if (!latitudeOnMap(row.latitude)) continue;
            lines.horizon.push_back({0, meridianLongitude(mode, row.rising, 0), row.latitude, true});
            lines.horizon.push_back({0, meridianLongitude(mode, row.setting, 0), row.latitude, false});
        }
    }
    return lines;
}

CartographyPicture cartographyMap(const CartographyRequest& request, std::span<const WorldMapRecord> coastline) {
    CartographyPicture picture;
    Drawing& d = picture.drawing;
    d.width = request.width;
    d.height = request.height;
    drawWorldMap(d, coastline, wholeWorldView(d.width, d.height), coastColour);

    const std::size_t colourCount = std::size(lineColours);
    std::vector<MeridianLabel> labels;
    for (std::size_t i = 0; i < request.bodies.size(); ++i) {
        const MapBody& body = request.bodies[i];
        const Rgb colour = lineColours[i % colourCount];
        BodyLines lines = bodyLines(request.mode, request.greenwichSiderealTime, body);
        std::string letters = firstTwoLetters(body.name);
        drawMeridian(d, lines.upperMeridian, letters + "-M", colour, labels);
        drawMeridian(d, lines.lowerMeridian, letters + "-I", colour, labels);
        if (request.mode == MapMode::AstroCartography)
            drawHorizonLine(d, lines, body.symbol, colour);
        else
            drawRiseSetDots(d, lines, body.symbol, colour);
        picture.lines.push_back(std::move(lines));
    }

    placeMeridianLabels(d, std::move(labels));

    const double bottom = d.height - bottomLift;
    d.text({bottomLift, d.height - modeLift},
           request.mode == MapMode::AstroCartography ? "ASTRO-CARTOGRAPHY" : "GEODETIC EQUIVALENTS", legendColour,
           legendFont());
    d.text({bottomLift, d.height - legendLift}, cartographyLegend, legendColour, legendFont());
    d.text({bottomLift, bottom}, rightClickToExit, legendColour, legendFont());
    d.text({d.width - bottomLift, bottom}, rightClickToExit, legendColour, legendFont(), TextAnchor::BaselineRight);
    d.text({d.width / 2.0, bottom}, "", readoutColour, legendFont(), TextAnchor::BaselineCentre);
    return picture;
}

void showPointerPlace(Drawing& map, Point pointer) {
    if (map.shapes.empty()) return;
    TextShape* readout = std::get_if<TextShape>(&map.shapes.back());
    if (!readout) return;
    bool inside = pointer.x >= 0 && pointer.x < map.width && pointer.y >= 0 && pointer.y < map.height;
    if (!inside) {
        readout->text.clear();
        return;
    }
    GeographicPlace place = placeAt(wholeWorldView(map.width, map.height), pointer.x, pointer.y);
    readout->text = latitudeShort(place.latitude) + "   " + longitudeShort(-place.longitude);
}

}  // namespace orvel
