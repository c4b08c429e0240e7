#include "graphics/chart_wheel.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "astro/frames.h"
#include "astro/horizon.h"
#include "chart/chart_core.h"
#include "graphics/wheel_symbols.h"
#include "io/text.h"
#include "report/notation.h"

namespace orvel {

namespace {

const Rgb outerDiscColour{255, 255, 64};
const Rgb ringColour{220, 220, 220};
const Rgb whiteColour{255, 255, 255};
const Rgb houseBandColour{160, 160, 255};
const Rgb plainBandColour{220, 220, 220};
const Rgb innerBandColour{173, 173, 200};
const Rgb minorLineColour{80, 80, 80};
const Rgb blackColour{0, 0, 0};
const Rgb trueDotColour{170, 0, 170};
const Rgb boxColour{193, 193, 193};
const Rgb cuspTextColour{0, 255, 255};
const Rgb windowColour{0, 20, 20};
const Rgb altitudeListColour{220, 220, 220};

constexpr double bandWidth = 11;      // pixels
constexpr double dotRadius = 4;       // pixels, the true-position marks
constexpr double degreesPerArcStep = 1;  // circles and arcs are drawn as polylines of 1° steps
// Where the top of a text's box lies above its baseline, as a fraction of the font's pixel size (the
// ascent of the DejaVu fonts): texts placed by their top-left corner.
constexpr double fontAscent = 0.93;
constexpr int innerRingUnits = 3;     // the inner ring's labels start 3 units further in
constexpr int bigCharWidth = 10, bigLineHeight = 18;  // of the 14-point font: the compass's letters
// The outermost rings in wheel units (R(93) of the cusp labels, R(90) of the compass's disc, both
// plus 3) and the pixels their texts reach beyond them.
constexpr double cuspLabelUnits = 96, compassOuterUnits = 93;
constexpr double cuspLabelMarginX = 50, cuspLabelMarginY = 8, compassMargin = 4;

// Line patterns: lengths in pixels, drawn and left out in turn.
constexpr double dotted[] = {1, 2};
constexpr double dashDot[] = {6, 3, 1, 3};
constexpr double dashDotDot[] = {6, 2, 1, 2, 1, 2};

double nearest(double v) { return std::nearbyint(v); }
double radians(double degrees) { return degrees * M_PI / 180.0; }

TextFont labelTextFont() { return {wheelSymbolFont, 10, false}; }
TextFont labelSignFont(bool glyphs) { return {wheelSymbolFont, glyphs ? 11.0 : 9.0, false}; }
TextFont cuspFont() { return {wheelSymbolFont, 12, false}; }
TextFont boxFont() { return {"DejaVu Sans Mono", 12, false}; }
TextFont compassLetterFont() { return {wheelSymbolFont, 15, true}; }

// The drawing being built with its geometry and style.
struct Canvas {
    Drawing drawing;
    WheelGeometry g;
    const WheelStyle& style;
    const WheelTables& tables;

    double radius(double units) const { return wheelRadius(g, units); }
    Point at(double theta, double units) const { return wheelPoint(g, theta, radius(units)); }
    Rgb ringFill() const { return style.white ? whiteColour : ringColour; }

    // Points of the stretched circle of that radius, from φ over `span` degrees, φ counted
    // counter-clockwise from the right (φ = 180 − θ); unrounded, for smooth outlines.
    std::vector<Point> ellipse(double units, double fromPhi = 0, double span = 360) const {
        double r = radius(units);
        int steps = std::max(2, static_cast<int>(std::ceil(span / degreesPerArcStep)));
        std::vector<Point> points;
        for (int k = 0; k <= steps; ++k) {
            double phi = radians(fromPhi + span * k / steps);
            points.push_back({g.cx + wheelStretch * r * std::cos(phi), g.cy - r * std::sin(phi)});
        }
        return points;
    }
    void disc(double units, Rgb fill) { drawing.polygon(ellipse(units), fill); }
    void circle(double units, Rgb colour) { drawing.polyline(ellipse(units), colour, 1, true); }
    void band(double units, Rgb colour) { drawing.polyline(ellipse(units), colour, bandWidth, true); }
    void bandArc(double units, double fromPhi, double toPhi, Rgb colour) {
        if (toPhi > fromPhi) drawing.polyline(ellipse(units, fromPhi, toPhi - fromPhi), colour, bandWidth);
    }

