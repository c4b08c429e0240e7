#include "cli/ephem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/paths.h"
#include "astro/chart_record.h"
#include "chart/ephemeris_positions.h"
#include "cli/arguments.h"
#include "io/csv.h"
#include "io/table_file.h"

namespace orvel {

namespace {

struct EphemArguments {
    EphemerisRequest request;
    std::vector<int> points{2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::optional<std::string> dataDir;
    std::vector<double> julianDays;
};

int usage(const std::string& problem = {}) {
    if (!problem.empty()) std::cerr << "orvel ephem: " << problem << "\n";
    std::cerr << "usage: orvel ephem [--tt] [--geometric] [--helio] [--topo LON LAT HEIGHT_M] [--bodies LIST]\n"
                 "                   [--true-node] [--true-apogee] [--data-dir DIR] JD...\n"
                 "  JD in universal time (dynamical time with --tt), -1.5 .. 4643367.5 (4713 BC to AD 8000);\n"
                 "  LON degrees west positive, -180 .. 180; LAT -90 .. 90; HEIGHT_M -1000 .. 100000;\n"
                 "  LIST point numbers 1 .. 106 separated by commas (default 2,3,4,5,6,7,8,9,10);\n"
                 "  points 98 and 99 are the mean lunar node and apogee, the true ones with --true-node\n"
                 "  and --true-apogee\n";
    return 2;
}

// An option starts with "--"; anything else, negative numbers included, is a value.
bool isOption(const std::string& arg) { return arg.rfind("--", 0) == 0; }

std::vector<int> pointList(const std::string& text) {
    std::vector<int> points;
    std::istringstream in(text);
    for (std::string field; std::getline(in, field, ',');)
        points.push_back(wholeNumberArgument("point", field, 1, chartPointCount, "a point number"));
    if (points.empty()) throw ArgumentError{"LIST \"" + text + "\" names no point"};
    return points;
}

// The value following option i. Throws ArgumentError when there is none.
std::string valueAfter(int argc, char** argv, int& i, const std::string& option, const std::string& name) {
    if (i + 1 >= argc) throw ArgumentError{option + " needs " + name};
    return argv[++i];
}

// Throws ArgumentError.
EphemArguments parseArguments(int argc, char** argv) {
    EphemArguments a;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--tt") {
            a.request.dynamicalTime = true;
        } else if (arg == "--geometric") {
            a.request.geometric = true;
        } else if (arg == "--helio") {
            a.request.heliocentric = true;
        } else if (arg == "--true-node") {
            a.request.nodeMode = 2;
        } else if (arg == "--true-apogee") {
            a.request.apogeeMode = 2;
        } else if (arg == "--topo") {
            const double lon = numberArgument("LON", valueAfter(argc, argv, i, arg, "LON LAT HEIGHT_M"), -180, 180,
                                              "degrees, west positive");
            const double lat = numberArgument("LAT", valueAfter(argc, argv, i, arg, "LON LAT HEIGHT_M"), -90, 90,
                                              "degrees, north positive");
            const double height = numberArgument("HEIGHT_M", valueAfter(argc, argv, i, arg, "LON LAT HEIGHT_M"),
                                                 -1000, 100000, "metres");
            a.request.observer = Place{lon, lat, height};
        } else if (arg == "--bodies") {
            a.points = pointList(valueAfter(argc, argv, i, arg, "LIST"));
        } else if (arg == "--data-dir") {
            a.dataDir = valueAfter(argc, argv, i, arg, "DIR");
        } else if (isOption(arg)) {
            throw ArgumentError{"unknown option " + arg};
        } else {
            a.julianDays.push_back(julianDayArgument(arg));
        }
    }
    if (a.julianDays.empty()) throw ArgumentError{"no JD given"};
    return a;
}

bool finite(const EphemerisPosition& p) {
    for (double x : {p.longitude, p.latitude, p.distance, p.lonSpeed, p.latSpeed, p.distSpeed, p.rightAscension,
                     p.declination})
        if (!std::isfinite(x)) return false;
    return true;
}

// Says which of the points asked for have no position at the date.
void reportMissing(double julianDay, const std::vector<int>& asked, const std::vector<int>& given) {
    std::string missing;
    for (int point : asked)
        if (std::find(given.begin(), given.end(), point) == given.end())
            missing += (missing.empty() ? "" : ",") + std::to_string(point);
    if (!missing.empty()) std::fprintf(stderr, "orvel ephem: JD %.6f: no position for point(s) %s\n", julianDay, missing.c_str());
}

void printPosition(double julianDay, const EphemerisPosition& p) {
    std::printf("%.6f\t%d\t%.9f\t%.9f\t%.9f\t%.9f\t%.9f\t%.9f\t%.9f\t%.9f\n", julianDay, p.point, p.longitude,
                p.latitude, p.distance, p.lonSpeed, p.latSpeed, p.distSpeed, p.rightAscension, p.declination);
}

std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

}  // namespace

int runEphem(int argc, char** argv) {
    std::optional<EphemArguments> a;
    try {
        a = parseArguments(argc, argv);
    } catch (const ArgumentError& e) {
        return usage(e.message);
    }
    const std::string dir = a->dataDir ? withSlash(*a->dataDir) : installedDataDir();
    try {
        const EphemerisTables tables = loadEphemerisTables(dir);
        const PointTable points = loadPointTable(dir + "points.csv");
        const AyanamsaTable ayanamsas = loadAyanamsaTable(dir + "ayanamsas.txt");
        MinorBodyFiles files;
        const MinorBodyFiles::Holder open = files.open(dir);
        const EphemerisData data{tables, points, ayanamsas, &files};
        for (double jd : a->julianDays) {
            std::vector<int> given;
            for (const EphemerisPosition& p : ephemerisPositions(data, a->request, jd, a->points)) {
                if (!finite(p)) continue;
                printPosition(jd, p);
                given.push_back(p.point);
            }
            reportMissing(jd, a->points, given);
        }
        for (const std::string& name : files.unreadableFiles())
            std::cerr << "orvel: installation file " << dir << name << " is missing or short: its points are left out\n";
    } catch (const InstallationError& e) {
        std::cerr << "orvel: installation file " << e.file << ": " << e.detail << "\n";
        return 1;
    }
    return 0;
}

}  // namespace orvel
