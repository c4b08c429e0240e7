#pragma once
// The chart wheel as a drawing: the natal wheel, the bi-wheel (the radix inside, another chart
// outside), the heliocentric wheel and the compass. All four share one polar mapping, the house frame,
// the sign band, the point labels with their collision spreading, and the centre box.
//
// Wheel angles θ are degrees: 0 at the left of the centre (the Ascendant's side), 90 at the top, 180
// at the right. Radii are given in wheel units: R(p) = (p + 3) × unit pixels, 30 units less on the
// inner ring of a bi-wheel; the unit is half a percent of the wheel's scale height. Circles are
// ellipses stretched 1.1 times horizontally. Longitudes are degrees; a "display longitude" is a
// longitude plus the zodiac offset of its chart (the zodiac it is shown in).
#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "astro/chart_record.h"
#include "astro/point_table.h"
#include "chart/sign_table.h"
#include "ui/drawing.h"

namespace orvel {

inline constexpr double wheelStretch = 1.1;   // x radius over y radius of every circle
inline constexpr int fullCircleAngle = 3600000;  // label angles are in units of 1/10000 degree

// Where the wheel sits in its window.
struct WheelGeometry {
    int width = 800, height = 600;  // the window's inner size, pixels
    int cx = 400, cy = 300;         // the centre
    double unit = 3;                // pixels per wheel unit
    bool innerRing = false;         // radii of the inner ring of a bi-wheel
};

// The geometry of a window of that size: the centre in its middle (40 pixels to the left for the
// compass), the unit (H / 100) × 0.5, made smaller where the outer labels would leave a small or a
// narrow window (an 800 × 600 window keeps it).
WheelGeometry wheelGeometry(int width, int height, bool compass = false);
// R(p) in pixels.
double wheelRadius(const WheelGeometry& g, double units);
// P(θ, r): x = cx − nearest(1.1 r cos θ), y = cy − nearest(r sin θ), halves to even.
Point wheelPoint(const WheelGeometry& g, double theta, double radius);

// The house frame the angles are taken in (in a bi-wheel, the radix's).
struct WheelFrame {
    bool unequal = false;         // UNEQUAL: longitudes as they are (zodiacal mode), not 30° per house
    bool zodiacalHouses = false;  // the Zodiacal house system: 0° Aries at the left, no houses
    double origin = 0;            // cusp I, the longitude at θ = 0
    std::array<double, 14> relativeCusps{};  // c[1..13]: cusp i − cusp I, c[1] = 0, c[13] = 360
    double zodiacOffset = 0;      // of the frame's chart
    double ascendant = 0, midheaven = 0;
};

WheelFrame wheelFrame(const ChartRecord& chart, bool unequal, bool zodiacalHouses);

// A(δ) → θ for a display longitude δ. House mode: the house h of the longitude takes the wheel's
// 30° from (h − 1) × 30, spread linearly over the house; zodiacal mode: the distance from cusp I; the
// Zodiacal house system: θ = 360 − δ. Longitudes of another chart are first referred to the frame's
// zodiac (δ minus the frame's offset), so a bi-wheel's two rings agree in every zodiac.
double wheelAngle(const WheelFrame& frame, double displayLongitude);

// Which points a wheel draws.
struct PointChoice {
    int bodyCount = 10;            // the bodies 1..bodyCount, then the points 98 to 102
    std::bitset<107> selection;    // the selection of planets (bit n: point n)
    bool nodeShown = false;        // the optional bodies 98 (node) and 99 (apogee)
    bool apogeeShown = false;
};

// One label of the wheel.
struct WheelLabel {
    int point = 0;
    int angle = 0;            // θ in 1/10000 degree, before spreading
    int spreadAngle = 0;      // after spreading: where the label is drawn
    std::string symbol;       // the point's symbol
    std::string degrees;      // degrees within the sign, blank-padded ("15", " 5")
    std::string sign;         // the sign's symbol
    std::string minutes;      // "30"
    std::string motion;       // "r ", "sr", "  ", "sd"; blanks on the inner ring and the other wheels
};

struct WheelTables {
    const PointTable& points;
    const SignTable& signs;
    std::array<double, 13> signWidths{};  // of the sidereal band: the zodiacal constellations' widths
};

// The points of a chart in the wheel's order: 1..bodyCount, then 98..102, each when selected;
// 98 and 99 only when shown; 100 (the Ascendant) and 102 (the Midheaven) not when they are the frame's
// own within 0.0001°; with the Zodiacal house system only up to 99 (or bodyCount if larger), and 99
// only when shown.
std::vector<int> wheelPoints(const PointChoice& choice, const ChartRecord& chart, const WheelFrame& frame);

// Labels of the points of a chart, sorted by angle downwards (before spreading). `outerRing` labels
// carry the motion marks.
std::vector<WheelLabel> collectWheelPoints(const std::vector<int>& points, const ChartRecord& chart,
                                           const WheelFrame& frame, const WheelTables& tables, bool glyphs,
                                           bool outerRing);

// Spreads sorted angles (downwards) so that neighbours are at least `separation` apart: a forward
// pass pushes each next one down, holding the first at most 360° − separation / 2; a backward pass
// pushes each previous one up, holding the last at least separation / 2. The two ends are not
// neighbours across 0°.
void spreadLabelAngles(std::vector<int>& angles, int separation);

inline constexpr int labelSeparation = 40000;       // 4°
inline constexpr int innerLabelSeparation = 60000;  // 6° on the inner ring of a bi-wheel

struct WheelStyle {
    bool white = false;     // the white wheel for printing: white window, black text (F6, F8)
    bool glyphs = false;    // CENTAUR GLYPHS: symbols instead of letters
    bool unequal = false;   // UNEQUAL: zodiacal mode
    bool sidereal = false;  // SIDEREAL: the sign band follows the zodiacal constellations
    int charWidth = 8, lineHeight = 12;  // cw and lh of the 9-point report font
};

// The centre box's lines; empty ones are left out.
struct WheelTexts {
    std::string name;          // the chart's name in capitals, or "Radix", or the report's title
    std::string date;          // "20 Jul 1969"
    std::string time;          // "20h17m40s UT"
    std::string place;         // latitude text "/" longitude text
    std::string siderealTime;  // the ARMC in hours, minutes and seconds
    std::string houseSystem;   // the natal wheel's house system
};

struct WheelRequest {
    int width = 800, height = 600;
    WheelStyle style;
    PointChoice choice;
    bool zodiacalHouses = false;  // the house system is "Zodiacal"
    WheelTexts texts;
};

// A wheel and the labels drawn on it.
struct WheelPicture {
    Drawing drawing;
    std::vector<WheelLabel> outer;  // the outer ring (the only one but in a bi-wheel)
    std::vector<WheelLabel> inner;  // the inner ring of a bi-wheel: the radix
};

// The natal wheel of a chart in its own houses.
WheelPicture natalWheel(const WheelRequest& request, const WheelTables& tables, const ChartRecord& chart);
// The bi-wheel: the working chart outside, the radix inside, both in the radix's houses.
WheelPicture biWheel(const WheelRequest& request, const WheelTables& tables, const ChartRecord& working,
                     const ChartRecord& radix);
// The heliocentric wheel: the bodies' heliocentric longitudes from 0° Aries, the Earth in the Sun's
// place, no Moon. The chart's houses are those of the Zodiacal house system.
WheelPicture heliocentricWheel(const WheelRequest& request, const WheelTables& tables, const ChartRecord& chart);
// The compass: the bodies by azimuth, north at the top and west at the left, with their altitudes.
WheelPicture compassWheel(const WheelRequest& request, const WheelTables& tables, const ChartRecord& chart);

// The font of the labels' point symbols (the first segment of a label).
TextFont labelSymbolFont(bool glyphs);

}  // namespace orvel