    // A line or an outline drawn in a pattern of dashes.
    void patterned(const std::vector<Point>& points, std::span<const double> pattern, Rgb colour) {
        std::size_t part = 0;
        double left = pattern[0];
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            Point a = points[i], b = points[i + 1];
            double length = std::hypot(b.x - a.x, b.y - a.y);
            double done = 0;
            while (done < length) {
                double step = std::min(left, length - done);
                Point from{a.x + (b.x - a.x) * done / length, a.y + (b.y - a.y) * done / length};
                Point to{a.x + (b.x - a.x) * (done + step) / length, a.y + (b.y - a.y) * (done + step) / length};
                if (part % 2 == 0) drawing.line(from, to, colour);
                done += step;
                left -= step;
                if (left <= 0) {
                    part = (part + 1) % pattern.size();
                    left = pattern[part];
                }
            }
        }
    }

    void textTopLeft(double x, double y, const std::string& text, Rgb colour, const TextFont& font) {
        drawing.text({x, y + fontAscent * font.pixelSize}, text, colour, font);
    }
};

Canvas openWheel(const WheelRequest& request, const WheelTables& tables, bool compass) {
    Canvas c{Drawing{}, wheelGeometry(request.width, request.height, compass), request.style, tables};
    c.drawing.width = request.width;
    c.drawing.height = request.height;
    c.drawing.background = request.style.white ? whiteColour : windowColour;
    return c;
}

// Degrees, sign and minutes of a longitude shown with a zodiac offset, as the compact notation cuts them.
struct CompactParts {
    std::string degrees, minutes;
    int sign = 1;
};

CompactParts compactParts(const SignTable& signs, double longitude, double zodiacOffset) {
    Notation nt;
    nt.signs = &signs;
    nt.zodiacOffset = zodiacOffset;
    ZodiacText z = zodiacText(nt, longitude, 0);
    std::u32string compact = decodeUtf8(z.compact);
    return {encodeUtf8(compact.substr(0, 2)), encodeUtf8(compact.substr(compact.size() - 2)), z.sign};
}

WheelLabel makeLabel(const WheelTables& tables, bool glyphs, int point, double theta, double textLongitude,
                     double textOffset) {
    WheelLabel label;
    label.point = point;
    label.angle = static_cast<int>(nearest(10000.0 * theta));
    label.spreadAngle = label.angle;
    label.symbol = pointSymbol(point, tables.points, glyphs);
    CompactParts parts = compactParts(tables.signs, textLongitude, textOffset);
    label.degrees = parts.degrees;
    label.sign = signSymbol(parts.sign, tables.signs, glyphs);
    label.minutes = parts.minutes;
    label.motion = "  ";
    return label;
}

void sortLabels(std::vector<WheelLabel>& labels) {
    std::stable_sort(labels.begin(), labels.end(), [](const WheelLabel& a, const WheelLabel& b) { return a.angle > b.angle; });
}

// The compact text of the cusp of house i: its longitude in the frame's zodiac; in house mode with the
// Zodiacal house system the cusps stand at the signs' beginnings and are shown there.
std::string cuspText(const Canvas& c, const WheelFrame& frame, const ChartRecord& chart, int house) {
    double cusp = chart.houseCusps[static_cast<std::size_t>(cuspOfHouse(house))];
    double offset = frame.zodiacalHouses && !frame.unequal ? 0.0 : frame.zodiacOffset;
    CompactParts parts = compactParts(c.tables.signs, cusp, offset);
    return parts.degrees + signSymbol(parts.sign, c.tables.signs, c.style.glyphs) + parts.minutes;
}

double cuspAngle(const WheelFrame& frame, const ChartRecord& chart, int house) {
    if (!frame.unequal) return 360.0 - (house - 1) * 30.0;
    return wheelAngle(frame, chart.houseCusps[static_cast<std::size_t>(cuspOfHouse(house))] + frame.zodiacOffset);
}

void drawCuspLabels(Canvas& c, const WheelFrame& frame, const ChartRecord& chart) {
    double units = frame.unequal ? 93 : 92;
    int cw = c.style.charWidth;
    for (int house = 1; house <= 12; ++house) {
        Point p = c.at(cuspAngle(frame, chart, house), units);
        double x = p.x, y = p.y - 7;
        std::string text = cuspText(c, frame, chart, house);
        int length = static_cast<int>(textLength(text));
        switch (house) {
            case 1: x -= 10 * length - 12; break;
            case 2: x -= 10 * length - 8; y -= 4; break;
            case 3: x -= length * cw - 3; y -= 2; break;
            case 4: x -= (7 * length) / 2; y += 3; break;
            case 5: x -= 2; y += 2; break;
            case 6: x -= 3; y -= 1; break;
            case 7: x -= 4; y += 2; break;
            case 8: x -= 2; y += 3; break;
            case 9: y += 2; break;
            case 10: x -= (7 * length) / 2; break;
            default: x -= 8 * length; break;
        }
        c.textTopLeft(x, y, text, c.style.white ? blackColour : cuspTextColour, cuspFont());
    }
}

// The discs and the twelve house lines; in house mode the cusp labels. The compass's outer ring is
// its band, in the band's grey.
void drawHouseFrame(Canvas& c, const WheelFrame& frame, const ChartRecord& chart, bool compass) {
    c.disc(90, compass ? plainBandColour : outerDiscColour);
    c.disc(86, c.ringFill());
    Point centre{static_cast<double>(c.g.cx), static_cast<double>(c.g.cy)};
    for (int i = 1; i <= 12; ++i) {
        if (!frame.unequal || compass) {
            c.patterned({centre, c.at(30.0 * i, 86)}, dotted, minorLineColour);
        } else {
            Point end = c.at(cuspAngle(frame, chart, i), 86);
            if (i == 1 || i == 4 || i == 7 || i == 10)
                c.drawing.line(centre, end, blackColour);
            else
                c.patterned({centre, end}, dashDotDot, minorLineColour);
        }
    }
    if (!frame.unequal && !compass) drawCuspLabels(c, frame, chart);
}

// Where a label's first segment lies beyond the base radius, by the label's twelfth of the wheel.
double labelLift(double theta) {
    int s = 12 - static_cast<int>(nearest(nearest(theta) / 30.0));
    switch (s) {
        case 0: case 12: return 12;
        case 1: case 2: return 14;
        case 3: case 4: return 10;
        case 5: return 5;
        case 6: return 2;
        case 9: case 10: case 11: return 3 + 6 * std::fabs(std::cos(radians(theta)));
        default: return 0;
    }
}

struct Placement {
    bool dots = false;         // the true positions are marked (zodiacal mode, the compass)
    bool motionMarks = false;  // the fifth segment is written (not in a bi-wheel or the compass)
    bool zodiacalRadii = false;
};

// Spreads the labels and writes them: the symbol, the degrees, the sign, the minutes and the motion
// mark, stepping inward from the label's radius.
void placePoints(Canvas& c, std::vector<WheelLabel>& labels, const Placement& how) {
    bool inner = c.g.innerRing;
    if (how.dots)
        for (const WheelLabel& l : labels) {
            Point p = c.at(l.angle / 10000.0, inner ? 80 : 83);
            c.drawing.circle(p, dotRadius, trueDotColour, 1, trueDotColour);
        }
    std::vector<int> angles;
    for (const WheelLabel& l : labels) angles.push_back(l.angle);
    spreadLabelAngles(angles, inner ? innerLabelSeparation : labelSeparation);
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i].spreadAngle = angles[i];

