#include "graphics/sky_views.h"

#include <algorithm>
#include <cmath>

#include "astro/angles.h"
#include "astro/frames.h"
#include "astro/horizon.h"
#include "chart/houses.h"
#include "chart/sky_tables.h"
#include "graphics/wheel_symbols.h"
#include "io/text.h"

namespace orvel {

namespace {

const Rgb black{0, 0, 0};
const Rgb starColour{255, 255, 255};
const Rgb bodyColour{255, 255, 64};
const Rgb bodyDotColour{255, 64, 64};
const Rgb equatorColour{90, 140, 255};
const Rgb eclipticColour{255, 190, 60};
const Rgb signColour{255, 255, 64};
const Rgb captionColour{0, 255, 255};
const Rgb gridColour{60, 60, 60};
const Rgb darkBlue{0, 0, 110};
const Rgb crossColour{40, 40, 200};
const Rgb farColour{110, 110, 110};
const Rgb angleLabelColour{255, 255, 255};
// Star names by magnitude: the brighter the star, the lighter its name.
const Rgb brightNameColour{200, 200, 200}, middleNameColour{140, 140, 140}, faintNameColour{95, 95, 95};

constexpr double fullCircle = 360, halfCircle = 180, quarterCircle = 90;
constexpr double captionHeight = 24, footHeight = 22;  // the caption above a view, the scale below it
constexpr double minimumDeclination = 30;              // the constellation views show at least ±30°
constexpr double tickLatitude = 2, tickStep = 0.5;     // the ecliptic's ticks where a sign begins
constexpr double signLabelLift = 14;
constexpr double hourStep = 15;                        // right ascension marks every hour
constexpr double altitudeGridStep = 30;
constexpr double discMargin = 28;
constexpr double sphereMargin = 34;
constexpr int sphereEclipticDots = 361;
constexpr int signStep = 30;
constexpr double brightMagnitude = 2, middleMagnitude = 3.5;

TextFont captionFont() { return {"DejaVu Sans Mono", 14, true}; }
TextFont scaleFont() { return {wheelSymbolFont, 10, false}; }
TextFont starNameFont() { return {wheelSymbolFont, 8, false}; }
TextFont bodyFont() { return {wheelSymbolFont, 16, false}; }
TextFont signFont() { return {wheelSymbolFont, 15, false}; }
TextFont letterFont() { return {wheelSymbolFont, 14, true}; }

// The radius of a star's disc by its magnitude: about 4 pixels for the brightest, 0.7 for the faintest.
double starRadius(double magnitude) { return std::clamp(0.6 * (5.8 - magnitude), 0.7, 4.0); }

Rgb starNameColour(double magnitude) {
    if (magnitude < brightMagnitude) return brightNameColour;
    return magnitude < middleMagnitude ? middleNameColour : faintNameColour;
}

// A catalogue name "alfAnd Alpheratz": the proper name after the six characters of the designation
// when there is one, else the designation.
std::string starLabel(const std::string& name) {
    constexpr std::size_t designationWidth = 6;
    std::string t = trimmed(name);
    if (t.size() > designationWidth + 1) return t.substr(designationWidth + 1);
    return t.substr(0, std::min(t.size(), designationWidth));
}

void drawStar(Drawing& d, Point at, const StarPlace& star) {
    double r = starRadius(star.magnitude);
    d.circle(at, r, starColour, 0, starColour);
    d.text({at.x + r + 2, at.y + 3}, starLabel(star.name), starNameColour(star.magnitude), starNameFont());
}

void drawBody(Drawing& d, Point at, const std::string& symbol, Rgb colour = bodyColour) {
    d.circle(at, 2, bodyDotColour, 0, bodyDotColour);
    d.text({at.x, at.y - 12}, symbol, colour, bodyFont(), TextAnchor::Centre);
}

void caption(Drawing& d, const std::string& text) {
    d.text({d.width / 2.0, captionHeight - 6}, text, captionColour, captionFont(), TextAnchor::BaselineCentre);
}

// ---- Constellations ---------------------------------------------------------------------------------

struct FieldFrame {
    double field = 0;
    int view = 0;
    int width = 0;
    double top = 0, bottom = 0;  // pixels
    double declinationLimit = 0;  // ± degrees shown

