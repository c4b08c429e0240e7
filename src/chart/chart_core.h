#pragma once
// The chart computation: from the record's day number, time kind and place to a complete chart (time
// set-up, sidereal time, observer, the bodies through the engine, angles and house cusps). It works on
// a record and explicit inputs only, so that the program, the command-line tools and the searches share
// it; texts and listings are made afterwards by whoever shows the chart.
#include <bitset>

#include "astro/engine.h"
#include "chart/ayanamsa_table.h"
#include "chart/body_range.h"
#include "chart/houses.h"
#include "chart/time_setup.h"

namespace orvel {

// What a chart computation works with besides the record.
struct ChartContext {
    EngineContext engine;             // tables, point table, observation options, minor-body files
    const AyanamsaTable& ayanamsas;
    TimeSetup timeSetup;              // calendar, zodiac choice, radix quantities
    BodyRangeOptions bodies;          // CENTAURS and NAMED: how far the chart's points go
    HouseRequest houses;              // the house system
    double radixJD = 0;               // day number of the radix (progressed charts take its time of day)
    MessageBoxCall showMessage;       // the polar messages of the houses; none: not shown
};

struct ChartRequest {
    int first = 2;             // the bodies first..last, last lowered to the chart's body range;
    int last = 0;              // (0, 0): only the time set-up, the sidereal time and the observer
    bool withHouses = false;   // the house cusps when the whole range is computed (else the angles)
};

using ComputedPoints = std::bitset<chartPointCount + 1>;

struct ChartOutcome {
    BodyRange range;                // the body range of the chart's date
    int last = 0;                   // the last body asked for, lowered to the range
    ComputedPoints computed;        // the bodies that had a route at the chart's date
    bool timeKindConverted = false; // an apparent-time, sunrise or sunset entry became universal time
};

// The time set-up alone (time arguments, nutation, the Sun's mean place, zodiac offsets).
void computeTimeQuantities(const ChartContext& context, ChartRecord& chart);

// The sidereal-time step: the time of day, the sidereal time at 0h, sidRatio and armc. A progressed
// chart (kind 9) takes the time of day from the radix.
void computeSiderealTime(ChartRecord& chart, double dayNumber, double radixJD);

// The observer step: geocentric latitude and radius, the latitude used for houses, the observer vector.
void computeObserver(ChartRecord& chart);

// Time set-up, sidereal time and observer of the record's instant and place; apparent solar time,
// sunrise and sunset entries are turned into universal time once (the time kind is then held
// negated). True when such an entry was converted.
bool setUpChartInstant(const ChartContext& context, ChartRecord& chart);

// The angles and the cusps of the context's house system.
void computeChartHouses(const ChartContext& context, ChartRecord& chart);

// The whole computation; every body computed but the Sun gets its phase and magnitude (chart/phase.h).
ChartOutcome computeChart(const ChartContext& context, ChartRecord& chart, const ChartRequest& request);

// The single-body entry of reports, searches and tables, after the time set-up: the Sun (unless the
// engine's single-body shortcut keeps it), then the body; the Moon, node, apogee and angles with the
// angles of the chart. False when the body has no route at the chart's date.
bool computeSingleBody(const ChartContext& context, ChartRecord& chart, int point);

// The houseCusps entry of house 1..12 (I is entry 4, X entry 1), and of the half-house point after it.
int cuspOfHouse(int house);
int halfPointAfterHouse(int house);

}  // namespace orvel