    const double cw = c.style.charWidth, lh = c.style.lineHeight;
    double base = c.radius((how.zodiacalRadii ? 75 : 76) - (inner ? innerRingUnits : 0));
    Rgb colour = blackColour;
    for (const WheelLabel& l : labels) {
        double theta = l.spreadAngle / 10000.0;
        double r0 = base + labelLift(theta);
        double r1 = r0 - (std::cos(radians(theta)) + lh);
        double r2 = r1 - lh, r3 = r2 - lh, r4 = r3 - (lh - 1);
        auto write = [&](double r, const std::string& text, const TextFont& font) {
            Point p = wheelPoint(c.g, theta, r);
            c.drawing.text({p.x + cw / 2, p.y - cw + lh / 2}, text, colour, font, TextAnchor::Centre);
        };
        write(r0, l.symbol, labelSymbolFont(c.style.glyphs));
        write(r1, l.degrees, labelTextFont());
        write(r2, l.sign, labelSignFont(c.style.glyphs));
        write(r3, l.minutes, labelTextFont());
        if (how.motionMarks && !trimmed(l.motion).empty()) write(r4, trimmed(l.motion), labelTextFont());
    }
}

// The display longitudes of the sign boundaries: the end of sign i at [i].
std::array<double, 13> signBoundaries(const WheelStyle& style, const WheelTables& tables) {
    constexpr double siderealAriesStart = 3.9466667;  // where the constellation Aries begins, sidereal
    std::array<double, 13> ends{};
    double sum = siderealAriesStart;
    for (int i = 1; i <= 12; ++i) {
        sum += tables.signWidths[static_cast<std::size_t>(i)];
        ends[static_cast<std::size_t>(i)] = style.sidereal ? sum : 30.0 * i;
    }
    return ends;
}

