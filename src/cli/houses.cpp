#include "cli/houses.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/menu.h"
#include "app/paths.h"
#include "app/program_state.h"
#include "astro/calendar.h"
#include "astro/moon.h"
#include "chart/chart_core.h"
#include "chart/houses.h"
#include "cli/arguments.h"
#include "io/csv.h"
#include "io/table_file.h"

namespace orvel {

namespace {

struct HousesArguments {
    bool dynamicalTime = false;
    int system = 0;
    std::optional<std::string> dataDir;
    std::vector<double> values;  // JD, LON, LAT
};

int usage(const std::string& problem = {}) {
    if (!problem.empty()) std::cerr << "orvel houses: " << problem << "\n";
    std::cerr << "usage: orvel houses [--tt] [--data-dir DIR] --system N JD LON LAT\n"
                 "  N the house system 1..15 (Placidus, Campanus, Regiomontanus, Alchabitius, Svarogich,\n"
                 "  Abenragel-APC, Koch, Topocentric, Porphyry, Morin, Meridian, Horizontal, Equal, Zodiacal,\n"
                 "  Geodetic); JD universal time (dynamical time with --tt), -1.5 .. 4643367.5 (4713 BC to\n"
                 "  AD 8000); LON degrees west positive, -180 .. 180; LAT degrees north positive, between -90\n"
                 "  and 90\n";
    return 2;
}

// Throws ArgumentError.
HousesArguments parseArguments(int argc, char** argv) {
    HousesArguments a;
    std::vector<std::string> values;
    for (int i = 0; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--tt") {
            a.dynamicalTime = true;
        } else if (arg == "--system") {
            if (i + 1 >= argc) throw ArgumentError{"--system needs N"};
            a.system = wholeNumberArgument("N", argv[++i], 1, house::count, "a house system");
        } else if (arg == "--data-dir") {
            if (i + 1 >= argc) throw ArgumentError{"--data-dir needs DIR"};
            a.dataDir = argv[++i];
        } else if (arg.rfind("--", 0) == 0) {
            throw ArgumentError{"unknown option " + arg};
        } else {
            values.push_back(arg);
        }
    }
    if (a.system == 0) throw ArgumentError{"--system N is missing"};
    if (values.size() != 3) throw ArgumentError{"JD LON LAT expected, " + std::to_string(values.size()) + " value(s) given"};
    a.values = {julianDayArgument(values[0]), numberArgument("LON", values[1], -180, 180, "degrees, west positive"),
                numberArgument("LAT", values[2], -89.999999, 89.999999, "degrees, north positive")};
    return a;
}

}  // namespace

int runHouses(int argc, char** argv) {
    std::optional<HousesArguments> a;
    try {
        a = parseArguments(argc, argv);
    } catch (const ArgumentError& e) {
        return usage(e.message);
    }
    std::string dir = a->dataDir ? *a->dataDir : installedDataDir();
    if (!dir.empty() && dir.back() != '/') dir += '/';
    try {
        const EphemerisTables tables = loadEphemerisTables(dir);
        const PointTable points = loadPointTable(dir + "points.csv");
        const AyanamsaTable ayanamsas = loadAyanamsaTable(dir + "ayanamsas.txt");
        EngineOptions options;
        options.ephemerisTime = a->dynamicalTime;
        HouseRequest houses;
        houses.system = a->system;
        ProgramState menu;  // the polar message names the system as the Houses menu does
        loadMenu(dir + "menu.txt", menu);
        houses.systemName = menu.houseName[static_cast<std::size_t>(a->system)];
        const ChartContext context{{tables, points, options}, ayanamsas, TimeSetup{}, BodyRangeOptions{}, houses, 0,
                                   [](const std::string& text, const std::string&, const std::string& title) {
                                       std::cerr << title << " " << text << "\n";
                                   }};
        ChartRecord chart;
        chart.chartJD = a->values[0] - julianDayOffset;
        chart.observer.longitude = a->values[1];
        chart.observer.latitude = a->values[2];
        setUpChartInstant(context, chart);
        computeBodies(context.engine, chart, body::sun, body::sun);  // the Sun and the Moon place the Part of Fortune
        computeMoon(context.engine, chart);
        computeChartHouses(context, chart);
        bool finite = std::isfinite(chart.armc);
        for (std::size_t k = 1; k < chart.houseCusps.size(); ++k) finite = finite && std::isfinite(chart.houseCusps[k]);
        if (!finite) {
            std::cerr << "orvel houses: the houses cannot be computed at this place and time\n";
            return 1;
        }
        std::printf("%.9f", chart.armc);
        for (std::size_t k = 1; k < chart.houseCusps.size(); ++k) std::printf("\t%.9f", chart.houseCusps[k]);
        std::printf("\n");
    } catch (const InstallationError& e) {
        std::cerr << "orvel: installation file " << e.file << ": " << e.detail << "\n";
        return 1;
    }
    return 0;
}

}  // namespace orvel
