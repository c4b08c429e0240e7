// Primaries, Speculum and Paranatellontas in batch: the key of one degree a year, the three speculum
// screens, a chart far north with circumpolar bodies, the cancel of each chooser, the radix points in
// the parans of another chart, and the batch program on the first sample chart.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/chart_computation.h"
#include "app/menu_index.h"
#include "app/shell.h"
#include "commands/primary_directions.h"
#include "support/command.h"
#include "support/session.h"

namespace orvel {
namespace {

using test::runSession;
using test::startedProgram;
using test::TempDataDir;

// Opens the sample database and takes its first entry.
const std::string apolloChart = "menu sample database\nanswer 1\n";
// 8 February 2025, 12h UT, at 66° N: the Moon at declination +28.6° never sets.
const std::string northernChart =
    "menu Radix\nanswer 08 02 2025\nanswer 12h00m00s\nanswer 018E5700\nanswer 66N0000\nanswer North\n";

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Matches may overlap, because the search resumes one character after each hit. The count is 0
// when `part` is absent.
int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// A final line without "\n" is still kept. A trailing "\n" adds no empty line.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

// The "arc label years" fragments of the primaries listing.
const std::regex directionFragment(R"(([0-9]+\.[0-9]{2}) ([A-Za-z0-9 ]{4}c? [A-Z]+(?: [A-Za-z0-9 ]{1,4})?) +(-?[0-9]+\.[0-9]{2}) years)");

TEST(Primaries, OneDegreeAYearListsEachArcAsItsYearsBelowAHundredDegrees) {
    TempDataDir dir;
    // Answer 2 takes "in mundo" and answer 1 takes "1 degree = 1 year".
    auto s = runSession(apolloChart + "menu Primaries\nanswer 2\nanswer 1\n", dir);
    ASSERT_EQ(s->status, 0) << s->traceText();
    EXPECT_TRUE(s->traced("message \"  PLANETS WITH OR WITHOUT LATITUDE?\" buttons \" in zodiaco | in mundo | cancel \" default 2"));
    EXPECT_TRUE(s->traced("message \"||KEY|TO|CONVERT|ARC|INTO|TIME?\" buttons \"1 degree = 1 year|NAIBOD ARC|BIRTH "
                          "RATE IN R.A.|SOLAR ARC IN R.A.|cancel\" default 1"));
    const std::string out = s->output();
    ASSERT_TRUE(contains(out, " PRIMARIES"));
    int fragments = 0;
    double previous = 0;
    // Scanning starts at the report's heading and runs to the end of the output.
    for (const std::string& line : lines(out.substr(out.find(" PRIMARIES")))) {
        auto begin = std::sregex_iterator(line.begin(), line.end(), directionFragment);
        bool first = true;
        for (auto m = begin; m != std::sregex_iterator(); ++m, first = false) {
            ++fragments;
            const double arc = std::stod((*m)[1]);
            EXPECT_EQ((*m)[1], (*m)[3]) << line;  // 30.5° is listed as 30.50 years
            EXPECT_LT(arc, 100);
            if (first) {
                EXPECT_GE(arc, previous) << line;  // the direct column in order of the arcs
                previous = arc;
            }
        }
    }
    EXPECT_GT(fragments, 100);
    EXPECT_TRUE(contains(out, "CON")) << out;
}

TEST(Primaries, EachChoosersCancelEndsTheCommandWithTheRadixUnchanged) {
    TempDataDir dir;
    // The queued answers are read in turn. 1 picks the sample chart. 3 cancels at the first
    // chooser. 1 then 5 pick "in zodiaco" and cancel at the key.
    auto s = startedProgram("answer 1\nanswer 3\nanswer 1\nanswer 5\n", dir);
    Program& p = *s->program;
    dispatchIndex(p, menu::sampleDatabase);
    const double radixJD = p.state.radixJD;
    ASSERT_NE(radixJD, 0.0);
    // The Moon's longitude, row 1, is saved to show that no chart was recomputed.
    const double moon = p.chart.positions[1][col::longitude];
    dispatchIndex(p, menu::primaries);  // cancel at the first chooser
    dispatchIndex(p, menu::primaries);  // in zodiaco, then cancel at the key
    EXPECT_FALSE(contains(s->output(), " PRIMARIES"));
    EXPECT_EQ(p.state.radixJD, radixJD);
    EXPECT_EQ(p.chart.chartJD, radixJD);
    EXPECT_EQ(p.chart.positions[1][col::longitude], moon);
}

TEST(Speculum, ThreeScreensAndACancelAfterEachOfTheFirstTwo) {
    TempDataDir dir;
    // Run one goes through all three screens. Run two leaves with Esc after the first screen. Run
    // three leaves with Enter and then Esc after the second.
    auto s = runSession(apolloChart + "menu Speculum\nmenu Speculum\nkey Esc\nmenu Speculum\nkey Enter\nkey Esc\n", dir);
    ASSERT_EQ(s->status, 0) << s->traceText();
    const std::string out = s->output();
    // Headings: 3 screens in run one, 1 in run two and 2 in run three, so 6. Only run one reaches
    // the third screen, hence one "MundoPlac".
    EXPECT_EQ(count(out, "  SPECULUM"), 3 + 1 + 2);
    EXPECT_EQ(count(out, "Meridian"), 3);
    EXPECT_EQ(count(out, "RightAsc"), 1 + 1);
    EXPECT_EQ(count(out, "MundoPlac"), 1);
    // The Midheaven culminates: mundane position 270, 0° of the tenth sign; the Ascendant at 0.
    const std::string screen = out.substr(out.find("MundoPlac"));
    std::smatch m;
    // After "Midhe =", 31 characters are skipped and the next nine are taken as the
    // mundane-position column.
    ASSERT_TRUE(std::regex_search(screen, m, std::regex(R"(Midhe =.{31}(.{9}))"))) << screen;
    EXPECT_EQ(m[1], " 0,00 Cap");
    ASSERT_TRUE(std::regex_search(screen, m, std::regex(R"(Ascen =.{31}(.{9}))")));
    EXPECT_EQ(m[1], " 0,00 Ari");
    EXPECT_NEAR(s->program->chart.chartJD, s->program->state.radixJD, 1e-9);
}

TEST(DiurnalCommands, ChartFarNorthWithCircumpolarBodiesRunsAllThree) {
    TempDataDir dir;
    // The Primaries answers pair "in zodiaco" with the fourth key, then "in mundo" with the third.
    // Paranatellontas takes answer 3 for the time orb.
    auto s = runSession(northernChart +
                            "menu Primaries\nanswer 1\nanswer 4\nmenu Primaries\nanswer 2\nanswer 3\n"
                            "menu Speculum\nmenu Paranatellontas\nanswer 3\n",
                        dir);
    ASSERT_EQ(s->status, 0) << s->traceText();
    const std::string trace = s->traceText();
    // The check is against the trace, not the output.
    EXPECT_FALSE(contains(trace, "THE COMMAND STOPPED")) << trace;
    const std::string out = s->output();
    EXPECT_EQ(count(out, " PRIMARIES"), 2);
    EXPECT_TRUE(contains(out, "Moon   =")) << out;
    EXPECT_TRUE(contains(out, "--- circunpolar ---")) << out;
    // The Moon never sets: its parans are culminations and anti-culminations only.
    const std::string parans = out.substr(out.find("  PARANS"));
    int moonParans = 0;
    for (const std::string& line : lines(parans)) {
        // The Moon's name is padded to ten characters, so the event letter sits at offset 10.
        for (std::size_t at = line.find("Moon      "); at != std::string::npos; at = line.find("Moon      ", at + 1)) {
            ++moonParans;
            const char letter = line[at + 10];
            EXPECT_TRUE(letter == 'm' || letter == 'i') << line;
        }
    }
    EXPECT_GT(moonParans, 0) << parans;
}

TEST(Parans, AnotherChartOnScreenTakesTheRadixPointsToo) {
    TempDataDir dir;
    // Answer 1 picks the sample chart. Answer 3 is left for the time-orb chooser of the parans.
    auto s = startedProgram("answer 1\nanswer 3\n", dir);
    Program& p = *s->program;
    dispatchIndex(p, menu::sampleDatabase);
    // The working chart is moved 400 days past the radix and recomputed, so it differs from the
    // radix. The test expects radix state 2 for this.
    p.chart.chartJD += 400;
    computeChart(p, 2, p.state.bodyCount);
    ASSERT_EQ(radixState(p), 2);
    paransCommand(p);
    const std::string out = s->output();
    ASSERT_TRUE(contains(out, "  PARANS"));
    EXPECT_TRUE(s->traced("message \" |PLEASE CHOOSE THE|TIME ORB ALLOWED|\" buttons \" 1 minute | 2 minutes | 4 "
                          "minutes \" default 2"));
    // A radix point is marked " r " between its padded name and the event letter.
    EXPECT_TRUE(std::regex_search(out, std::regex(R"([A-Za-z ]{7} r [madi] )"))) << out;
}

TEST(DiurnalCommandsBatch, PrimariesInBothModesSpeculumAndParansOfTheFirstSampleChart) {
    TempDataDir dir;
    // The menu entries are given by number: 27 twice with two answers each, then 46 with no
    // answer, then 45 with answer 2.
    std::ofstream(dir.file("script.txt")) << apolloChart
                                          << "menu 27\nanswer 1\nanswer 1\nmenu 27\nanswer 2\nanswer 2\n"
                                             "menu 46\nmenu 45\nanswer 2\n";
    // "2>&1" merges the error stream into `r.out`, so a failure's messages appear in the assertion
    // output.
    const auto r = test::runCommand("sh -c '" + std::string(ORVEL_BINARY) + " batch --data-dir " + dir.path() + " " +
                                    dir.file("script.txt") + " 2>&1'");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(count(r.out, " PRIMARIES"), 2);
    // One speculum run shows all three screens.
    EXPECT_EQ(count(r.out, "  SPECULUM"), 3);
    EXPECT_EQ(count(r.out, "  PARANS"), 1);
    EXPECT_FALSE(contains(r.out, "THE COMMAND STOPPED"));
}

}  // namespace
}  // namespace orvel