void drawSignBand(Canvas& c, const WheelFrame& frame, const ChartRecord& chart) {
    if (frame.unequal) {
        c.band(88, plainBandColour);
        if (c.style.white) c.circle(90, blackColour);
        for (int d = 0; d <= 360; d += 5) {
            double theta = wheelAngle(frame, d);
            c.drawing.line(c.at(theta, 91), c.at(theta, d % 30 == 0 ? 79 : 86), blackColour);
        }
        drawCuspLabels(c, frame, chart);
        return;
    }
    std::array<double, 13> ends = signBoundaries(c.style, c.tables);
    std::array<double, 14> phi{};
    for (int i = 1; i <= 12; ++i)
        phi[static_cast<std::size_t>(i)] = nearest(normalize(180.0 - wheelAngle(frame, ends[static_cast<std::size_t>(i)])));
    phi[13] = phi[1];
    c.circle(90, blackColour);
    if (c.style.white) c.band(88, plainBandColour);
    for (std::size_t i = 1; i <= 11; i += 2) {
        if (phi[i + 1] < phi[i]) {
            c.bandArc(88, phi[i], 360, houseBandColour);
            c.bandArc(88, 0, phi[i + 1], houseBandColour);
        } else {
            c.bandArc(88, phi[i], phi[i + 1], houseBandColour);
        }
    }
    if (c.style.white) {
        c.circle(90, blackColour);
        c.circle(86, blackColour);
    }
}

void drawCentreBox(Canvas& c, const WheelTexts& texts) {
    double cx = c.g.cx, cy = c.g.cy;
    if (!c.style.white)
        c.drawing.polygon({{cx - 60, cy - 50}, {cx + 60, cy - 50}, {cx + 60, cy + 55}, {cx - 60, cy + 55}}, boxColour);
    const std::pair<int, const std::string*> lines[] = {{-33, &texts.name},  {-20, &texts.date},
                                                        {-7, &texts.time},   {6, &texts.place},
                                                        {19, &texts.siderealTime}, {32, &texts.houseSystem}};
    for (const auto& [dy, text] : lines) {
        if (text->empty()) continue;
        double x = cx - nearest(3.7 * static_cast<double>(textLength(*text)));
        c.textTopLeft(x, cy + dy, *text, blackColour, boxFont());
    }
}