    double x(double rightAscension) const { return constellationColumn(rightAscension, field, view, width); }
    double y(double declination) const {
        return (top + bottom) / 2 - declination * (bottom - top) / (2 * declinationLimit);
    }
    bool shows(double rightAscension, double declination) const {
        return inConstellationView(rightAscension, field, view) && std::abs(declination) <= declinationLimit;
    }
    Point at(double rightAscension, double declination) const { return {x(rightAscension), y(declination)}; }
};

FieldFrame fieldFrame(const Drawing& d, double field, int view) {
    FieldFrame f;
    f.field = field;
    f.view = view;
    f.width = d.width;
    f.top = captionHeight;
    f.bottom = d.height - footHeight;
    // About the same scale across and up, never less than the zodiac's band.
    f.declinationLimit = std::max(minimumDeclination, field * (f.bottom - f.top) / d.width / 2);
    return f;
}

// Right ascension marks every hour along the foot of the view.
void drawHourScale(Drawing& d, const FieldFrame& f) {
    for (double a = f.view * f.field; a <= (f.view + 1) * f.field; a += hourStep) {
        double x = std::clamp(f.x(a), 12.0, d.width - 12.0);
        d.line({x, f.bottom}, {x, f.bottom + 4}, gridColour);
        int hours = static_cast<int>(std::lround(normalize(a) / hourStep));
        d.text({x, d.height - 4.0}, std::to_string(hours) + "h", gridColour, scaleFont(), TextAnchor::BaselineCentre);
    }
}

// The right ascension and declination of an ecliptic longitude and latitude (true obliquity).
Equatorial equatorialOfEclipticPlace(const ChartRecord& chart, double longitude, double latitude) {
    ObliquityTable obliquities{};
    obliquities[1] = {chart.sinObliquity, chart.cosObliquity};
    Polar p = toPolar(eclipticToEquatorial(1, toVector(longitude, latitude, 1), obliquities));
    return {p.longitude, p.latitude};
}

std::string degreeText(double degrees) { return std::to_string(static_cast<int>(std::lround(degrees))) + "\u00B0"; }

// ---- Horizon ----------------------------------------------------------------------------------------

// "S___WEST___N ": "S", "WEST", "N".
std::vector<std::string> titleDirections(const std::string& title) {
    std::vector<std::string> parts;
    std::string rest = trimmed(title);
    for (std::size_t bar = rest.find("___"); bar != std::string::npos; bar = rest.find("___")) {
        parts.push_back(rest.substr(0, bar));
        rest = rest.substr(bar + 3);
    }
    parts.push_back(rest);
    parts.resize(3);
    return parts;
}

struct PanoramaFrame {
    double leftAzimuth = 0;
    int width = 0;
    double top = 0, bottom = 0;

