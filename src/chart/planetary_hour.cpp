#include "chart/planetary_hour.h"

#include <array>
#include <cmath>

#include "astro/calendar.h"
#include "astro/engine.h"
#include "chart/houses.h"

namespace orvel {

namespace {

constexpr std::array<int, 7> chaldeanOrder = {body::saturn, body::jupiter, body::mars,  body::sun,
                                              body::venus,  body::mercury, body::moon};
// Rulers of Monday .. Sunday.
constexpr std::array<int, 7> weekdayRulers = {body::moon,    body::mars,  body::mercury, body::jupiter,
                                              body::venus,   body::saturn, body::sun};

constexpr int hoursPerHalf = 12;

double signedHourAngle(double hourAngle) { return std::remainder(hourAngle, 360.0); }

}  // namespace

int dayRuler(int weekday) { return weekdayRulers[static_cast<std::size_t>(weekday - 1)]; }

int hourRuler(int weekday, int hour) {
    std::size_t first = 0;
    while (chaldeanOrder[first] != dayRuler(weekday)) ++first;
    return chaldeanOrder[(first + static_cast<std::size_t>(hour - 1)) % chaldeanOrder.size()];
}

int hourOfDay(double hourAngle, double diurnalSemiArc) {
    const double h = signedHourAngle(hourAngle);
    const double day = diurnalSemiArc, night = 180 - diurnalSemiArc;
    if (std::fabs(h) <= day) {
        const int hour = static_cast<int>((h + day) / (2 * day) * hoursPerHalf) + 1;
        return std::min(hour, hoursPerHalf);
    }
    const double sinceSunset = h > day ? h - day : h + 360 - day;
    const int hour = static_cast<int>(sinceSunset / (2 * night) * hoursPerHalf) + hoursPerHalf + 1;
    return std::min(hour, 2 * hoursPerHalf);
}

std::optional<PlanetaryHour> planetaryHour(const ChartRecord& chart) {
    const auto& sun = chart.positions[body::sun];
    const DiurnalArc arc = diurnalArc(chart, sun[col::rightAscension], sun[col::declination]);
    if (arc.diurnalSemiArc <= 0 || arc.diurnalSemiArc >= 180) return std::nullopt;
    PlanetaryHour result;
    result.hour = hourOfDay(arc.hourAngle, arc.diurnalSemiArc);
    // The civil day of local apparent time; before sunrise the planetary day is still yesterday's.
    const double apparentDay = chart.chartJD - chart.observer.longitude / 360 + chart.equationOfTime / 24;
    result.weekday = weekdayOf(apparentDay + 0.5);
    if (signedHourAngle(arc.hourAngle) < -arc.diurnalSemiArc) result.weekday = result.weekday == 1 ? 7 : result.weekday - 1;
    result.ruler = hourRuler(result.weekday, result.hour);
    return result;
}

}  // namespace orvel