// The inner ring's circles and band.
void drawInnerRing(Canvas& c, const WheelFrame& frame) {
    c.band(84, innerBandColour);
    c.circle(86, minorLineColour);
    if (!c.style.white) c.patterned(c.ellipse(82), dashDot, minorLineColour);
    if (!frame.unequal) return;
    for (int d = 0; d < 360; d += 10) {
        double theta = wheelAngle(frame, d);
        c.drawing.line(c.at(theta, 86), c.at(theta, 82), blackColour, d % 30 == 0 ? 2 : 1);
    }
}

std::vector<int> selectedBodies(const PointChoice& choice, int first) {
    std::vector<int> points;
    for (int n = first; n <= choice.bodyCount; ++n)
        if (choice.selection.test(static_cast<std::size_t>(n))) points.push_back(n);
    return points;
}

}  // namespace

WheelGeometry wheelGeometry(int width, int height, bool compass) {
    WheelGeometry g;
    g.width = width;
    g.height = height;
    g.cx = width / 2 - (compass ? 40 : 0);
    g.cy = height / 2;
    // The outermost ring (the cusp labels', or the compass's disc) with what the texts reach beyond
    // it must fit the window: in an 800 × 600 window this keeps the unit at H / 100 × 0.5.
    const double outerUnits = compass ? compassOuterUnits : cuspLabelUnits;
    const double marginX = compass ? compassMargin : cuspLabelMarginX;
    const double marginY = compass ? compassMargin : cuspLabelMarginY;
    g.unit = std::min({height / 100.0 * 0.5, (height / 2.0 - marginY) / outerUnits,
                       (g.cx - marginX) / (wheelStretch * outerUnits)});
    g.unit = std::max(g.unit, 0.0);
    return g;
}

double wheelRadius(const WheelGeometry& g, double units) { return (units + 3 - (g.innerRing ? 30 : 0)) * g.unit; }

Point wheelPoint(const WheelGeometry& g, double theta, double radius) {
    double t = radians(theta);
    return {g.cx - nearest(wheelStretch * radius * std::cos(t)), g.cy - nearest(radius * std::sin(t))};
}

WheelFrame wheelFrame(const ChartRecord& chart, bool unequal, bool zodiacalHouses) {
    WheelFrame frame;
    frame.unequal = unequal;
    frame.zodiacalHouses = zodiacalHouses;
    frame.origin = chart.houseCusps[cusp::i];
    frame.relativeCusps = chart.housePositionTable;
    frame.relativeCusps[1] = 0;
    frame.relativeCusps[13] = 360;
    frame.zodiacOffset = chart.zodiacOffset;
    frame.ascendant = chart.houseCusps[cusp::ascendant];
    frame.midheaven = chart.houseCusps[cusp::midheaven];
    return frame;
}

double wheelAngle(const WheelFrame& frame, double displayLongitude) {
    if (frame.zodiacalHouses) return normalize(360.0 - normalize(displayLongitude));
    double lambda = normalize(displayLongitude - frame.zodiacOffset);
    double d = normalize(lambda - frame.origin);
    double position = d;
    if (!frame.unequal) {
        const auto& c = frame.relativeCusps;
        std::size_t h = 1;
        while (h < 12 && !(d < c[h + 1])) ++h;
        double span = normalize(c[h + 1] - c[h]);
        position = (static_cast<double>(h) - 1) * 30.0;
        if (span > 0) position += 30.0 * normalize(d - c[h]) / span;
    }
    return normalize(360.0 - position);
}

