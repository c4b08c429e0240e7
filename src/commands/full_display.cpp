/*
 * Prints two screen reports from a chart that has already been computed. fullDisplayCommand prints
 * four tables in turn: apparent positions with constellation and sign, geocentric nodes and
 * apsides, heliocentric data, and osculating elements precessed to J2000. Each table goes through
 * printTable, which pages the output, and the && chain skips the later tables once the user
 * cancels at a pause. astronomicalDataCommand computes the houses, then prints a two-column list
 * of labelled values built by astronomicalItems. Every row reads the chart's position,
 * heliocentric, element or phase arrays by point number, using a Notation copy whose report
 * pointer is cleared.
 */
#include "commands/full_display.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/chart_computation.h"
#include "app/program.h"
#include "app/report_commands.h"
#include "app/report_pages.h"
#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/constellations.h"
#include "astro/galactic_points.h"
#include "astro/lunar_theory.h"
#include "astro/moon.h"
#include "astro/observer.h"
#include "chart/houses.h"
#include "chart/orbit_points.h"
#include "chart/planetary_hour.h"
#include "chart/sky_tables.h"
#include "io/text.h"
#include "report/channel.h"
#include "report/notation.h"

namespace orvel {

namespace {

// The Display table lists every point from nodePoint up to and including this one, whether or not
// it has a distance.
constexpr int lastAngle = 102;
const std::string separator = "\u2502";  // the table separator; "|" in files
// Colour of the values in Astronomical Data; the labels are printed in screenText.
const Rgb valueColour{255, 255, 255};

// ---- Full Display ------------------------------------------------------------------------------

struct ColumnTitle {
    // Screen column where the title starts, passed straight to printAt.
    int column;
    const char* text;
};

// Indexes the point table directly, so point must be a valid index.
const std::string& nameOf(const Program& p, int point) { return p.tables.points[static_cast<std::size_t>(point)].name; }

// A point's 13 geocentric values, read with the col:: indices.
const std::array<double, 13>& rowOf(const Program& p, int point) {
    return p.chart.positions[static_cast<std::size_t>(point)];
}

// The bodies from `first` to the chart's last that have positions.
std::vector<int> bodiesFrom(const Program& p, int first) {
    std::vector<int> points;
    // The range includes bodyCount. A distance of exactly zero marks a point without a position,
    // and that point is skipped.
    for (int point = first; point <= p.state.bodyCount; ++point)
        if (rowOf(p, point)[col::distance] != 0) points.push_back(point);
    return points;
}

constexpr int tableTopRows = 4;  // the heading, an empty line, the column titles, an empty line

// One table: its heading and column titles, one line per point, page by page on the screen, with the
// pause at the end of each page. False when the user cancelled at a pause.
bool printTable(Program& p, const std::string& title, std::initializer_list<ColumnTitle> titles,
                const std::vector<int>& points, const std::function<void(int)>& printRow) {
    ReportChannel& r = p.report;
    // The four top rows are subtracted from the page length, with at least one row per page; a
    // page length of 24 gives 20 rows.
    const int rowsPerPage = std::max(1, pageLength(p) - tableTopRows);
    auto pageTop = [&] {
        reportHeading(p, title);
        for (const ColumnTitle& t : titles) printAt(r, t.column, t.text);
        newLines(r, 2);
    };
    pageTop();
    int rows = 0;
    for (int point : points) {
        // Paging is checked before a row is printed, so no pause falls after the last row.
        // Redirected output puts all rows under one heading.
        if (rows == rowsPerPage && !r.outputRedirected) {
            finishReport(r);
            // The remaining rows are dropped, and the false return stops the caller's later
            // tables.
            if (r.cancelled) return false;
            pageTop();
            rows = 0;
        }
        printRow(point);
        newLines(r, 1);
        ++rows;
    }
    // The last page also gets its pause, and a cancel here is reported too.
    finishReport(r);
    return !r.cancelled;
}

// Degrees, minutes and seconds within the sign and the sign's two letters ("Cp" for Capricorn).
std::string secondsWithTwoLetters(const Notation& nt, double longitude) {
    // The nudge moves a value that is a hair below a sign boundary into the next sign: 59.99999
    // becomes 60.00009, so sign 3 at 0 degrees.
    double lambda = normalize(longitude + 0.0001 + nt.zodiacOffset);  // as zodiacSecondsText: no 30 degrees
    if (lambda >= 360) lambda -= 360;
    // Sign runs from 1 to 12 and indexes nt.signs. For example, 275.5 gives sign 10 with 5.5
    // degrees left within the sign.
    const int sign = static_cast<int>(lambda / 30) + 1;
    return angleText(nt, lambda - 30.0 * (sign - 1), 360, 1) + (*nt.signs)[static_cast<std::size_t>(sign)].twoLetter;
}

// Degrees and minutes of an angle below 100 degrees without the field's leading blank.
std::string narrowDegMin(const Notation& nt, double x) { return degMinText(nt, x, 360, 0).substr(1); }

std::string constellationText(const Program& p, double rightAscension, double declination) {
    std::string iau = constellationOf(p.tables.constellations, rightAscension, declination, p.chart.chartJD);
    // Pads with blanks or cuts to three characters, so the sign text that follows always starts in
    // the same column.
    iau.resize(3, ' ');
    return iau;
}

// Right ascension is divided by 15 and printed in hours with a 24 wrap. The remaining angles are
// in degrees.
void displayRow(Program& p, const Notation& nt, int point) {
    const auto& row = rowOf(p, point);
    ReportChannel& r = p.report;
    printAt(r, 3, nameOf(p, point) + " =");
    printAt(r, 14, constellationText(p, row[col::rightAscension], row[col::declination]) + "  " +
                       secondsWithTwoLetters(nt, row[col::longitude]));
    printAt(r, 31, degMinText(nt, row[col::latitude], 360, 0));
    printAt(r, 42, angleText(nt, row[col::rightAscension] / 15, 24, 1));
    printAt(r, 54, narrowDegMin(nt, row[col::declination]));
    printAt(r, 61, intText(std::lround(row[col::distanceIndex]), 3));
    // The apogee point's velocity is printed as degrees and minutes from column 64. Every other
    // point gets the angleText form from column 65.
    if (point == apogeePoint)
        printAt(r, 64, degMinText(nt, row[col::lonSpeed], 360, 0));
    else
        printAt(r, 65, angleText(nt, row[col::lonSpeed], 360, 1));
}

// Offsets 0 and 180 select the ascending or descending node and the perihelion or aphelion seen
// from the Earth. The two Helio columns print the stored element angles, which are in radians and
// converted to degrees.
void geonodesRow(Program& p, const Notation& nt, int point) {
    const ElementRecord& o = p.chart.elementRecords[static_cast<std::size_t>(point)];
    // The Sun's place is taken once per row and shared by the five geocentric conversions.
    const SunPlace sun = sunPlaceOf(p.chart);
    ReportChannel& r = p.report;
    auto at = [&](int column, double longitude) { printAt(r, column, zodiacText(nt, longitude, 0).compact); };
    printAt(r, 2, nameOf(p, point) + " =");
    at(14, geoNode(o, sun, 0));
    at(23, geoNode(o, sun, 180));
    at(32, o.node * degreesPerRadian);
    at(43, geoApsis(o, sun, 0));
    at(52, geoApsis(o, sun, 180));
    at(61, geoEmptyFocus(o, sun, 180));
    at(70, o.perihelion * degreesPerRadian);
}

void helioRow(Program& p, const Notation& nt, int point) {
    const auto& h = p.chart.helioPositions[static_cast<std::size_t>(point)];
    const ElementRecord& o = p.chart.elementRecords[static_cast<std::size_t>(point)];
    ReportChannel& r = p.report;
    printAt(r, 4, nameOf(p, point) + " =");
    printAt(r, 16, zodiacText(nt, h[helioCol::longitude], 0).longForm);
    printAt(r, 28, degMinText(nt, h[helioCol::latitude], 360, 0));
    printAt(r, 36, fixedText(h[helioCol::distance], 9, 5));
    // The index combines the elements with the radius vector and is rounded to a whole number
    // three wide.
    printAt(r, 46, intText(std::lround(helioIndex(o, h[helioCol::distance])), 3));
    printAt(r, 50, degMinText(nt, flightPathAngle(o), 360, 0));
    // GeoDist comes from the geocentric row, not the heliocentric one.
    printAt(r, 60, fixedText(rowOf(p, point)[col::distance], 9, 5));
    // The Sun has no phase, and so no magnitude of this kind.
    if (point != body::sun)
        printAt(r, 70, fixedText(p.chart.phaseData[static_cast<std::size_t>(point)][phaseCol::magnitude], 5, 1));
}

// Converts radians to degrees in the normalised range with three decimals; 1 radian prints as
// 57.296.
std::string elementAngle(double radians) { return fixedText(normalize(radians * degreesPerRadian), 7, 3); }

void osculatingRow(Program& p, int point) {
    // A copy, so precessing it leaves the chart's own elements unchanged.
    ElementRecord o = p.chart.elementRecords[static_cast<std::size_t>(point)];
    // Only records with a positive semi-major axis are precessed; the rest are printed as stored.
    if (o.a > 0) o = precessElements(toJ2000, o, p.chart.chartJD);
    ReportChannel& r = p.report;
    printAt(r, 3, nameOf(p, point) + " =");
    printAt(r, 16, fixedText(o.a, 8, 4));
    // Mean anomaly is taken as mean longitude minus perihelion: 100 and 30 degrees give 70.
    printAt(r, 27, elementAngle(o.L - o.perihelion));
    printAt(r, 36, fixedText(o.e, 8, 4));
    // Argument of perihelion is perihelion minus node.
    printAt(r, 47, elementAngle(o.perihelion - o.node));
    printAt(r, 56, elementAngle(o.inclination));
    printAt(r, 66, elementAngle(o.node));
}

// ---- Astronomical Data -----------------------------------------------------------------------

struct DataItem {
    std::string label;
    std::string value;  // empty: nothing is printed
};

std::string longForm(const Notation& nt, double longitude) { return zodiacText(nt, longitude, 0).longForm; }

// The first two characters, a blank and the last three of the long form: " 5 Ari".
std::string degreeAndSign(const Notation& nt, double longitude) {
    const std::string t = longForm(nt, longitude);
    // Assumes the long form has at least three characters.
    return t.substr(0, 2) + " " + t.substr(t.size() - 3);
}

// The long form without the blank that leads it for a degree below 10 (a tens digit is kept).
std::string compactLongForm(const Notation& nt, double longitude) {
    const std::string t = longForm(nt, longitude);
    return t.front() == ' ' ? t.substr(1) : t;
}

// A direction in the sky: longitude, the separator and the latitude.
std::string skyPosition(const Notation& nt, const Polar& place) {
    return compactLongForm(nt, place.longitude) + " " + separator + degMinText(nt, place.latitude, 360, 0);
}

// Hours, minutes and seconds of a time that may exceed a day; the hours are counted in full.
std::string fullHoursText(double days) {
    // Rounds the absolute value to seconds and adds the sign separately. Hours are not wrapped:
    // 0.00081 days is 69.984 s, shown as 0h01m10s, and 1.5 days is 36h00m00s.
    const long seconds = std::lround(std::fabs(days) * 86400);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%s%ldh%02ldm%02lds", days < 0 ? "-" : "", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return buffer;
}

std::string planetaryHourText(const Program& p) {
    const auto hour = planetaryHour(p.chart);
    // With no planetary hour the value is empty, so only the label is printed.
    if (!hour) return {};
    return trimmed(nameOf(p, hour->ruler)) + ", hour " + std::to_string(hour->hour) + " of " +
           p.tables.weekdays[static_cast<std::size_t>(hour->weekday)].substr(0, 3);
}

std::string dateText(const Program& p) {
    // The day gets its hour fraction with two decimals, so day 5 at 12 hours shows 5.50. The month
    // name and year come from the report header, not from this conversion.
    const CivilDate date = dayNumberToDate(p.chart.chartJD, p.state.gregorianReform);
    const ChartHeader& h = p.report.header;
    return h.monthName + " " + trimmed(fixedText(date.day + date.hours / 24, 0, 2)) + " " + h.year;
}

// Arc seconds of general precession a year at T: (50287.96195 + P(T)) / 1000.
double precessionSpeed(double T) {
    // Horner form of the polynomial. At T = 0 the result is 50.28796, printed as 50.29.
    const double P = T * (221.08696 + T * (0.221775 + T * (-0.9408 + T * (-0.009 + 0.001 * T))));
    return (50287.96195 + P) / 1000;
}

std::vector<DataItem> astronomicalItems(Program& p, const Notation& nt) {
    const ChartRecord& c = p.chart;
    const LunarExtras& x = c.lunarExtras;
    const auto& moon = rowOf(p, body::moon);
    // The Vernal Point is formatted with this copy, so the zodiac offset does not shift it.
    Notation unshifted = nt;
    unshifted.zodiacOffset = 0;

    const FixedObjectDate sky = fixedObjectDateOf(c);
    auto galactic = [&](GalacticPoint point) { return skyPosition(nt, galacticPosition(point, sky, p.ephemeris.time)); };
    // Working on a copy keeps the chart's own row 97 as it was.
    ChartRecord barycentric = c;  // barycentreSun writes row 97, the user object's
    barycentreSun(p.ephemeris, barycentric);
    const auto& bary = barycentric.helioPositions[97];
    // UT is converted to degrees, the observer's longitude is subtracted, and the result goes back
    // to hours. UT 10h at longitude -30 gives 180 degrees, so 12h.
    const double localTime = normalize(15 * c.utHours - c.observer.longitude) / 15;
    // Adding 24 keeps fmod's argument positive when the equation of time is negative: 0.1 minus
    // 0.2 gives 23.9.
    const double apparentTime = std::fmod(localTime + c.equationOfTime + 24, 24.0);
    const double meanSunApogee = normalize(c.lunar.sunMeanLongitude - c.fundamentals.lPrime + 180);
    const double corrected = correctedApogee(c.lunar.moonMeanLongitude, c.fundamentals.l, c.sunApparentLongitude);
    // Illuminated fraction as a percentage.
    const double illuminated = c.phaseData[body::moon][phaseCol::illuminated] * 100;

    // Items alternate left and right, so each consecutive pair forms one printed line. Reordering
    // or adding a single item shifts every later pair.
    return {
        {"Year", trimmed(fixedText(c.decimalYear, 0, 3))},
        {"Lunar Velocity", angleText(nt, moon[col::lonSpeed], 360, 1)},
        {"Date", dateText(p)},
        {"Lunar Phase", trimmed(fixedText(illuminated, 4, 1) + "% (" + std::to_string(c.lunarPhaseDay) + "/28)")},
        {"Planetary Hour", planetaryHourText(p)},
        {"Parallax Moon", angleText(nt, horizontalParallax(moon[col::distance]), 360, 1)},
        {"Julian Day", fixedText(c.chartJD + julianDayOffset, 0, 5)},
        {"Mean Node", longForm(nt, x.meanNode)},
        {"Delta-t", fullHoursText(c.deltaT)},
        {"True Node", longForm(nt, x.trueNode)},
        {"Universal Time", angleText(nt, c.utHours, 24, 1)},
        {" --topocentric", longForm(nt, x.trueNodeTopocentric)},
        {"Local Time", angleText(nt, localTime, 24, 1)},
        {" --descending", longForm(nt, x.southNodeTopocentric)},
        {"Equation Time", angleText(nt, c.equationOfTime, 24, 1)},
        {"Mean Apogee", longForm(nt, x.meanApogee)},
        {"Apparent Time", angleText(nt, apparentTime, 24, 1)},
        {"True Apogee", longForm(nt, x.trueApogee)},
        {"Galactic Center", galactic(GalacticPoint::centre)},
        {" --topocentric", longForm(nt, x.trueApogeeTopocentric)},
        {"Galactic Node", galactic(GalacticPoint::northPole)},
        {" --perigee", longForm(nt, x.truePerigeeTopocentric)},
        {"Great Attractor", galactic(GalacticPoint::greatAttractor)},
        {" --empty focus", longForm(nt, x.emptyFocusTopocentric)},
        {"Helio Barycenter", skyPosition(nt, {bary[helioCol::longitude], bary[helioCol::latitude], 1})},
        {"Natural Apogee", longForm(nt, naturalApsis(apsisKind::apogee, c.chartJD, c.decimalYear, p.ephemeris.moon))},
        {"Vernal Point", compactLongForm(unshifted, c.siderealOffset)},
        {"Natural Perigee",
         degreeAndSign(nt, naturalApsis(apsisKind::perigee, c.chartJD, c.decimalYear, p.ephemeris.moon))},
        {"Mean Sun Apogee", angleText(nt, meanSunApogee, 360, 1)},
        {"Corrected Apog.", degreeAndSign(nt, corrected)},
        {"True Sun Apogee", longForm(nt, c.elementRecords[body::sun].perihelion * degreesPerRadian + 180)},
        {"White Moon", longForm(nt, whiteMoon(c.T))},
        {"Nutation", fixedText(c.nutationLongitude * 3600, 0, 1) + "\""},
        {"Dark Moon S.F.", longForm(nt, x.darkMoons[0])},
        {"precession speed", fixedText(precessionSpeed(c.T), 0, 2) + "\""},
        {"Dark Moon S.E.", longForm(nt, x.darkMoons[1])},
        {"Obliquity", angleText(nt, c.obliquity, 360, 1)},
        {"Fortuna D.", longForm(nt, c.houseCusps[cusp::fortuna])},
        {"Ayanamsa", angleText(nt, normalize(360 - c.siderealOffset), 360, 1)},
        {"Fortuna N.", longForm(nt, nightFortune(c))},
    };
}

// Odd items on the left (label at column 2, value at 19), even ones on the right (45, 59); a
// right-hand label of 15 characters gives its last one to the value's separator.
void printAstronomicalData(Program& p) {
    Notation nt = notationOf(p);
    // Formatting here returns strings and does not write through the notation.
    nt.report = nullptr;
    ReportChannel& r = p.report;
    const std::vector<DataItem> items = astronomicalItems(p, nt);
    for (std::size_t n = 0; n < items.size(); ++n) {
        // Even indices go on the left: item 0, Year, and item 1, Lunar Velocity, share the first
        // line.
        const bool left = n % 2 == 0;
        setTextColour(r, screenText);
        printAt(r, left ? 2 : 45, items[n].label);
        if (!items[n].value.empty()) {
            setTextColour(r, valueColour);
            printAt(r, left ? 19 : 59, (left ? "= " : "") + separator + items[n].value);
        }
        // The line ends only after a right-hand item.
        if (!left) newLines(r, 1);
    }
    // Restores the normal colour after the last value.
    setTextColour(r, screenText);
}

}  // namespace

void fullDisplayCommand(Program& p) {
    p.report.degreeSign = ",";
    Notation nt = notationOf(p);
    nt.report = nullptr;
    // Bodies from the Moon that have positions, followed by every point from nodePoint to
    // lastAngle.
    std::vector<int> display = bodiesFrom(p, body::moon);
    for (int point = nodePoint; point <= lastAngle; ++point) display.push_back(point);
    // The && chain stops at the first table that returns false, so a cancel skips every table
    // after it.
    const bool more = printTable(p, "   DISPLAY",
                                 {{15, "Longitude   IAU"}, {32, "Latitude"}, {42, "Ascension"}, {55, "Dec"},
                                  {62, "g%"}, {66, "velocity"}},
                                 display, [&](int point) { displayRow(p, nt, point); }) &&
                      printTable(p, "  GEONODES",
                                 {{12, "Ascending"}, {22, "Descending"}, {33, "Helio"}, {43, "Perihel"},
                                  {52, "Aphel"}, {61, "GFocus"}, {70, "Helio"}},
                                 bodiesFrom(p, body::mercury), [&](int point) { geonodesRow(p, nt, point); }) &&
                      printTable(p, "     HELIO",
                                 {{16, "HelioLon"}, {27, "HelioLat"}, {37, "Radiovec"}, {47, "h%"}, {51, "CrossA"},
                                  {62, "GeoDist"}, {72, "Vm"}},
                                 bodiesFrom(p, body::sun), [&](int point) { helioRow(p, nt, point); });
    if (!more) return;
    // The last table, so its result is not needed.
    printTable(p, "  OSCULAT2000",
               {{20, "ax"}, {30, "M"}, {40, "ec"}, {50, "w"}, {59, "cl"}, {68, "an"}}, bodiesFrom(p, body::moon),
               [&](int point) { osculatingRow(p, point); });
}

void astronomicalDataCommand(Program& p) {
    // The houses come first because the Fortuna D. item reads the house cusps.
    computeChartHouses(p);
    reportHeading(p, "  ASTRONOM");
    printAstronomicalData(p);
    finishReport(p.report);
}

}  // namespace orvel
