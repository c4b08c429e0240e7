#pragma once
// The progressed lunar return (Nicewander method): day by day after a lunar return (before it for a
// converse return), the Moon's motion in right ascension since the return is the progressed sidereal
// time, and the table lists the progressed angles and the bodies that reach an angle (hits).
#include <array>

#include "astro/chart_record.h"

namespace orvel {

struct Program;

// What the table keeps of the return chart.
struct ReturnChart {
    double instant = 0;   // day number of the return
    double utHours = 0;   // its time of day
    double armc = 0;      // its sidereal time, degrees
    int direction = 1;    // +1 direct, -1 converse
    std::array<std::array<double, 13>, chartPointCount + 1> positions{};
};

// The return chart of the working chart.
ReturnChart returnChartOf(const ChartRecord& chart, int direction);

// Rows 0, 1, ... up to a sidereal month, one per day from the return day at 0h, until the user stops;
// the working chart is left at the last instant computed.
void progressedLunarReturnTable(Program& p, const ReturnChart& lunarReturn);

}  // namespace orvel
