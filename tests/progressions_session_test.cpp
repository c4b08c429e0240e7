// The Progressed and Solar Arcs commands and the quotidian table run on charts: the lists in date
// order, the radix chart as the progressed chart of the birth date, the radix back on every way out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/command_table.h"
#include "app/menu_index.h"
#include "app/quotidian.h"
#include "app/shell.h"
#include "chart/progressions.h"
#include "commands/progressions.h"
#include "support/session.h"

namespace orvel {
namespace {

using test::runSession;
using test::startedProgram;
using test::TempDataDir;

const std::string firstSampleChart = "menu sample database\nanswer 1\n";
const std::string progressedTo1999 = "menu Progressed\nanswer 3\nanswer 20 07 1999\n";

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// "dd Mon yyyy" at a position of a line, as a comparable (year, month, day).
std::tuple<int, int, int> dateAt(const std::string& line, std::size_t position) {
    static const std::string months = "JanFebMarAprMayJunJulAugSepOctNovDec";
    const std::string text = line.substr(position, 11);
    const int day = std::stoi(text.substr(0, 2));
    const int month = static_cast<int>(months.find(text.substr(3, 3))) / 3 + 1;
    return {std::stoi(text.substr(7, 4)), month, day};
}

// The report lines of a list: from the line holding `title` to the next screen that does not go on
// with it, without headings and blank lines.
std::vector<std::string> listAfter(const std::vector<std::string>& lines, const std::string& title,
                                   const std::string& continuedTitle) {
    std::vector<std::string> list;
    auto at = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(title) != std::string::npos; });
    for (++at; at != lines.end(); ++at) {
        if (at->rfind("? ", 0) == 0) continue;
        if (at->find("ORVEL ") != std::string::npos) {
            if (at->find(continuedTitle) == std::string::npos) break;
            auto next = at + 1;
            while (next != lines.end() && next->empty()) ++next;
            if (next == lines.end() || next->find("HISTORY") != std::string::npos || next->find("PLANETS") != std::string::npos)
                break;
            continue;
        }
        if (at->find_first_not_of(' ') == std::string::npos) continue;
        list.push_back(*at);
    }
    return list;
}

TEST(ProgressionsSession, FirstSampleChartListsInDateOrder) {
    TempDataDir dir;
    auto s = runSession(firstSampleChart + progressedTo1999 + "menu Solar Arcs\nanswer 3\n", dir);
    ASSERT_EQ(s->status, 0);
    const std::string out = s->output();
    const auto lines = linesOf(out);
    // Thirty years of life: thirty days of ephemeris after the birth (20 July 1969) and before it; the
    // tertiary charts a sidereal month per month.
    for (const char* title : {"SECONDARY DIRECT 19 Aug 1969", "SECONDARY CONVERSE 20 Jun 1969",
                              "TERTIARY DIRECT 25 Aug 1970", "TERTIARY CONVERSE 14 Jun 1968",
                              "SOLAR ARC:  direct         converse        precession"})
        EXPECT_NE(out.find(title), std::string::npos) << title << "\n" << out;
    // The directed Sun (27,55 Cancer at birth) about 28.7 degrees on, and back; precession 0.42 degrees.
    EXPECT_NE(out.find("Sun  =     26,39 Leo       29,18 Gem        28,20 Can"), std::string::npos) << out;

    // The lunations: before the birth the ages shrink towards it, after it they grow.
    const auto lunations = listAfter(lines, "PROGRESSED LUNATIONS", "LUNATIONS");
    ASSERT_EQ(lunations.size(), 19u);
    std::vector<double> years;
    for (const auto& l : lunations) years.push_back(std::stod(l.substr(52, 6)));
    EXPECT_TRUE(std::is_sorted(years.begin(), years.begin() + 4, std::greater<>()));
    EXPECT_TRUE(std::is_sorted(years.begin() + 3, years.end()));

    // The three histories in the order of the direct directions, the converse ones beside them.
    for (const char* history : {"HISTORY OF THE SUN", "HISTORY OF THE MOON", "PLANETS"}) {
        const auto list = listAfter(lines, history, "SolARCS");
        ASSERT_GT(list.size(), 20u) << history;
        std::vector<std::tuple<int, int, int>> dates;
        for (const auto& l : list) dates.push_back(dateAt(l, 25));
        EXPECT_TRUE(std::is_sorted(dates.begin(), dates.end())) << history;
    }
    EXPECT_NE(out.find("     2.17 Merc CON Sun   19 Sep 1971         2.17 Sunc CON Merc  19 Sep 1971"), std::string::npos);
}

