#pragma once
// The planetary hour of a chart's instant: the day from sunrise to sunset and the night from sunset
// to the next sunrise are each cut into twelve equal (unequal-length) hours; the first hour of a day
// belongs to the day's ruler (Sunday the Sun, Monday the Moon, Tuesday Mars, Wednesday Mercury,
// Thursday Jupiter, Friday Venus, Saturday Saturn) and the rulers follow in the Chaldean order
// Saturn, Jupiter, Mars, Sun, Venus, Mercury, Moon. The hours before sunrise belong to the previous
// day's night. Sunrise and sunset are those of the Sun's centre on the horizon by its diurnal arc.
#include <optional>

#include "astro/chart_record.h"

namespace orvel {

struct PlanetaryHour {
    int weekday = 1;   // 1 (Monday) .. 7 (Sunday): the planetary day, which starts at sunrise
    int hour = 1;      // 1..12 the hours of the day, 13..24 those of the night
    int ruler = 2;     // point number of the hour's ruler
};

// The day's ruler of weekday 1..7.
int dayRuler(int weekday);

// The ruler of hour 1..24 of a day.
int hourRuler(int weekday, int hour);

// Hour 1..24 from the Sun's hour angle (degrees, westward from the upper meridian) and its diurnal
// semi-arc (degrees, strictly between 0 and 180).
int hourOfDay(double hourAngle, double diurnalSemiArc);

// The planetary hour of the chart, from the Sun's `positions` row and the chart's sidereal time,
// place and equation of time; nothing where the Sun neither rises nor sets that day.
std::optional<PlanetaryHour> planetaryHour(const ChartRecord& chart);

}  // namespace orvel
