#include <gtest/gtest.h>

#include <limits>

#include "app/builtin_tables.h"
#include "astro/calendar.h"
#include "report/notation.h"
#include "support/test_data.h"

namespace orvel {
namespace {

class NotationTest : public ::testing::Test {
protected:
    void SetUp() override {
        tables = loadBuiltinTables(test::sourceDataDir());
        nt.signs = &tables.signs;
        nt.weekdays = &tables.weekdays;
    }
    BuiltinTables tables;
    Notation nt;
};

TEST_F(NotationTest, Numbers) {
    EXPECT_EQ(fixedText(5.5, 8, 4), "  5.5000");
    EXPECT_EQ(fixedText(-0.00001, 8, 4), "  0.0000");  // no sign on a value that rounds to zero
    EXPECT_EQ(fixedText(123456.5, 4, 1), "123456.5");   // longer when the number needs more room
    EXPECT_EQ(intText(42, 5), "   42");
    EXPECT_EQ(numberText(730455.5, 7, 6), " 730455.500000");  // 14 characters
    EXPECT_DOUBLE_EQ(toDegMin(123.5083, 1), 123.305);
    EXPECT_DOUBLE_EQ(toDegMin(-2.3333, 0), -2.20);
    EXPECT_DOUBLE_EQ(toDegMin(1.99999, 0), 2.0);  // 60 minutes carry into a degree
}

TEST_F(NotationTest, Angles) {
    struct Case {
        double x;
        int range, style;
        const char* text;
    } cases[] = {
        {-5.5, 360, 1, " -5\u00B030'00\""},  {-123.5, 360, 1, "-123\u00B030'00\""}, {5.5, 360, 1, "  5\u00B030'00\""},
        {359.99999, 360, 1, "360\u00B000'00\""}, {23.99999, 24, 1, "24h00m00s"},   {5.5, 24, 1, " 5h30m00s"},
        {5.5, 24, -1, "5h30m00s"},          {5.5, 360, 0, "  5:30:00"},           {5.5, 24, 0, " 5:30:00"},
        {12.75, 24, 1, "12h45m00s"},
    };
    for (const auto& c : cases) EXPECT_EQ(angleText(nt, c.x, c.range, c.style), c.text) << c.x;
    EXPECT_EQ(angleTextTenths(nt, 5.5083, 360), "  5\u00B030'29\"9");
    EXPECT_EQ(angleTextTenths(nt, 12.5, 24), "12h30m00s0");
    EXPECT_EQ(degMinText(nt, 123.5083, 360, 1), " 123\u00B030'5");
    EXPECT_EQ(degMinText(nt, 12.5, 24, 0), "  12h30m");
    nt.degreeSign = ",";
    EXPECT_EQ(angleText(nt, 5.5, 360, 1), "  5,30'00\"");
}

TEST_F(NotationTest, Zodiac) {
    struct Case {
        double longitude;
        int n;
        const char* longForm;
        int sign;
    } cases[] = {
        {5.5, 0, " 5,30 Ari", 1},          {5.5 + 0.5 / 60, 1, " 5,30.5 Ari", 1},
        {59.99999, 0, " 0,00 Gem", 3},     // 29.99999 of a sign becomes 0 of the next
        {359.9999, 0, " 0,00 Ari", 1},     // sign 13 wraps to 1
        {275.5, 1, " 5,30.0 Cap", 10},     {-0.5, 0, "29,30 Pis", 12},
    };
    for (const auto& c : cases) {
        ZodiacText z = zodiacText(nt, c.longitude, c.n);
        EXPECT_EQ(z.longForm, c.longForm) << c.longitude;
        EXPECT_EQ(z.sign, c.sign) << c.longitude;
    }
    EXPECT_EQ(zodiacText(nt, 5.5 + 0.5 / 60, 1).compact, " 5Ar30.5");
    EXPECT_EQ(zodiacText(nt, 275.5, 1).compact, " 5Cp30.0");
    EXPECT_EQ(zodiacText(nt, 95.5, 1).compact, " 5Ca30.0");
    EXPECT_EQ(zodiacText(nt, 5.5, 0).compact, " 5\u264830");
    EXPECT_EQ(zodiacCompact(nt, "12.34", 10), "12Cp34");
    EXPECT_EQ(zodiacSecondsText(nt, 29.99999), "  0\u00B000'00\" Tau");  // the bias keeps it out of 30 Ari
    nt.zodiacOffset = 336.0;
    EXPECT_EQ(zodiacText(nt, 30.0, 0).longForm, " 6,00 Ari");
}

// A position that could not be computed keeps its field's width and never indexes the sign table with
// garbage (it used to crash).
TEST_F(NotationTest, PositionsThatAreNotNumbers) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double x : {nan, std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(zodiacText(nt, x, 0).longForm.size(), zodiacText(nt, 5.5, 0).longForm.size());
        EXPECT_EQ(zodiacText(nt, x, 1).sign, 1);
        EXPECT_TRUE(zodiacSecondsText(nt, x).ends_with(" Ari"));
    }
}

TEST_F(NotationTest, PlacesAndDates) {
    EXPECT_EQ(latitudeShort(-33.5), "33s30");
    EXPECT_EQ(latitudeShort(9.9333), " 9n56");
    EXPECT_EQ(longitudeShort(-2.3333), "  2e20");
    EXPECT_EQ(longitudeShort(84.0833), " 84w05");
    double march5 = dateToDayNumber(5, 3, 1990, true);
    EXPECT_EQ(dateShortText(nt, march5), " 5 Mar 1990");
    EXPECT_EQ(dateShortText(nt, march5 + 0.5, -1), " 5.5 Mar 1990");
    EXPECT_EQ(dateShortText(nt, 0, 0, 31, 12, -43), "31 Dec  -43");
}

}  // namespace
}  // namespace orvel
