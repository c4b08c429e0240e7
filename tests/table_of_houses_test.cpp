// The table of houses: its sidereal-time rows, the polar Placidus cells, the sign elision and marks
// of the printed cells, and the command in batch.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <sstream>

#include "astro/frames.h"
#include "chart/table_of_houses.h"
#include "report/house_table_rows.h"
#include "support/house_chart.h"
#include "support/session.h"

namespace orvel {
namespace {

using test::houseChart;
using test::runSession;
using test::TempDataDir;

TEST(TableOfHouses, StepsOfSiderealTimeRunFromZeroTo361Degrees) {
    const auto fourMinutes = houseTableSiderealTimes(houseTableStep(4));
    ASSERT_EQ(fourMinutes.size(), 362u);
    EXPECT_EQ(fourMinutes.back(), 361.0);
    EXPECT_EQ(houseTableSiderealTimes(houseTableStep(1)).size(), 1445u);
    EXPECT_EQ(houseTableSiderealTimes(houseTableStep(7)).size(), 207u);  // 1.75 degrees: 360.5 is the last
    EXPECT_TRUE(houseTableSiderealTimes(0).empty());
}

TEST(TableOfHouses, AtTheEquatorTheMidheavenAndAscendantMoveByAboutTheStep) {
    ChartRecord chart = houseChart(0, 0);
    const HouseRequest request;
    HouseTableRow previous = houseTableRow(chart, request, 0);
    for (double theta = 1; theta <= 361; theta += 1) {
        const HouseTableRow row = houseTableRow(chart, request, theta);
        for (int k : {0, 3}) {  // X and I
            const double moved = normalize(row.cusps[static_cast<std::size_t>(k)] - previous.cusps[static_cast<std::size_t>(k)]);
            EXPECT_GT(moved, 0.9) << theta;  // between cos e and 1 / cos e of the step
            EXPECT_LT(moved, 1.1) << theta;
        }
        previous = row;
    }
}

TEST(TableOfHouses, PolarPlacidusMarksTheCellsItCannotSettleAndShowsNoMessage) {
    int ambiguous = 0, inverted = 0, marked = 0;
    for (double theta = 0; theta < 360; theta += 2) {
        ChartRecord chart = houseChart(70, 0);
        const HouseTableRow row = houseTableRow(chart, HouseRequest{}, theta);
        for (std::size_t k = 0; k < row.ambiguous.size(); ++k) {
            if (!row.ambiguous[k]) continue;
            EXPECT_TRUE(k == 1 || k == 2 || k == 4 || k == 5) << "only the sampled cusps: " << k;
            ++ambiguous;
        }
        if (row.inverted) ++inverted;
    }
    EXPECT_GT(ambiguous, 0);
    EXPECT_GT(inverted, 0);
    // Another system at the same latitude marks nothing.
    for (double theta = 0; theta < 360; theta += 2) {
        ChartRecord chart = houseChart(70, 0);
        HouseRequest request;
        request.system = house::regiomontanus;
        for (bool a : houseTableRow(chart, request, theta).ambiguous) marked += a;
    }
    EXPECT_EQ(marked, 0);
}

TEST(HouseTableRows, SignShownWhereItChangesAndMarksOfAmbiguousCells) {
    Notation nt;
    SignTable signs;
    const char* abbreviations[] = {"Ari", "Tau", "Gem", "Can", "Leo", "Vir", "Lib", "Sco", "Sag", "Cap", "Aqu", "Pis"};
    for (int s = 1; s <= 12; ++s) signs[static_cast<std::size_t>(s)].abbreviation = abbreviations[s - 1];
    nt.signs = &signs;
    HouseTableRows rows(nt);
    HouseTableRow row;
    row.cusps = {0, 38.65, 82.43, 116.57, 132.62, 152.55};
    const ListRow first = rows.cells(row);
    EXPECT_EQ(first[0], " 0h00m00s");
    EXPECT_EQ(first[1], " 0,00 Ari");
    EXPECT_EQ(first[4], "26,34 Can");
    row.siderealTime = 1;
    row.cusps = {1.08, 39.85, 90.02, 117.3, 133.4, 153.45};
    row.ambiguous[4] = true;
    const ListRow second = rows.cells(row);
    EXPECT_EQ(second[0], " 0h04m00s");
    EXPECT_EQ(second[1], " 1,05    ");
    EXPECT_EQ(second[3], " 0,01 Can");  // XII moved into Cancer
    EXPECT_EQ(second[5], "13,24    *");
    row.inverted = true;
    EXPECT_EQ(rows.cells(row)[5], "*        ");
}

const std::string londonTable = "menu Table of Houses\nanswer 01 01 2000\nanswer 51N3000\nanswer 4\n";

int printedRows(const std::string& output) {
    static const std::regex row(R"(^ +\d+h\d\dm\d\ds  .*)");
    std::istringstream in(output);
    int n = 0;
    for (std::string line; std::getline(in, line);) n += std::regex_match(line, row);
    return n;
}

TEST(TableOfHousesSession, FourMinutesGive362RowsInTheStyleOfAPrintedTable) {
    TempDataDir dir;
    auto s = runSession(londonTable, dir);
    ASSERT_EQ(s->status, 0);
    const std::string out = s->output();
    EXPECT_EQ(printedRows(out), 362);
    EXPECT_NE(out.find("51\u00B030'  Placidus"), std::string::npos) << out.substr(0, 400);
    EXPECT_NE(out.find("    T.S.        X         XI         XII        I          II        III"), std::string::npos);
    // London in a printed table of houses (Raphael): X 0 Ari, XI 9 Tau, XII 22 Gem, I 26 36 Can, II 12 Leo,
    // III 3 Vir at 0h; the last rows repeat the first.
    EXPECT_NE(out.find("  0h00m00s   0,00 Ari   8,39 Tau  22,26 Gem  26,3"), std::string::npos) << out.substr(0, 600);
    EXPECT_NE(out.find(" 24h04m00s   1,05"), std::string::npos);
    EXPECT_NE(out.find("T.S.\tX\tXI\tXII\tI\tII\tIII"), std::string::npos);  // the list view
}

TEST(TableOfHousesSession, PolarPlacidusMarksCellsWithoutAMessageAndCancelsCleanly) {
    TempDataDir dir;
    auto s = runSession("menu Table of Houses\nanswer 01 01 2000\nanswer 70N0000\nanswer 8\n", dir);
    ASSERT_EQ(s->status, 0);
    EXPECT_NE(s->output().find("*        "), std::string::npos);
    EXPECT_EQ(s->traceText().find("POLAR AMBIGUITY!"), std::string::npos);
    auto cancelled = runSession("menu Table of Houses\nanswer 01 01 2000\nanswer ;press=cmdQuit\n", dir);
    EXPECT_EQ(printedRows(cancelled->output()), 0);
}

}  // namespace
}  // namespace orvel
