#pragma once
// Day numbers and civil dates. A day number is the Julian Day minus 1721089 (J2000.0 = 730456.0);
// 0h of a civil date has the fraction .5. Years are astronomical (1 BC is year 0).

namespace orvel {

inline constexpr double julianDayOffset = 1721089.0;
inline constexpr double j2000 = 730456.0;
inline constexpr double b1950 = 712193.42345905;
inline constexpr double j1900 = 693931.0;
inline constexpr double gregorianReformJD = 2299160.5;  // 15 October 1582, 0h

// The instants the program computes: those the entry dialogs can produce, from 1 January 4713 BC
// (Julian) to 31 December 8000 (Gregorian), with a day's margin at each end for times up to 36 h
// and the zone corrections. The command-line tools and the chart database accept nothing else.
inline constexpr double earliestInstant = -1721090.5;  // day number (Julian Day -1.5)
inline constexpr double latestInstant = 2922278.5;     // day number (Julian Day 4643367.5)

inline bool instantInRange(double dayNumber) { return dayNumber >= earliestInstant && dayNumber <= latestInstant; }

struct CivilDate {
    int day = 1;
    int month = 1;
    int year = 2000;
    double hours = 0;  // time of day
};

// INT of the time and table formulas: the integer part toward zero.
double intPart(double x);

// Day number of 0h of the date, read in the Gregorian calendar when `gregorian` is true (whatever the
// date) and in the Julian calendar otherwise. Day and month are not checked against the month length.
double dateToDayNumber(int day, int month, int year, bool gregorian);

// Civil date and time of day of a day number; Gregorian only when `gregorian` is true and the
// instant lies on or after the reform. Day numbers beyond some two billion years saturate there (the
// year must fit the date's fields); a day number that is not a number is taken as 0.
CivilDate dayNumberToDate(double dayNumber, bool gregorian);

// 1 (Monday) .. 7 (Sunday); callers pass the day number plus 0.5.
int weekdayOf(double x);

// The year with the elapsed fraction of the year.
double decimalYearOf(double dayNumber, bool gregorian);

}  // namespace orvel
