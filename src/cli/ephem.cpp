#include "cli/ephem.h"

#include <charconv>
#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/paths.h"
#include "chart/ephemeris_positions.h"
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

int usage() {
    std::cerr << "usage: orvel ephem [--tt] [--geometric] [--helio] [--topo LON LAT HEIGHT_M] [--bodies LIST]\n"
                 "                   [--true-node] [--true-apogee] [--data-dir DIR] JD...\n"
                 "  JD in universal time (dynamical time with --tt); LON degrees west positive;\n"
                 "  LIST point numbers separated by commas (default 2,3,4,5,6,7,8,9,10);\n"
                 "  points 98 and 99 are the mean lunar node and apogee, the true ones with --true-node\n"
                 "  and --true-apogee\n";
    return 2;
}

// An option starts with "--"; anything else, negative numbers included, is a value.
bool isOption(const std::string& arg) { return arg.rfind("--", 0) == 0; }

std::optional<std::vector<int>> pointList(const std::string& text) {
    std::vector<int> points;
    std::istringstream in(text);
    for (std::string field; std::getline(in, field, ',');) {
        std::optional<double> n = parseNumber(field);
        if (!n || *n != static_cast<int>(*n) || *n < 1 || *n > 106) return std::nullopt;
        points.push_back(static_cast<int>(*n));
    }
    if (points.empty()) return std::nullopt;
    return points;
}

// Reads the values following option i into `values`; false when there are too few or one is not a
// number.
bool numbersAfter(int argc, char** argv, int& i, std::vector<double>& values, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) {
        if (i + 1 >= argc) return false;
        std::optional<double> v = parseNumber(argv[++i]);
        if (!v) return false;
        values.push_back(*v);
    }
    return true;
}

std::optional<EphemArguments> parseArguments(int argc, char** argv) {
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
            std::vector<double> v;
            if (!numbersAfter(argc, argv, i, v, 3)) return std::nullopt;
            a.request.observer = Place{v[0], v[1], v[2]};
        } else if (arg == "--bodies" && i + 1 < argc) {
            auto points = pointList(argv[++i]);
            if (!points) return std::nullopt;
            a.points = *points;
        } else if (arg == "--data-dir" && i + 1 < argc) {
            a.dataDir = argv[++i];
        } else if (isOption(arg)) {
            return std::nullopt;
        } else if (std::optional<double> jd = parseNumber(arg)) {
            a.julianDays.push_back(*jd);
        } else {
            return std::nullopt;
        }
    }
    if (a.julianDays.empty()) return std::nullopt;
    return a;
}

// One line as printf's "%.6f\t%d\t%.9f..." writes it, formatted with std::to_chars, which rounds the
// same way and costs a fraction of it.
void printPosition(double julianDay, const EphemerisPosition& p) {
    char line[512];
    char* at = line;
    const auto put = [&](double value, int decimals) {
        at = std::to_chars(at, line + sizeof line, value, std::chars_format::fixed, decimals).ptr;
        *at++ = '\t';
    };
    put(julianDay, 6);
    at = std::to_chars(at, line + sizeof line, p.point).ptr;
    *at++ = '\t';
    for (double value : {p.longitude, p.latitude, p.distance, p.lonSpeed, p.latSpeed, p.distSpeed, p.rightAscension,
                         p.declination})
        put(value, 9);
    at[-1] = '\n';
    std::fwrite(line, 1, static_cast<std::size_t>(at - line), stdout);
}

std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

}  // namespace

int runEphem(int argc, char** argv) {
    std::optional<EphemArguments> a = parseArguments(argc, argv);
    if (!a) return usage();
    const std::string dir = a->dataDir ? withSlash(*a->dataDir) : installedDataDir();
    try {
        const EphemerisTables tables = loadEphemerisTables(dir);
        const PointTable points = loadPointTable(dir + "points.csv");
        const AyanamsaTable ayanamsas = loadAyanamsaTable(dir + "ayanamsas.txt");
        MinorBodyFiles files;
        const MinorBodyFiles::Holder open = files.open(dir);
        const EphemerisData data{tables, points, ayanamsas, &files};
        for (double jd : a->julianDays)
            for (const EphemerisPosition& p : ephemerisPositions(data, a->request, jd, a->points)) printPosition(jd, p);
        for (const std::string& name : files.unreadableFiles())
            std::cerr << "orvel: installation file " << dir << name << " is missing or short: its points are left out\n";
    } catch (const InstallationError& e) {
        std::cerr << "orvel: installation file " << e.file << ": " << e.detail << "\n";
        return 1;
    }
    return 0;
}

}  // namespace orvel
