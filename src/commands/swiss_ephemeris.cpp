#include "commands/swiss_ephemeris.h"

#include <cmath>
#include <filesystem>

#include "app/configuration.h"
#include "app/date_range.h"
#include "app/program.h"
#include "app/report_commands.h"
#include "astro/calendar.h"
#include "astro/precession.h"
#include "astro/swiss_library.h"
#include "app/chart_computation.h"
#include "app/radix.h"
#include "report/channel.h"
#include "report/list_views.h"
#include "report/notation.h"
#include "io/text.h"

namespace orvel {

namespace {

constexpr int withSpeed = 256;
constexpr int geometricOfDate = 1296;     // speeds, true geometric position, no aberration
constexpr int heliocentricJ2000 = 1144;   // heliocentric, true geometric, J2000.0, no nutation
constexpr double kilometresPerAU = 149597870.691;

// Chiron and Pholus are also the library's own bodies 15 and 16, in its main files; its asteroid files
// for them (catalogue numbers 2060 and 5145) are often not installed.
int libraryMainBodyOf(int body) {
    if (body == 12060) return 15;
    if (body == 15145) return 16;
    return body;
}

// The library's position of a body, from its main files when its asteroid file is missing.
int calcWithFallback(SwissLibrary& library, double t, int body, int flags, std::array<double, 6>& result,
                     std::string& error) {
    int r = library.calc(t, body, flags, result, error);
    if (r <= 0 && libraryMainBodyOf(body) != body) r = library.calc(t, libraryMainBodyOf(body), flags, result, error);
    return r;
}

// Root mean square and extreme of the differences of one column.
struct Differences {
    int count = 0;
    double sumOfSquares = 0;
    double extreme = 1e-10;