std::vector<int> wheelPoints(const PointChoice& choice, const ChartRecord& chart, const WheelFrame& frame) {
    constexpr double sameAngle = 0.0001;
    auto same = [&](int point, double angle) {
        return std::fabs(arcBetween(chart.positions[static_cast<std::size_t>(point)][col::longitude], angle)) < sameAngle;
    };
    int last = 102;
    if (frame.zodiacalHouses) last = choice.apogeeShown ? std::max(99, choice.bodyCount) : choice.bodyCount;
    std::vector<int> points;
    for (int n = 1; n <= last; ++n) {
        if (n > choice.bodyCount && n < 98) n = 98;
        if (n > last) break;
        if (!choice.selection.test(static_cast<std::size_t>(n))) continue;
        if ((n == 98 && !choice.nodeShown) || (n == 99 && !choice.apogeeShown)) continue;
        if ((n == 100 && same(n, frame.ascendant)) || (n == 102 && same(n, frame.midheaven))) continue;
        points.push_back(n);
    }
    return points;
}

std::vector<WheelLabel> collectWheelPoints(const std::vector<int>& points, const ChartRecord& chart,
                                           const WheelFrame& frame, const WheelTables& tables, bool glyphs,
                                           bool outerRing) {
    std::vector<WheelLabel> labels;
    for (int n : points) {
        auto i = static_cast<std::size_t>(n);
        double lambda = chart.positions[i][col::longitude];
        WheelLabel label = makeLabel(tables, glyphs, n, wheelAngle(frame, lambda + chart.zodiacOffset), lambda,
                                     chart.zodiacOffset);
        int motion = chart.motionCode[i];
        if (outerRing && motion >= 1 && motion <= 4) label.motion = motionMarks[static_cast<std::size_t>(motion)];
        labels.push_back(label);
    }
    sortLabels(labels);
    return labels;
}

void spreadLabelAngles(std::vector<int>& angles, int separation) {
    const int half = separation / 2;
    const std::size_t n = angles.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        int a = angles[i];
        if (a > fullCircleAngle - half) a = angles[i] = fullCircleAngle - half;
        if (a - angles[i + 1] < separation) angles[i + 1] = a - separation;
    }
    for (std::size_t i = n; i-- > 1;) {
        int a = angles[i];
        if (a < half) a = angles[i] = half;
        if (angles[i - 1] - a < separation) angles[i - 1] = a + separation;
    }
}

TextFont labelSymbolFont(bool glyphs) { return glyphs ? TextFont{wheelSymbolFont, 13, false} : TextFont{wheelSymbolFont, 10, true}; }

WheelPicture natalWheel(const WheelRequest& request, const WheelTables& tables, const ChartRecord& chart) {
    Canvas c = openWheel(request, tables, false);
    WheelFrame frame = wheelFrame(chart, request.style.unequal, request.zodiacalHouses);
    WheelPicture picture;
    picture.outer = collectWheelPoints(wheelPoints(request.choice, chart, frame), chart, frame, tables,
                                       request.style.glyphs, true);
    drawHouseFrame(c, frame, chart, false);
    placePoints(c, picture.outer, {request.style.unequal, true, request.style.unequal});
    drawSignBand(c, frame, chart);
    drawCentreBox(c, request.texts);
    picture.drawing = std::move(c.drawing);
    return picture;
}

WheelPicture biWheel(const WheelRequest& request, const WheelTables& tables, const ChartRecord& working,
                     const ChartRecord& radix) {
    Canvas c = openWheel(request, tables, false);
    WheelFrame frame = wheelFrame(radix, request.style.unequal, request.zodiacalHouses);
    bool glyphs = request.style.glyphs;
    WheelPicture picture;
    picture.outer = collectWheelPoints(wheelPoints(request.choice, working, frame), working, frame, tables, glyphs, true);
    drawHouseFrame(c, frame, radix, false);
    placePoints(c, picture.outer, {request.style.unequal, false, request.style.unequal});
    drawSignBand(c, frame, radix);

    c.g.innerRing = true;
    drawInnerRing(c, frame);
    picture.inner = collectWheelPoints(wheelPoints(request.choice, radix, frame), radix, frame, tables, glyphs, false);
    placePoints(c, picture.inner, {request.style.unequal, false, request.style.unequal});
    c.g.innerRing = false;

    drawCentreBox(c, request.texts);
    picture.drawing = std::move(c.drawing);
    return picture;
}