    // The azimuth's distance from the left edge, 0..360.
    double across(double azimuth) const { return normalize(azimuth - leftAzimuth); }
    bool shows(const HorizontalPosition& h) const { return h.altitude >= 0 && across(h.azimuth) <= halfCircle; }
    Point at(const HorizontalPosition& h) const {
        return {across(h.azimuth) * width / halfCircle, bottom - h.altitude * (bottom - top) / quarterCircle};
    }
};

Drawing panorama(const SkyViewRequest& request, const ChartRecord& chart, int view) {
    Drawing d;
    d.width = request.width;
    d.height = request.height;
    d.background = black;
    PanoramaFrame f{panoramaLeftAzimuth(view), d.width, captionHeight, d.height - footHeight};
    for (double altitude = altitudeGridStep; altitude < quarterCircle; altitude += altitudeGridStep) {
        double y = f.at({0, altitude}).y;
        d.line({0, y}, {static_cast<double>(d.width), y}, gridColour);
        d.text({4, y - 3}, degreeText(altitude), gridColour, scaleFont());
    }
    d.line({0, f.bottom}, {static_cast<double>(d.width), f.bottom}, captionColour);
    const LocalSky sky = localSkyOf(chart);
    for (const StarPlace& star : request.stars) {
        HorizontalPosition h = horizontalPosition(star.rightAscension, star.declination, sky);
        if (f.shows(h)) drawStar(d, f.at(h), star);
    }
    for (const SkyBody& body : request.bodies) {
        HorizontalPosition h = horizontalPosition(body.rightAscension, body.declination, sky);
        if (f.shows(h)) drawBody(d, f.at(h), body.symbol);
    }
    caption(d, horizonTitle(view));
    // The three directions of the title under the horizon: at the left edge, the centre, the right edge.
    const double foot = d.height - 5.0;
    const std::vector<std::string> directions = titleDirections(horizonTitle(view));
    d.text({4, foot}, directions[0], captionColour, letterFont());
    d.text({d.width / 2.0, foot}, directions[1], captionColour, letterFont(), TextAnchor::BaselineCentre);
    d.text({d.width - 4.0, foot}, directions[2], captionColour, letterFont(), TextAnchor::BaselineRight);
    return d;
}

Drawing wholeSky(const SkyViewRequest& request, const ChartRecord& chart) {
    Drawing d;
    d.width = request.width;
    d.height = request.height;
    d.background = black;
    const Point centre{d.width / 2.0, d.height / 2.0};
    const double radius = std::min(d.width, d.height) / 2.0 - discMargin;
    d.circle(centre, radius, darkBlue, 1, darkBlue);
    // North at the top, east at the left: the sky as seen looking up. Azimuths run from the south
    // towards the west.
    auto at = [&](const HorizontalPosition& h) {
        double r = (quarterCircle - h.altitude) / quarterCircle * radius;
        return Point{centre.x + r * sinDeg(h.azimuth), centre.y + r * cosDeg(h.azimuth)};
    };
    for (double altitude = altitudeGridStep; altitude < quarterCircle; altitude += altitudeGridStep)
        d.circle(centre, (quarterCircle - altitude) / quarterCircle * radius, gridColour);
    const LocalSky sky = localSkyOf(chart);
    for (const StarPlace& star : request.stars) {
        HorizontalPosition h = horizontalPosition(star.rightAscension, star.declination, sky);
        if (h.altitude >= 0) drawStar(d, at(h), star);
    }
    for (const SkyBody& body : request.bodies) {
        HorizontalPosition h = horizontalPosition(body.rightAscension, body.declination, sky);
        if (h.altitude >= 0) drawBody(d, at(h), body.symbol);
    }
    d.text(centre, "Z", captionColour, letterFont(), TextAnchor::Centre);
    const double rim = radius + discMargin / 2;
    d.text({centre.x, centre.y - rim}, "N", captionColour, letterFont(), TextAnchor::Centre);
    d.text({centre.x, centre.y + rim}, "S", captionColour, letterFont(), TextAnchor::Centre);
    d.text({centre.x - rim, centre.y}, "E", captionColour, letterFont(), TextAnchor::Centre);
    d.text({centre.x + rim, centre.y}, "W", captionColour, letterFont(), TextAnchor::Centre);
    return d;
}

}  // namespace

// ---- Constellations ---------------------------------------------------------------------------------

int constellationViewCount(double field) { return static_cast<int>(std::lround(fullCircle / field)); }

bool inConstellationView(double rightAscension, double field, int view) {
    double offset = rightAscension - view * field;
    return offset > 0 && offset < field;
}

double constellationColumn(double rightAscension, double field, int view, int width) {
    return width - (rightAscension - view * field) * width / field;
}

Drawing constellationView(const SkyViewRequest& request, const ChartRecord& chart, double field, int view) {
    Drawing d;
    d.width = request.width;
    d.height = request.height;
    d.background = black;
    const FieldFrame f = fieldFrame(d, field, view);
    for (const StarPlace& star : request.stars)
        if (f.shows(star.rightAscension, star.declination)) drawStar(d, f.at(star.rightAscension, star.declination), star);
    for (const SkyBody& body : request.bodies)
        if (f.shows(body.rightAscension, body.declination)) drawBody(d, f.at(body.rightAscension, body.declination), body.symbol);
    for (int degree = 0; degree <= static_cast<int>(std::lround(field)); ++degree) {
        double a = view * field + degree;
        if (inConstellationView(a, field, view)) d.dot(f.at(a, 0), equatorColour, 2);
    }
    const int wholeField = static_cast<int>(std::lround(field));
    for (int degree = 0; degree <= wholeField; ++degree) {
        double longitude = wholeField * view + degree;
        Equatorial e = equatorialOfEclipticPoint(chart, normalize(longitude));
        if (f.shows(e.rightAscension, e.declination)) d.dot(f.at(e.rightAscension, e.declination), eclipticColour, 2);
        if (static_cast<int>(longitude) % signStep != 0) continue;
        // A tick across the ecliptic and the symbol of the sign that begins there.
        for (double latitude = -tickLatitude; latitude <= tickLatitude; latitude += tickStep) {
            Equatorial q = equatorialOfEclipticPlace(chart, normalize(longitude), latitude);
            if (f.shows(q.rightAscension, q.declination)) d.dot(f.at(q.rightAscension, q.declination), eclipticColour, 2);
        }
        if (f.shows(e.rightAscension, e.declination)) {
            int sign = static_cast<int>(normalize(longitude) / signStep) + 1;
            Point at = f.at(e.rightAscension, e.declination);
            d.text({at.x, at.y + signLabelLift + 4}, request.signSymbols[static_cast<std::size_t>(sign)], signColour,
                   signFont(), TextAnchor::Centre);
        }
    }
    drawHourScale(d, f);
    d.text({4, f.y(0) - 3}, "0\u00B0", equatorColour, scaleFont());
    d.text({4, f.top + 12}, "+" + degreeText(f.declinationLimit), gridColour, scaleFont());
    d.text({4, f.bottom - 3}, "-" + degreeText(f.declinationLimit), gridColour, scaleFont());
    caption(d, "RIGHT ASCENSION " + degreeText(view * field) + " - " + degreeText((view + 1) * field));
    return d;
}

// ---- Horizon ----------------------------------------------------------------------------------------

std::string horizonTitle(int view) {
    constexpr std::size_t titleWidth = 13;
    return std::string(horizonTitles).substr(static_cast<std::size_t>(view - 1) * titleWidth, titleWidth);
}

double panoramaLeftAzimuth(int view) { return normalize(-quarterCircle * (view - 1)); }

Drawing horizonView(const SkyViewRequest& request, const ChartRecord& chart, int view) {
    return view == horizonViewCount ? wholeSky(request, chart) : panorama(request, chart, view);
}

// ---- Sphere -----------------------------------------------------------------------------------------

SpherePoint spherePoint(double azimuth, double altitude, int width, int height) {
    const double radius = std::min(width, height) / 2.0 - sphereMargin;
    const double south = cosDeg(altitude) * cosDeg(azimuth), west = cosDeg(altitude) * sinDeg(azimuth);
    const double up = sinDeg(altitude);
    return {{width / 2.0 + radius * west, height / 2.0 - radius * up}, south >= 0};
}

Drawing sphereView(const SkyViewRequest& request, const ChartRecord& chart) {
    Drawing d;
    d.width = request.width;
    d.height = request.height;
    const Point centre{d.width / 2.0, d.height / 2.0};
    const double radius = std::min(d.width, d.height) / 2.0 - sphereMargin;
    d.circle(centre, radius, crossColour);
    d.line({centre.x - radius, centre.y}, {centre.x + radius, centre.y}, crossColour);
    d.line({centre.x, centre.y - radius}, {centre.x, centre.y + radius}, crossColour);
    const LocalSky sky = localSkyOf(chart);
    auto eclipticPoint = [&](double longitude) {
        Equatorial e = equatorialOfEclipticPoint(chart, normalize(longitude));
        HorizontalPosition h = horizontalPosition(e.rightAscension, e.declination, sky);
        return spherePoint(h.azimuth, h.altitude, d.width, d.height);
    };
    for (int degree = 0; degree < sphereEclipticDots; ++degree) {
        SpherePoint s = eclipticPoint(degree);
        d.dot({s.at.x - 1, s.at.y - 1}, s.near ? eclipticColour : farColour, 2);
        if (degree % signStep != 0 || degree == static_cast<int>(fullCircle)) continue;
        d.line(s.at, centre, signColour);
        // The sign's symbol a little beyond the dot, away from the centre.
        double dx = s.at.x - centre.x, dy = s.at.y - centre.y, length = std::hypot(dx, dy);
        Point label = length > 1 ? Point{s.at.x + dx / length * signLabelLift, s.at.y + dy / length * signLabelLift}
                                 : Point{s.at.x, s.at.y - signLabelLift};
        d.text(label, request.signSymbols[static_cast<std::size_t>(degree / signStep + 1)], signColour, signFont(),
               TextAnchor::Centre);
    }
    for (auto [label, cusp] : {std::pair{"Asc", 13}, {"MC", 14}}) {
        double degree = std::nearbyint(chart.houseCusps[static_cast<std::size_t>(cusp)]);
        SpherePoint s = eclipticPoint(degree);
        d.text({s.at.x + 6, s.at.y + 14}, label, angleLabelColour, letterFont());
    }
    for (const SkyBody& body : request.bodies) {
        HorizontalPosition h = horizontalPosition(body.rightAscension, body.declination, sky);
        SpherePoint s = spherePoint(h.azimuth, h.altitude, d.width, d.height);
        drawBody(d, s.at, body.symbol, s.near ? bodyColour : farColour);
    }
    const double rim = radius + sphereMargin / 2;
    d.text({centre.x, centre.y - rim}, "Z", captionColour, letterFont(), TextAnchor::Centre);
    d.text({centre.x - rim, centre.y}, "E", captionColour, letterFont(), TextAnchor::Centre);
    d.text({centre.x + rim, centre.y}, "W", captionColour, letterFont(), TextAnchor::Centre);
    return d;
}

}  // namespace orvel