// Loads the first sample chart and returns the Sun's and the Moon's radix longitudes.
struct RadixState {
    double radixJD, sun, moon;
};

RadixState radixOf(const Program& p) {
    return {p.state.radixJD, p.chart.positions[2][1], p.chart.positions[1][1]};
}

TEST(ProgressionsSession, EveryWayOutBringsTheRadixBack) {
    const struct {
        int menuIndex;
        std::string script;
    } ways[] = {
        {menu::progressed, "key Esc\n"},                                            // at the lunations
        {menu::progressed, "key Enter\nanswer 7\n"},                                // the chooser's CANCEL
        {menu::progressed, "key Enter\nanswer 3\nanswer ;press=cmdQuit\n"},        // the date
        {menu::progressed, "key Enter\nanswer 3\nanswer 20 07 1999\nkey Esc\n"},   // the first progressed chart
        {menu::progressed, "key Enter\nanswer 3\nanswer 20 07 1999\nkey Enter\nkey Enter\nkey Enter\nkey Enter\n"
                           "key Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Esc\n"},  // further on
        {menu::progressed, "key Enter\nanswer 3\nanswer 20 07 1999\n"},              // to the end
        {menu::solarArcs, "answer 7\n"},
        {menu::solarArcs, "answer 1\nkey Enter\nkey Esc\n"},
    };
    for (const auto& way : ways) {
        TempDataDir dir;
        auto s = startedProgram("answer 1\n" + way.script, dir);
        Program& p = *s->program;
        dispatchIndex(p, menu::sampleDatabase);
        const RadixState before = radixOf(p);
        dispatchIndex(p, way.menuIndex);
        const RadixState after = radixOf(p);
        SCOPED_TRACE(way.script);
        EXPECT_EQ(after.radixJD, before.radixJD);
        EXPECT_EQ(p.chart.chartJD, before.radixJD);
        EXPECT_EQ(after.sun, before.sun);
        EXPECT_EQ(after.moon, before.moon);
        EXPECT_EQ(p.radix.chart.positions[2][1], before.sun);
    }
}

TEST(ProgressionsSession, TheRadixKeepsItsCalendar) {
    // A radix of 1500 is read in the Julian calendar, the target of 1999 in the Gregorian one.
    TempDataDir dir;
    auto s = runSession("menu Radix\nanswer 15 03 1500\nanswer 12h00m00s\nanswer 000W0000\nanswer 51N2900\n"
                        "answer old\n" + progressedTo1999,
                        dir);
    EXPECT_FALSE(s->program->state.gregorianReform);
    EXPECT_EQ(s->program->report.header.year, "1500 OS");
}

TEST(ProgressionsSession, TheBirthDateGivesTheRadixAndNoArc) {
    TempDataDir dir;
    auto s = startedProgram("answer 1\n", dir);
    Program& p = *s->program;
    dispatchIndex(p, menu::sampleDatabase);
    const ChartRecord radix = p.radix.chart;
    const auto arc = progressedChart(p, progression::secondaryDirect, p.state.radixJD, 3);
    ASSERT_TRUE(arc);
    EXPECT_NEAR(*arc, 0, 1e-12);
    EXPECT_EQ(p.chart.chartJD, radix.chartJD);
    for (int point : {1, 2, 3, 6, 10, 11, 96, 98, 100, 102})
        EXPECT_NEAR(p.chart.positions[point][1], radix.positions[point][1], 1e-9) << "point " << point;
}