WheelPicture heliocentricWheel(const WheelRequest& request, const WheelTables& tables, const ChartRecord& chart) {
    Canvas c = openWheel(request, tables, false);
    WheelFrame frame = wheelFrame(chart, request.style.unequal, true);
    bool glyphs = request.style.glyphs;
    WheelPicture picture;
    for (int n : selectedBodies(request.choice, body::sun)) {
        auto i = static_cast<std::size_t>(n);
        double lambda = chart.helioPositions[i][helioCol::longitude];
        if (n == body::sun) lambda = normalize(lambda + 180.0);
        WheelLabel label = makeLabel(tables, glyphs, n, wheelAngle(frame, lambda + chart.zodiacOffset), lambda,
                                     chart.zodiacOffset);
        if (n == body::sun) label.symbol = earthSymbol(glyphs);
        picture.outer.push_back(label);
    }
    sortLabels(picture.outer);
    drawHouseFrame(c, frame, chart, false);
    placePoints(c, picture.outer, {request.style.unequal, true, request.style.unequal});
    drawSignBand(c, frame, chart);
    drawCentreBox(c, request.texts);
    picture.drawing = std::move(c.drawing);
    return picture;
}

WheelPicture compassWheel(const WheelRequest& request, const WheelTables& tables, const ChartRecord& chart) {
    Canvas c = openWheel(request, tables, true);
    WheelFrame frame = wheelFrame(chart, false, false);
    bool glyphs = request.style.glyphs;
    LocalSky sky = localSky(chart.armc, chart.observer.latitude);
    struct Altitude {
        int point;
        double altitude;
    };
    std::vector<Altitude> altitudes;
    WheelPicture picture;
    for (int n : selectedBodies(request.choice, body::moon)) {
        const auto& row = chart.positions[static_cast<std::size_t>(n)];
        HorizontalPosition h = horizontalPosition(row[col::rightAscension], row[col::declination], sky);
        // Azimuths count from the south point towards the west: north (180°) at the top, west at the left.
        picture.outer.push_back(makeLabel(tables, glyphs, n, normalize(h.azimuth - 90.0), normalize(h.azimuth + 90.0), 0.0));
        altitudes.push_back({n, h.altitude});
    }
    sortLabels(picture.outer);
    drawHouseFrame(c, frame, chart, true);
    placePoints(c, picture.outer, {true, false, false});

    // The points by altitude, highest first, at the lower right; as many lines as the window holds.
    std::stable_sort(altitudes.begin(), altitudes.end(), [](const Altitude& a, const Altitude& b) { return a.altitude > b.altitude; });
    constexpr int listLineHeight = 14;
    const int lh = request.style.lineHeight;
    std::size_t fitting = static_cast<std::size_t>(std::max(0, (request.height - lh) / listLineHeight - 1));
    if (altitudes.size() > fitting) altitudes.resize(fitting);
    const std::size_t n = altitudes.size();
    for (std::size_t j = 1; j <= n; ++j) {
        const Altitude& a = altitudes[j - 1];
        double y = request.height - lh - listLineHeight * static_cast<double>(n - j + 1);
        c.textTopLeft(request.width - 85, y, pointSymbol(a.point, tables.points, glyphs) + " " + latitudeShort(a.altitude),
                      altitudeListColour, labelTextFont());
    }
    double cx = c.g.cx, cy = c.g.cy;
    const int cw = bigCharWidth, blh = bigLineHeight;
    c.textTopLeft(cx - cw / 2.0, cy - cw - 65, "N", whiteColour, compassLetterFont());
    c.textTopLeft(cx - cw / 2.0, cy + 60, "S", whiteColour, compassLetterFont());
    c.textTopLeft(cx - cw - 67, cy - blh / 2.0, "W", whiteColour, compassLetterFont());
    c.textTopLeft(cx + 65, cy - blh / 2.0, "E", whiteColour, compassLetterFont());
    drawCentreBox(c, request.texts);
    picture.drawing = std::move(c.drawing);
    return picture;
}

}  // namespace orvel
