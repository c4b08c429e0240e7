#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "astro/calendar.h"

namespace orvel {
namespace {

TEST(Calendar, FixedEpochs) {
    EXPECT_DOUBLE_EQ(dateToDayNumber(1, 1, 2000, true), 730455.5);
    EXPECT_EQ(weekdayOf(730456.0), 6);  // Saturday
    EXPECT_DOUBLE_EQ(dateToDayNumber(15, 10, 1582, true), 578071.5);
    EXPECT_EQ(weekdayOf(578071.5 + 0.5), 5);  // Friday
    EXPECT_DOUBLE_EQ(dateToDayNumber(4, 10, 1582, false), 578070.5);
    EXPECT_EQ(weekdayOf(578070.5 + 0.5), 4);  // Thursday
    EXPECT_DOUBLE_EQ(dateToDayNumber(1, 1, -4712, false), -1721089.5);
    EXPECT_EQ(weekdayOf(-1721089.5 + 0.5), 1);  // Monday
    EXPECT_DOUBLE_EQ(dateToDayNumber(1, 3, 0, false), 28.5);
}

TEST(Calendar, ReformDecidesTheCalendarOfConversionsBack) {
    // The afternoon of 4 October 1582 (Julian) is before the reform instant: it comes out Julian.
    CivilDate before = dayNumberToDate(578070.5 + 0.75, true);
    EXPECT_EQ(before.day, 4);
    EXPECT_EQ(before.month, 10);
    EXPECT_EQ(before.year, 1582);
    EXPECT_NEAR(before.hours, 18.0, 1e-6);
    CivilDate after = dayNumberToDate(578071.5, true);
    EXPECT_EQ(after.day, 15);
    EXPECT_EQ(after.month, 10);
    // Without the flag every date is Julian.
    EXPECT_EQ(dayNumberToDate(730455.5, false).day, 19);
}

TEST(Calendar, MonthLengthIsNotChecked) {
    EXPECT_DOUBLE_EQ(dateToDayNumber(31, 2, 1900, true), dateToDayNumber(3, 3, 1900, true));
    CivilDate d = dayNumberToDate(dateToDayNumber(29, 2, 1900, true), true);
    EXPECT_EQ(d.day, 1);
    EXPECT_EQ(d.month, 3);
}

TEST(Calendar, RoundTripOverTheAcceptedRange) {
    for (int year = -4712; year <= 8000; year += 7) {
        for (int month = 1; month <= 12; ++month) {
            for (int day : {1, 15, 28}) {
                bool gregorian = year >= 1583;
                double dn = dateToDayNumber(day, month, year, gregorian);
                CivilDate d = dayNumberToDate(dn, gregorian);
                ASSERT_EQ(d.day, day) << year << "-" << month;
                ASSERT_EQ(d.month, month) << year;
                ASSERT_EQ(d.year, year);
                ASSERT_NEAR(d.hours, 0.0, 1e-6);
            }
        }
    }
}

TEST(Calendar, DecimalYear) {
    EXPECT_NEAR(decimalYearOf(dateToDayNumber(1, 1, 2001, true), true), 2001 + 1.0 / 365, 1e-12);
    EXPECT_NEAR(decimalYearOf(dateToDayNumber(1, 1, 2000, true), true), 2000 + 1.0 / 366, 1e-12);
    double y = decimalYearOf(dateToDayNumber(1, 7, -500, false), false);
    EXPECT_GT(y, -500);
    EXPECT_LT(y, -499);
    // 1900 is not a leap year in the Gregorian calendar: 1 March is day 60.
    EXPECT_NEAR(decimalYearOf(dateToDayNumber(1, 3, 1900, true), true), 1900 + 60.0 / 365, 1e-12);
}

// Day numbers far outside any chart still give a date with a month of the year (they once indexed
// the month table with garbage).
TEST(Calendar, HugeDayNumbersGiveAValidMonth) {
    for (double d : {1e300, -1e300, 1e10, -1e10, 1e307, std::numeric_limits<double>::quiet_NaN()}) {
        CivilDate date = dayNumberToDate(d, true);
        EXPECT_GE(date.month, 1) << d;
        EXPECT_LE(date.month, 12) << d;
        EXPECT_FALSE(std::isnan(decimalYearOf(d, true))) << d;
    }
    EXPECT_TRUE(instantInRange(earliestInstant));
    EXPECT_TRUE(instantInRange(latestInstant));
    EXPECT_FALSE(instantInRange(-2000000));
    // The range holds what the date dialog can enter: 1 January 4713 BC and 31 December 8000, 36 h.
    EXPECT_TRUE(instantInRange(dateToDayNumber(1, 1, -4712, false) - 0.5));
    EXPECT_TRUE(instantInRange(dateToDayNumber(31, 12, 8000, true) + 1.5 + 0.5));
}

TEST(Calendar, IntPartTruncatesTowardZero) {
    EXPECT_EQ(intPart(-1.5), -1.0);
    EXPECT_EQ(intPart(1.5), 1.0);
}

}  // namespace
}  // namespace orvel