TEST(ProgressionsSession, PrecessedYearsOfLifeAreLonger) {
    TempDataDir dir;
    auto s = startedProgram("answer 1\n", dir);
    Program& p = *s->program;
    dispatchIndex(p, menu::sampleDatabase);
    p.options.precessed = true;
    const ChartRecord& radix = p.radix.chart;
    const double target = p.state.radixJD + 20 * radix.tropicalYear * radix.sidRatio;
    ASSERT_TRUE(progressedChart(p, progression::secondaryDirect, target, 1));
    EXPECT_NEAR(p.chart.chartJD, p.state.radixJD + 20, 1e-9);
    ASSERT_TRUE(progressedChart(p, progression::secondaryConverse, target, 1));
    EXPECT_NEAR(p.chart.chartJD, p.state.radixJD - 20, 1e-9);
}

TEST(ProgressionsSession, BirthAtNewMoonReachesItAtAgeZero) {
    // The new moon of 2000 January 6 at 18h14m dynamical time (18h13m universal time).
    TempDataDir dir;
    auto s = runSession("menu Radix\nanswer 06 01 2000\nanswer 18h13m00s\nanswer 000W0000\nanswer 51N2900\n"
                        "answer new moon\nmenu Progressed\nkey Esc\n",
                        dir);
    const auto lunations = listAfter(linesOf(s->output()), "PROGRESSED LUNATIONS", "LUNATIONS");
    ASSERT_GE(lunations.size(), 4u) << s->output();
    // The screen shows column c of a report line at character c + 1.
    EXPECT_EQ(lunations[3].substr(14, 8), "New Moon");
    EXPECT_EQ(lunations[3].substr(40, 5), "  0.0") << lunations[3];
    EXPECT_EQ(lunations[3].substr(53, 6), "2000.0") << lunations[3];
}

TEST(ProgressionsSession, QuotidianDayZeroIsTheReturnItselfAndAYearEndsTheTable) {
    TempDataDir dir;
    for (QuotidianKind kind : {QuotidianKind::SolarQuotidian, QuotidianKind::ProgressedReturn}) {
        auto s = startedProgram("answer 1\n", dir);
        Program& p = *s->program;
        dispatchIndex(p, menu::sampleDatabase);
        // The radix stands for the return chart: 20 July 1969, 20h17m40s UT.
        const std::size_t before = s->output().size();
        quotidianTable(p, kind, 1);
        const auto lines = linesOf(s->output().substr(before));
        std::vector<std::string> rows;
        for (const auto& l : lines)
            if (l.size() > 16 && l.substr(0, 3) == "   " && std::isalpha(static_cast<unsigned char>(l[3])))
                rows.push_back(l);
        ASSERT_FALSE(rows.empty()) << s->output().substr(before);
        // Day 0: the return's own Moon (7,53 Libra), Midheaven (25,29 Leo), Ascendant (19,47 Scorpio)
        // and time (20h17m40s), as the radix listing gives them.
        EXPECT_EQ(rows[0].substr(3, 13), "Su20 Jul 1969") << rows[0];
        for (const char* text : {" 7\u264E53", "25\u264C29", "19\u264F47", "20h18m"})
            EXPECT_NE(rows[0].find(text), std::string::npos) << text << " in " << rows[0];
        // One row a day at 0h, up to the last before the Sun is back at its right ascension a tropical
        // year (365.24 days) after the return, on 21 July 1970 at about 2h.
        EXPECT_EQ(rows[1].substr(3, 13), "Mo21 Jul 1969");
        EXPECT_EQ(rows.back().substr(3, 13), "Tu21 Jul 1970");
        EXPECT_EQ(rows.size(), 367u);
    }
}

}  // namespace
}  // namespace orvel
