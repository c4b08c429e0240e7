#pragma once
// The program: every piece of program-wide state, owned by one object that is passed by reference.
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "app/builtin_tables.h"
#include "ui/interaction.h"
#include "app/options.h"
#include "app/program_state.h"
#include "astro/ephemeris_tables.h"
#include "astro/swiss_library.h"
#include "io/atlas.h"
#include "astro/chart_record.h"
#include "app/listing.h"
#include "app/radix_copy.h"
#include "report/channel.h"

namespace orvel {

class SeriesTimeline;

struct Program {
    explicit Program(Interaction& interaction) : ui(interaction), report(interaction) {}
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Interaction& ui;
    Options options;
    ProgramState state;
    EntryState entry;
    ChartRecord chart;
    PositionTexts texts;   // the working chart's point texts
    ListingTable listing;  // the degree-sorted listing of the chart being computed
    RadixCopy radix;
    ReportChannel report;
    BuiltinTables tables;
    EphemerisTables ephemeris;
    MinorBodyFiles minorBodyFiles;                       // long.fle and asteroid.fle while open
    OrbitElements userElements = startUpUserElements();  // the user object (point 97)
    std::vector<int> libraryAsteroids;    // the asteroids the Swiss Ephemeris command scans
    std::unique_ptr<SwissLibrary> swiss;  // loaded when one of its commands first needs it
    std::optional<Atlas> atlas;           // loaded when the entry first searches it
    SeriesTimeline* seriesTimeline = nullptr;  // the running search's or table's (app/timeline_scope.h)
    // The system clock as local date and time; tests replace it.
    std::function<std::tm()> localTime = systemLocalTime;
    // The random source of the Sabian Oracle, seeded from the clock; tests seed it.
    std::mt19937 random{clockSeed()};

    static std::tm systemLocalTime();
    static std::mt19937::result_type clockSeed();
};

}  // namespace orvel
