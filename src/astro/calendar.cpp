#include "astro/calendar.h"

#include <algorithm>
#include <cmath>

namespace orvel {

namespace {
// Days before the first of each month in a leap year.
constexpr int daysBeforeMonth[13] = {0, 0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
}  // namespace

double intPart(double x) { return std::trunc(x); }

double dateToDayNumber(int day, int month, int year, bool gregorian) {
    long y = year;
    long m = month;
    if (m < 3) {
        y -= 1;
        m += 12;
    }
    long b = 0;
    if (gregorian) {
        long a = y / 100;
        b = 2 - a + a / 4;
    }
    double n = 1720995.0 + static_cast<double>(b + day);
    double c = y < 0 ? 0.75 : 0.0;
    n += intPart(365.25 * static_cast<double>(y) - c);
    n += intPart(30.6001 * static_cast<double>(m + 1));
    return n - 1721089.5;
}

CivilDate dayNumberToDate(double dayNumber, bool gregorian) {
    constexpr double representableDays = 7.0e11;  // about 1.9 billion years: the year still fits an int
    if (std::isnan(dayNumber)) dayNumber = 0;
    double a0 = std::clamp(dayNumber, -representableDays, representableDays) + 1721089.5;
    // Before Julian Day 0 the formulas need a positive day count: whole four-year cycles of the Julian
    // calendar are added and taken off the year again.
    constexpr double julianCycle = 1461;
    const double cycles = a0 < 0 ? std::ceil(-a0 / julianCycle) : 0;
    a0 += cycles * julianCycle;
    double z = intPart(a0);
    double f = a0 - z;
    double a = z;
    if (gregorian && z >= 2299161.0) {
        double alpha = intPart((z - 1867216.25) / 36524.25);
        a = z + 1 + alpha - intPart(alpha / 4);
    }
    double b = a + 1524;
    double c = intPart((b - 122.1) / 365.25);
    double d = intPart(365.25 * c);
    double e = intPart((b - d) / 30.6001);
    CivilDate date;
    date.day = static_cast<int>(intPart(b - d - intPart(30.6001 * e) + f));
    date.month = static_cast<int>(e > 13.5 ? e - 13 : e - 1);
    date.year = static_cast<int>((date.month >= 3 ? c - 4716 : c - 4715) - 4 * cycles);
    date.hours = 24.0 * f;
    return date;
}

int weekdayOf(double x) {
    double r = std::fmod(intPart(x + julianDayOffset), 7.0);
    if (r < 0) r += 7.0;  // days before JD 0 keep the weekday cycle
    return static_cast<int>(r) + 1;
}

double decimalYearOf(double dayNumber, bool gregorian) {
    CivilDate date = dayNumberToDate(dayNumber, gregorian);
    bool leap = date.year % 4 == 0;
    if (gregorian && date.year % 100 == 0) leap = date.year % 400 == 0;
    int d = daysBeforeMonth[date.month] + date.day;
    if (!leap && date.month > 2) d -= 1;
    double length = leap ? 366.0 : 365.0;
    return date.year + (d + date.hours / 24.0) / length;
}

}  // namespace orvel
