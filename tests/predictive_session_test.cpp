// Comparison, Transits, Solar Return and Lunar Return in batch on the first sample chart (Apollo 11,
// 20 July 1969 20h17m40s UT, Houston): the second chart's instant in its three modes, the transit
// events of the three passes, the choices that end a search, the radix afterwards, and the return
// charts with their headings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/menu.h"
#include "astro/engine.h"
#include "support/session.h"

namespace orvel {
namespace {

using test::runSession;
using test::TempDataDir;

const std::string apollo = "menu sample database\nanswer 1\n";
const std::string houston = "answer 095W0524\nanswer 29N3334\n";

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The line of the output that contains `part`.
std::string lineWith(const std::string& text, const std::string& part) {
    const std::size_t at = text.find(part);
    if (at == std::string::npos) return {};
    const std::size_t begin = text.rfind('\n', at) + 1;
    return text.substr(begin, text.find('\n', at) - begin);
}

// The working chart is the radix again: its instant and its points.
void expectRadixRestored(const Program& p) {
    EXPECT_EQ(p.chart.chartJD, p.state.radixJD);
    for (int point : {1, 2, 5, 10, 100})
        EXPECT_EQ(p.chart.positions[point][col::longitude], p.radix.chart.positions[point][col::longitude]) << point;
}

TEST(ComparisonSession, SecondChartDirectOrMirroredAboutTheBirthListedBesideTheRadix) {
    TempDataDir dir;
    const std::string entry = "answer 20 07 1979\nanswer 20h17m40s\n" + houston;
    auto s = runSession(apollo + "menu Comparison\nanswer 1\n" + entry + "menu Comparison\nanswer 2\n" + entry +
                            "menu Comparison\nanswer 3\n" + entry + "menu Comparison\nanswer 4\n",
                        dir);
    const std::string out = s->output();
    EXPECT_TRUE(s->traced("message \"UNPRECESSED||TRANSITS|   or|SYNASTRY\" buttons "
                          "\"  Direct  |  Converse 1 | Converse 2 | cancel \" default 4"));
    EXPECT_TRUE(contains(out, "Fri July 20 1979  UT 20h17m40s  Lat29n34  Lon 95w05  TRANSITS")) << out;
    EXPECT_TRUE(contains(out, "Tue July 21 1959  UT 20h17m40s")) << out;  // ten years before the birth
    EXPECT_TRUE(contains(out, "Wed July 19 1989  UT 20h17m40s")) << out;  // twice as far from the birth
    // The two-position listing: the radix Sun, then the Sun of the second chart.
    EXPECT_GT(lineWith(out, "Sun      = 27,55 Can   ").size(), 30u) << out;
    expectRadixRestored(*s->program);  // the fourth run was cancelled
}

TEST(TransitsSession, SunOverRadixSunFindsTheReturnAndTheOppositionInEveryPass) {
    TempDataDir dir;
    auto s = runSession(apollo + "menu Transits\nanswer 1\nanswer 2\nanswer 1\n"
                                 "answer 1;Text1b=1;Text1c=1970;Text2a=1;Text2b=1;Text2c=1971\n",
                        dir);
    const std::string out = s->output();
    EXPECT_TRUE(s->traced("message \" transits of Sun over radix Sun\" buttons \"  GO!  |CANCEL\" default 1"));
    // Direct: the opposition in January and the solar return in July 1970.
    EXPECT_TRUE(contains(lineWith(out, "d.  18/01/1970"), " 27,55 Cap   180\u00B000'  Sun       Sun")) << out;
    EXPECT_TRUE(contains(lineWith(out, "d.  21/07/1970"), " 27,55 Can     0\u00B000'")) << out;
    // Converse 1: the return and the opposition before the birth, mirrored into the range.
    EXPECT_TRUE(contains(lineWith(out, "c1  21/07/1970"), " 27,55 Can     0\u00B000'")) << out;
    EXPECT_TRUE(contains(lineWith(out, "c1  20/01/1970"), " 27,55 Cap   180\u00B000'")) << out;
    // Converse 2: the events of 1970-1972 half-way to the birth.
    for (const char* event : {"c2  19/01/1970", "c2  20/04/1970", "c2  21/07/1970", "c2  19/10/1970"})
        EXPECT_TRUE(contains(out, event)) << event << "\n" << out;
    EXPECT_TRUE(contains(out, " " + std::string(64, '-')));
    expectRadixRestored(*s->program);
}

TEST(TransitsSession, SearchStartsAtTheBirthAtTheEarliest) {
    TempDataDir dir;
    auto s = runSession(apollo + "menu Transits\nanswer 1\nanswer 2\nanswer 1\n"
                                 "answer 1;Text1b=1;Text1c=1969;Text2a=1;Text2b=3;Text2c=1970\n",
                        dir);
    const std::string out = s->output();
    EXPECT_TRUE(contains(out, "d.  18/01/1970")) << out;
    EXPECT_FALSE(contains(out, "d.  18/01/1969")) << out;  // the opposition before the birth
}

TEST(TransitsSession, EventsWrittenToTheReportFile) {
    TempDataDir dir;
    const std::string file = dir.file("orveldat.txt");
    auto s = runSession(apollo + "menu file output\nanswer " + file + "\nanswer 1\n" +
                            "menu Transits\nanswer 1\nanswer 2\nanswer 1\n"
                            "answer 1;Text1b=1;Text1c=1970;Text2a=1;Text2b=1;Text2c=1971\n",
                        dir);
    EXPECT_TRUE(contains(s->output(), "WRITING TO " + file)) << s->output();
    EXPECT_TRUE(contains(dir.read("orveldat.txt"), "d.  21/07/1970")) << dir.read("orveldat.txt");
}

TEST(TransitsSession, ChoicesThatEndTheSearchLeaveTheRadix) {
    struct Case {
        const char* script;
        const char* traced;  // a prompt the choice shows, or nothing
    };
    const Case cases[] = {
        // A heliocentric search drops the Moon.
        {"answer 9\nanswer 1,2\nanswer 2\n", "message \"helio  transits of Sun over radix Sun\" buttons \"  GO!  |CANCEL\" default 1"},
        // ... and cannot take the angles: no reading is offered.
        {"answer 9\nanswer 100\n", nullptr},
        {"answer 1\nanswer 103\nanswer 1\n", "message \"extra planets not allowed as radix yet... sorry!\" buttons \"OK\" default 1"},
        {"answer 1\nanswer 2,5\nanswer 4\n", "message \"|TRANSITS\" buttons \" transits of Sun over radix Mars| transits of Mars over radix Sun| transits of Sun over transiting Mars|CANCEL\" default 4"},
        {"answer 10\nanswer 0\n", nullptr},
        {"answer 1\nanswer 2\nanswer 1\nanswer ;press=cmdQuit\n", nullptr},
        {"answer 1\nanswer 2\nanswer 1\nanswer 1;Text1c=1970;Text2c=1990;step=0\n", nullptr},
        // The stop button during the search.
        {"answer 1\nanswer 2\nanswer 1\nanswer 1;Text1c=1970;Text2c=1990\nkey Esc\n", "stop"},
    };
    for (const Case& c : cases) {
        TempDataDir dir;
        auto s = runSession(apollo + "menu Transits\n" + c.script, dir);
        if (c.traced) {
            EXPECT_TRUE(s->traced(c.traced)) << c.script << s->traceText();
        }
        EXPECT_FALSE(contains(s->output(), "d.  ")) << c.script;
        expectRadixRestored(*s->program);
    }
}

TEST(TransitsSession, ListingWaitsAfterAScreenOfEvents) {
    TempDataDir dir;
    // The Moon's conjunctions and oppositions with the radix Moon: 13 in half a year.
    auto s = runSession(apollo + "menu Transits\nanswer 1\nanswer 1\nanswer 1\n"
                                 "answer 1;Text1b=1;Text1c=1970;Text2a=1;Text2b=7;Text2c=1970\n",
                        dir);
    const std::string trace = s->traceText();
    const std::size_t dateRange = trace.find("form dateRangeDialog");
    ASSERT_NE(dateRange, std::string::npos);
    const std::string out = s->output();
    EXPECT_GE(std::count(out.begin(), out.end(), '\n'), 3 * 12);
    // A pause within the passes, then the end of the report.
    std::size_t screens = 0;
    for (std::size_t at = trace.find("screen", dateRange); at != std::string::npos; at = trace.find("screen", at + 1))
        ++screens;
    EXPECT_GE(screens, 2u);
}

TEST(SolarReturnSession, ReturnsOfTheBirthYearOtherYearsAndIngresses) {
    struct Case {
        const char* answer;
        const char* heading;
    };
    const Case cases[] = {
        {"1969", "Sun July 20 1969  UT 20h17m40s  Lat29n34  Lon 95w05  SolRETURN"},  // the birth itself
        {"1970", "July 21 1970"},
        {"1979;rconv=1", "July 21 1959"},     // converse: ten years before the birth
        {"1970;demiR=1", "January 18 1970"},  // the Sun opposite, half a year before the 1970 return
        {"2000;rari=1", "Mon March 20 2000  UT 7h35m"},  // the March equinox
        {"2000;rlib=1", "Fri September 22 2000  UT 17h27m"},  // of 2000, not of 1999
        {"2000;rcap=1", "Thu December 21 2000  UT 13h3"},
        {"2000;rari=1;rsid=1", "April 13 2000"},  // sidereal Aries
    };
    for (const Case& c : cases) {
        TempDataDir dir;
        auto s = runSession(apollo + "menu Solar Return\nanswer " + c.answer + "\n" + houston, dir);
        EXPECT_TRUE(contains(s->output(), c.heading)) << c.answer << "\n" << s->output();
        EXPECT_FALSE(s->program->options.precessed) << c.answer;  // put back after a sidereal return
    }
}

TEST(SolarReturnSession, ProgressedSolarReturnAndQuotidianFollowTheReturn) {
    for (const char* table : {"1", "2"}) {
        TempDataDir dir;
        auto s = runSession(apollo + "menu Solar Return\nanswer 1970\n" + houston + "answer " + table + "\n", dir);
        const std::string out = s->output();
        EXPECT_TRUE(s->traced("message \"|PROGRESSED SOLAR RETURN|or SOLAR QUOTIDIAN?\" buttons "
                              "\"PSSR|SOLAR QUOTIDIAN|CANCEL\" default 3"));
        EXPECT_TRUE(contains(out, "Progr. date   Moon    M.C.   Asc     GMT    hits: a=Asc, d=desc, i=IC, m=MC")) << out;
        EXPECT_TRUE(contains(out, "21 Jul 1970")) << out;  // the first row: the return day
        // The return chart is in the working chart again.
        EXPECT_NEAR(s->program->chart.positions[body::sun][col::longitude],
                    s->program->radix.chart.positions[body::sun][col::longitude], 1e-6);
    }
}

TEST(SolarReturnSession, WithoutARadixTheIngressBecomesTheRadixAndUnlocksTheMenus) {
    TempDataDir dir;
    auto s = runSession("menu Solar Return\nanswer 2000\n" + houston, dir);
    EXPECT_TRUE(contains(s->output(), "March 20 2000  UT 7h35m")) << s->output();
    EXPECT_NE(s->program->state.radixJD, 0.0);
    EXPECT_EQ(s->ui->itemState(s->program->state.menuItemNumber[17]), MenuItemState::Normal);
    EXPECT_FALSE(contains(s->traceText(), "buttons \"PSSR|SOLAR QUOTIDIAN|CANCEL\""));
}

TEST(SolarReturnSession, WrongYearAsksAgainAndCancelLeavesTheRadix) {
    TempDataDir dir;
    auto s = runSession(apollo + "menu Solar Return\nanswer 19x0\nanswer\nanswer ;press=cmdQuit\n", dir);
    EXPECT_TRUE(s->traced("message \" your input is wrong!|  please try again...\" buttons "
                          "\"                      retry                      \" default 1"));
    expectRadixRestored(*s->program);
}

TEST(LunarReturnSession, TheMoonBackAtItsRadixPlaceAndTheProgressedTable) {
    TempDataDir dir;
    auto s = runSession(apollo + "menu Lunar Return\nanswer 15 08 1969\n" + houston + "answer 1\nanswer 1\n", dir);
    const std::string out = s->output();
    EXPECT_TRUE(s->traced("message \"|  LUNAR RETURN\" buttons \"  Direct  |  Converse  \" default 1"));
    EXPECT_TRUE(contains(out, "Sun August 17 1969  UT 1h48m")) << out;
    EXPECT_TRUE(contains(out, "Progressed date    Moon    M.C.    Asc   RAMC   a=Asc, d=desc, i=IC, m=MC")) << out;
    EXPECT_TRUE(contains(out, "17 Aug 1969")) << out;
    EXPECT_TRUE(contains(out, "13 Sep 1969")) << out;  // the 28th row
    EXPECT_FALSE(contains(out, "14 Sep 1969")) << out;
    // The apparent Moon of the return chart is at the radix Moon (the nutation is added to the
    // series' Moon, not taken away).
    const Program& p = *s->program;
    EXPECT_GT(p.chart.chartJD - p.state.radixJD, 27);  // the return chart stays
    const double moon = p.chart.positions[body::moon][col::longitude];
    EXPECT_LT(std::fabs(std::remainder(moon - p.radix.chart.positions[body::moon][col::longitude], 360.0)) * 3600, 2.0);
}

}  // namespace
}  // namespace orvel