    void add(double d) {
        ++count;
        sumOfSquares += d * d;
        if (std::fabs(d) > std::fabs(extreme)) extreme = d;
    }
    double rms() const { return count > 0 ? std::sqrt(sumOfSquares / count) : 0.0; }
};

// A difference as the accuracy list shows it: kilometres for distances, an angle otherwise.
std::string differenceText(const Notation& nt, double d, int coordinate) {
    if (coordinate == 3) return numberText(d * kilometresPerAU, 6, 1);
    return angleTextTenths(nt, d, 360);
}

std::string summaryText(const Notation& nt, double value, int coordinate) {
    if (coordinate == 3) return trimmed(numberText(value * kilometresPerAU, 6, 1)) + " Km";
    return angleTextTenths(nt, value, 360);
}

// The program's value minus the library's, angles brought into -180..180.
double differenceOf(double ours, double library, int coordinate) {
    double d = ours - library;
    if (coordinate != 3) d = std::remainder(d, 360.0);
    return d;
}

// The heliocentric place of a point in the ecliptic and equinox J2000.0.
Polar heliocentricJ2000Place(const Program& p, int point) {
    Vec3 v = p.chart.helioVectors[static_cast<std::size_t>(point)].position;
    if (point == 2)
        for (double& x : v) x = -x;  // the Sun's row holds the geocentric Sun
    return toPolar(rotateFrame(4, 1, v, p.chart.frames, p.ephemeris.time));
}

double coordinateOf(const Polar& place, int coordinate) {
    return coordinate == 1 ? place.longitude : coordinate == 2 ? place.latitude : place.distance;
}

std::string padded(const std::string& text, int blanks) {
    std::string pad(static_cast<std::size_t>(blanks), ' ');
    return pad + text + pad;
}

// The checks both commands make before they call the library; the library when they pass.
SwissLibrary* preparedLibrary(Program& p) {
    const std::string libraryName = upperCased(p.state.swissLibraryFile);
    if (!p.swiss && !swissLibraryPresent(p.state.dataDir, p.state.swissLibraryFile)) {
        p.ui.messageBox("|NO " + libraryName + " IN DIRECTORY", padded("ENTER", 30), 1);
        return nullptr;
    }
    std::error_code ec;
    if (p.options.ephemerisPath.empty() || !std::filesystem::is_directory(p.options.ephemerisPath, ec)) {
        p.ui.messageBox("|THE SE EPHEMERIS PATH IS WRONG!", padded("ENTER", 34), 1);
        return nullptr;
    }
    if (!p.swiss) p.swiss = SwissLibrary::load(p.state.dataDir, p.state.swissLibraryFile);
    if (!p.swiss) {
        p.ui.messageBox("|NO " + libraryName + " IN DIRECTORY", padded("ENTER", 30), 1);
        return nullptr;
    }
    p.swiss->setEphemerisPath(p.options.ephemerisPath);
    p.report.degreeSign = "\u00B0";
    return p.swiss.get();
}

}  // namespace

std::string libraryBodyName(SwissLibrary& library, int body) {
    std::string name = library.planetName(body);
    name.resize(9, ' ');
    return name;
}

ListRow libraryRow(Program& p, SwissLibrary& library, int body, const std::array<double, 6>& result) {
    Notation nt = notationOf(p);
    nt.report = nullptr;
    std::string name = libraryBodyName(library, body);
    if (body > 10000) name = intText(body - 10000, 6) + " " + name;
    if (body >= 40 && body <= 47) name = "UR " + name;
    return {name,
            angleTextTenths(nt, result[0], 360),
            zodiacText(nt, result[0], 0).longForm,
            angleTextTenths(nt, result[3], 360),
            angleTextTenths(nt, result[1], 360),
            numberText(result[2], 4, 7)};
}

void libraryPositionsCommand(Program& p) {
    SwissLibrary* library = preparedLibrary(p);
    if (!library) return;
    ListView view = tabularView(7);
    const auto& asteroids = p.libraryAsteroids;
    int last = static_cast<int>(asteroids.size()) - 1;
    p.ui.setProgress(4, last, 4);
    double t = p.chart.chartJD + 1721089.0 + p.chart.deltaT;
    std::array<double, 6> result{};
    std::string error;
    for (int k = 5; k <= last; ++k) {
        if (p.ui.stopRequested()) break;
        int entry = asteroids[static_cast<std::size_t>(k)];
        if (entry == 0) continue;
        if (k % 64 == 0) p.ui.setProgress(4, last, k);
        int body = entry + 10000;
        if (library->calc(t, body, withSpeed, result, error) > 0) view.rows.push_back(libraryRow(p, *library, body, result));
    }
    for (int body = 0; body <= 47; ++body) {
        if ((body >= 14 && body <= 16) || (body >= 21 && body <= 39)) continue;
        if (library->calc(t, body, withSpeed, result, error) > 0) view.rows.push_back(libraryRow(p, *library, body, result));
    }
    std::array<double, 13> cusps{};
    std::array<double, 10> angles{};
    library->houses(t - p.chart.deltaT, p.chart.observer.latitude, -p.chart.observer.longitude, 'P', cusps, angles);
    Notation nt = notationOf(p);
    nt.report = nullptr;
    for (auto [name, value] : {std::pair{"Ascendant", angles[0]}, {"Midheaven", angles[1]}, {"Vertex", angles[3]}})
        view.rows.push_back({name, angleTextTenths(nt, value, 360), zodiacText(nt, value, 0).longForm, "", "", ""});
    library->close();
    showListUntilClosed(p, view);
}

void libraryAccuracyCommand(Program& p) {
    SwissLibrary* library = preparedLibrary(p);
    if (!library) return;
    auto chosen = selectionDialog(p, "test planet", pointCount, 1, PointSet());
    if (!chosen || chosen->none()) return;
    int point = 1;
    while (!chosen->test(static_cast<std::size_t>(point))) ++point;
    p.report.degreeSign = "\u00B0";
    const std::string& name = p.tables.points[static_cast<std::size_t>(point)].name;
    int n = p.tables.points[static_cast<std::size_t>(point)].libraryNumber;
    if (n == 10000) {
        p.ui.messageBox("UNNUMBERED PLANET!|NO SWISS EPHEMERIS FILE", padded("ENTER", 25), 1);
        return;
    }
    int coordinate = p.ui.messageBox("|CHOOSE THE COORDINATE TO COMPARE:", " longitude |latitude|distance|cancel", 1);
    if (coordinate < 1 || coordinate > 3) return;
    auto range = dateRangeDialog(p);
    if (!range) return;
    double checkDate = p.chart.chartJD != 0.0 ? p.chart.chartJD : range->first;
    if (!pointComputable(point, checkDate, decimalYearOf(checkDate, p.state.gregorianReform))) {
        p.ui.messageBox("    OUT OF RANGE", "OK", 1);
        return;
    }
    bool heliocentric = point != 1 && point != 98 && point != 99;
    bool universalTime = p.options.universalTime, geometric = p.options.geometric;
    p.options.universalTime = false;
    p.options.geometric = true;

    Notation nt = notationOf(p);
    nt.report = nullptr;
    ListView view = tabularView(8);
    p.ui.setProgress(static_cast<int>(range->first), static_cast<int>(range->last), static_cast<int>(range->first));
    Differences geo, helio;
    int count = 0;
    bool failed = false;
    std::array<double, 6> result{};
    std::string error;
    for (double t = range->first; range->step > 0 ? t <= range->last : t >= range->last; t += range->step) {
        if (range->step == 0) break;
        p.chart.chartJD = t;
        if (!pointComputable(point, t, decimalYearOf(t, p.state.gregorianReform))) continue;
        if (!computeOneBody(p, point)) continue;  // no route at this date (a missing ephemeris file)
        ++count;
        if (calcWithFallback(*library, t + 1721089.0, n, geometricOfDate, result, error) <= 0) {
            failed = true;
            break;
        }
        p.ui.setProgress(static_cast<int>(range->first), static_cast<int>(range->last), static_cast<int>(t));
        const auto& row = p.chart.positions[static_cast<std::size_t>(point)];
        double d = differenceOf(row[static_cast<std::size_t>(coordinate)], result[static_cast<std::size_t>(coordinate - 1)],
                                coordinate);
        geo.add(d);
        ListRow cells = {dateShortText(nt, t), differenceText(nt, d, coordinate)};
        if (heliocentric &&
            calcWithFallback(*library, t + 1721089.0, point == 2 ? 14 : n, heliocentricJ2000, result, error) > 0) {
            double h = differenceOf(coordinateOf(heliocentricJ2000Place(p, point), coordinate),
                                    result[static_cast<std::size_t>(coordinate - 1)], coordinate);
            helio.add(h);
            cells.push_back(differenceText(nt, h, coordinate));
        } else {
            cells.push_back("--");
        }
        cells.push_back(upperCased(name) + intText(count, 6) + " Orvel-SwissEphem");
        view.rows.push_back(std::move(cells));
    }
    if (!failed) {
        const std::string rms = "rms=" + summaryText(nt, geo.rms(), coordinate);
        const std::string geoc = "geoc=" + summaryText(nt, geo.extreme, coordinate);
        if (heliocentric)
            view.rows.push_back({"", rms, "rms=" + summaryText(nt, helio.rms(), coordinate),
                                 geoc + "    helio=" + summaryText(nt, helio.extreme, coordinate)});
        else
            view.rows.push_back({"", rms, "", geoc});
        view.rows.push_back({});
        view.rows.push_back({});
    } else {
        p.ui.messageBox("SWISS EPHEM ERROR|" + std::to_string(n > 10000 ? n - 10000 : n) + " = " +
                            upperCased(libraryBodyName(*library, n)),
                        padded("ENTER", 20), 1);
    }
    library->close();
    if (count > 1)
        showListUntilClosed(p, view);
    else
        p.ui.hideProgress();
    p.options.universalTime = universalTime;
    p.options.geometric = geometric;
    restoreRadix(p);
}

}  // namespace orvel
