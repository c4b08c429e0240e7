#include "graphics/transit_graph.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/frames.h"
#include "astro/precession.h"
#include "graphics/wheel_symbols.h"
#include "report/notation.h"

namespace orvel {

namespace {

const Rgb guideColour{128, 128, 128};
const Rgb firstColour{0, 255, 255};
const Rgb secondColour{255, 255, 64};
const Rgb apsisColour{128, 128, 128};
const Rgb radixColour{153, 102, 51};
const Rgb radixLabelColour{255, 204, 153};
const Rgb dateColour{160, 160, 160};

constexpr double fullCircle = 360;
constexpr double dotSize = 2;
constexpr double radixLabelStep = 12, radixLabelLift = 3;
constexpr double titleBaseline = 13;
// The Moon, node and apogee keep within this distance: the full scale of their distances, AU.
constexpr double lunarFullScale = 0.003086257676270861;
constexpr double headroom = 1.2;            // the full scale lies 20% above the largest value
constexpr double lunarDeclinationExtra = 6; // the Moon's and the apogee's declination beyond i

namespace point {
inline constexpr int moon = 1, node = 98, apogee = 99;
}

TextFont titleFont() { return {wheelSymbolFont, 13, true}; }
TextFont dateFont() { return {wheelSymbolFont, 11, false}; }
TextFont radixLabelFont() { return {wheelSymbolFont, 13, false}; }

bool longitudes(TransitQuantity q) { return q == TransitQuantity::Longitude || q == TransitQuantity::HarmonicLongitude; }

bool lunar(int point) { return point == point::moon || point == point::node || point == point::apogee; }

void plot(Drawing& d, double x, double y, Rgb colour) { d.dot({x - dotSize / 2, y - dotSize / 2}, colour, dotSize); }

// The values of the guide lines at their right ends: 0° and 360° of the longitudes; 0 and the upper
// line's value of the others (degrees, or AU).
void drawGuideValues(Drawing& d, TransitQuantity quantity, double fullScale, double lower, double upper) {
    const double right = d.width - 4.0;
    if (longitudes(quantity)) {
        d.text({right, upper - 3}, "0\u00B0", guideColour, dateFont(), TextAnchor::BaselineRight);
        d.text({right, lower - 3}, "360\u00B0", guideColour, dateFont(), TextAnchor::BaselineRight);
        return;
    }
    const std::string unit = quantity == TransitQuantity::Declination ? "\u00B0" : " AU";
    const double upperValue = (lower - upper) / (d.height - transitMargin) * fullScale;
    const int decimals = quantity == TransitQuantity::Declination ? 1 : upperValue < 0.1 ? 5 : 2;
    d.text({right, lower - 3}, "0" + unit, guideColour, dateFont(), TextAnchor::BaselineRight);
    d.text({right, upper - 3}, fixedText(upperValue, 1, decimals) + unit, guideColour, dateFont(),
           TextAnchor::BaselineRight);
}

}  // namespace

std::string transitTitle(TransitQuantity quantity) {
    switch (quantity) {
        case TransitQuantity::Longitude: return "LONGITUDE OF ";
        case TransitQuantity::HarmonicLongitude: return "4TH HARMONIC ";
        case TransitQuantity::Declination: return "DECLINATION OF ";
        case TransitQuantity::GeoDistance: return "GEODISTANCE OF ";
        case TransitQuantity::HelioDistance: return "HELIODISTANCE OF ";
        case TransitQuantity::SemiMajorAxis: return "SEMIMAJOR AXIS OF ";
    }
    return {};
}

std::string secondBodyTitle(TransitQuantity quantity, const std::string& name) {
    return quantity == TransitQuantity::SemiMajorAxis ? "DISTANCE FROM " + name : name;
}

double transitScale(TransitQuantity quantity) {
    switch (quantity) {
        case TransitQuantity::Longitude: return 1;
        case TransitQuantity::HarmonicLongitude: return 4;
        case TransitQuantity::Declination: return 30;
        default: return 60;
    }
}

double fullScaleValue(TransitQuantity quantity, int point, const ElementRecord& elements, double trueObliquity) {
    const double aphelion = elements.a * (1 + elements.e);
    double v = transitScale(quantity);
    switch (quantity) {
        case TransitQuantity::Longitude:
        case TransitQuantity::HarmonicLongitude:
            return v;
        case TransitQuantity::Declination:
            v = trueObliquity + headroom * elements.inclination * degreesPerRadian;
            if (point == point::moon || point == point::apogee) v += lunarDeclinationExtra;
            break;
        case TransitQuantity::GeoDistance:
        case TransitQuantity::HelioDistance:
            v = lunar(point) ? lunarFullScale : headroom * (aphelion + 1);
            break;
        case TransitQuantity::SemiMajorAxis:
            v = headroom * aphelion;
            break;
    }
    return v > 0 ? v : transitScale(quantity);
}

double transitValue(TransitQuantity quantity, const ChartRecord& chart, int point, double radixJD) {
    const auto& row = chart.positions[static_cast<std::size_t>(point)];
    switch (quantity) {
        case TransitQuantity::Longitude:
        case TransitQuantity::HarmonicLongitude:
            return normalize(row[col::longitude] + chart.zodiacOffset);
        case TransitQuantity::Declination:
            if (radixJD == 0) return std::abs(row[col::declination]);
            return std::abs(precessEquatorial(radixJD, chart.chartJD, row[col::rightAscension], row[col::declination]).declination);
        case TransitQuantity::GeoDistance:
            return row[col::distance];
        case TransitQuantity::HelioDistance:
            return chart.helioPositions[static_cast<std::size_t>(point)][helioCol::distance];
        case TransitQuantity::SemiMajorAxis:
            return chart.elementRecords[static_cast<std::size_t>(point)].a;
    }
    return 0;
}

double pairDistance(const ChartRecord& chart, int first, int second) {
    auto place = [&](int point) {
        const auto& row = chart.positions[static_cast<std::size_t>(point)];
        return toVector(row[col::longitude], row[col::latitude], row[col::distance]);
    };
    return vectorLength(place(first) - place(second));
}

double transitColumn(double t, double start, double end, int width) {
    if (end == start) return 0;
    return std::nearbyint((t - start) * width / (end - start));
}

double transitRow(TransitQuantity quantity, double value, double fullScale, int height) {
    const double plotHeight = height - transitMargin;
    if (longitudes(quantity))
        return transitMargin / 2 + std::nearbyint(normalize(value * transitScale(quantity)) * plotHeight / fullCircle);
    return height - transitMargin - std::nearbyint(value * plotHeight / fullScale);
}

std::pair<double, double> guideRows(TransitQuantity quantity, int height) {
    const double baseline = longitudes(quantity) ? height - transitMargin / 2.0 : height - transitMargin;
    return {baseline, height - baseline};
}

TransitGraphPicture transitGraph(const TransitGraphRequest& request) {
    TransitGraphPicture picture;
    Drawing& d = picture.drawing;
    d.width = request.width;
    d.height = request.height;
    const auto [lower, upper] = guideRows(request.quantity, d.height);
    d.line({0, lower}, {static_cast<double>(d.width), lower}, guideColour);
    d.line({0, upper}, {static_cast<double>(d.width), upper}, guideColour);
    drawGuideValues(d, request.quantity, request.fullScale, lower, upper);
    d.text({4, titleBaseline}, request.title, firstColour, titleFont());
    d.text({4, 2 * titleBaseline + 2}, request.secondTitle, secondColour, titleFont());

    auto row = [&](double value) { return transitRow(request.quantity, value, request.fullScale, d.height); };
    for (const TransitSample& s : request.samples) {
        const double x = transitColumn(s.t, request.start, request.end, d.width);
        picture.columns.push_back(x);
        if (s.perihelion && s.aphelion) d.line({x, row(*s.perihelion)}, {x, row(*s.aphelion)}, apsisColour);
        plot(d, x, row(s.first), firstColour);
        if (s.second) plot(d, x, row(*s.second), secondColour);
    }

    int labelled = 0;
    for (const RadixLine& line : request.radixLines) {
        const double y = row(line.value);
        if (y < upper || y > lower) continue;
        d.line({0, y}, {static_cast<double>(d.width), y}, radixColour);
        d.text({4 + radixLabelStep * labelled++, y - radixLabelLift}, line.symbol, radixLabelColour, radixLabelFont());
    }
    d.text({4, d.height - 3.0}, request.startDate, dateColour, dateFont());
    d.text({d.width - 4.0, d.height - 3.0}, request.endDate, dateColour, dateFont(), TextAnchor::BaselineRight);
    return picture;
}

}  // namespace orvel
