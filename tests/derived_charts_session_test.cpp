// The derived-chart commands in batch: every one of them on a sample chart, the listings' order and
// columns, the composite and the first harmonic of a chart against the chart itself, the Davison
// chart as the working chart, the harmonic prompt, and cancels that leave the radix as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/program.h"
#include "app/report_commands.h"
#include "app/sort_table.h"
#include "astro/frames.h"
#include "io/text.h"
#include "report/notation.h"
#include "support/session.h"

namespace orvel {
namespace {

using test::runSession;
using test::TempDataDir;

// Opens the sample database and takes its first entry. The headings checked below carry this
// chart's longitude, "Lon 95w05".
const std::string firstSample = "menu sample database\nanswer 1\n";
// A radix typed in by hand: date, time, longitude 95°05'24" W, latitude 29°33'34" N, and name.
// Tests built on it compare against the radix the program itself stored, not against fixed
// positions.
const std::string apolloEntry =
    "menu Radix\nanswer 20 07 1969\nanswer 20h17m40s\nanswer 095W0524\nanswer 29N3334\nanswer Apollo 11\n";
// The second sample chart (J2000.0 at Greenwich) typed in.
const std::string secondChart = "answer 01 01 2000\nanswer 11h58m56s\nanswer 000W0005\nanswer 51N2840\n";

// Matches may overlap, because the search resumes one character after each hit: "aa" occurs twice
// in "aaa". The count is 0 when `part` is absent.
std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The report from its heading line with `title` to the next heading.
std::string reportTitled(const std::string& out, const std::string& title) {
    // The first occurrence of `title` is used. An absent title gives an empty string, so later
    // searches in it fail instead of reading out of range.
    const std::size_t start = out.find(title);
    if (start == std::string::npos) return {};
    // The heading line starts with "ORVEL  " before its title, so a search that starts at the
    // title finds the next report's heading. When there is none, the slice runs to the end of the
    // output.
    const std::size_t end = out.find("ORVEL  ", start);
    return out.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Every point of the walk is listed at the radix's own compact position.
void expectRadixPositions(const Program& p, const std::string& listing) {
    // Each expected entry is built from the stored radix's name and compact text. A derived chart
    // passes only if it lists every walked point exactly where the radix has it.
    for (int point : pointWalkOf(p)) {
        const std::string entry = p.tables.points[static_cast<std::size_t>(point)].name + " =  " +
                                  p.radix.texts.shortText[static_cast<std::size_t>(point)];
        EXPECT_NE(listing.find(entry), std::string::npos) << entry;
    }
}

// Composite and Relationship each read the second chart from `secondChart`. The answers choose 2
// for the zodiac, 5 for the harmonic, "2,5" for the microscope and 6 for the planetocentric
// centre. EXIT is confirmed with answer 1.
TEST(DerivedChartsSession, EveryCommandRunsOnTheSampleCharts) {
    TempDataDir dir;
    const std::string script = firstSample + "menu Sort All\nmenu Midpoint Pictures\nmenu Midpoint Pairs\n" +
                               "menu Midpoint Sequence\nmenu Alternative Zodiac\nanswer 2\nmenu Harmonics\nanswer 5\n" +
                               "menu Microscope\nanswer 2,5\nmenu Composite\n" + secondChart +
                               "menu Planetocentric\nanswer 6\nmenu Relationship\n" + secondChart + "menu EXIT\nanswer 1\n";
    auto s = runSession(script, dir);
    EXPECT_EQ(s->status, 0);
    const std::string out = s->output();
    // The titles keep their leading spaces and are followed by "\n", so each must sit at the end
    // of a heading right after the radix's longitude.
    for (const char* title : {"   SORT ALL", "  MIDPOINTS", "   PAIRS", "   SEQUENCE", "  ALTZODIAC", "  RADIX5",
                              "  MICROSCOPE", "   COMPOSITE", " PLANETOCENTRIC"})
        EXPECT_NE(out.find(std::string("Lon 95w05") + title + "\n"), std::string::npos) << title;
    // The Davison heading carries the mean place: (29°34' + 51°29')/2 ≈ 40°31' N and (95°05' +
    // 0°00')/2 ≈ 47°33' W.
    EXPECT_NE(out.find("Lat40n31  Lon 47w33   DAVISON\n"), std::string::npos);
    EXPECT_NE(out.find("Composite. Enter data for the second chart:"), std::string::npos);
    EXPECT_NE(out.find("Davison relationship chart. Enter data for the second chart:"), std::string::npos);
    EXPECT_NE(out.find("                 Midpoint     Sum         Subtr      Dexter     Sinister"), std::string::npos);
    // Answer 6 at the planetocentric prompt puts the centre at Jupiter.
    EXPECT_NE(out.find("   center: JUPITER          Longitude       Latitude    Distance"), std::string::npos) << out;
}

TEST(DerivedChartsSession, SortAllListsByDegreeWithinTheSign) {
    TempDataDir dir;
    // Key F4 opens Sort All.
    auto s = runSession(firstSample + "key F4\n", dir);
    const std::string listing = reportTitled(s->output(), "SORT ALL");
    ASSERT_NE(listing.find("             Lon       Lat     Dec            Hdis   Yrs    i    range"), std::string::npos);
    int previous = -1, rows = 0;
    for (const std::string& line : splitAt(listing, '\n')) {
        const std::u32string wide = decodeUtf8(line);
        // The row text holds sign glyphs that take several bytes in UTF-8, so columns are counted
        // in code points. Lines shorter than 23 or without "= " at columns 16-17 are headers and
        // are skipped.
        if (wide.size() < 23 || wide.substr(16, 2) != U"= ") continue;
        // The compact position after "= ": degrees, the sign's glyph, minutes.
        const int minutes = std::stoi(encodeUtf8(wide.substr(18, 2))) * 60 + std::stoi(encodeUtf8(wide.substr(21, 2)));
        EXPECT_GE(minutes, previous) << line;
        previous = minutes;
        ++rows;
    }
    // Without the centaur bodies the listing would be far shorter than 90 rows.
    EXPECT_GT(rows, 90);
    for (const char* damocloid : {"Dioretsa =", "Hidalgo  =", "Damocles ="}) EXPECT_NE(listing.find(damocloid), std::string::npos);
    // Jupiter: the row's latitude and declination carry "," for the degree sign; the giant planets
    // have no perihelion range, the minor bodies have one.
    EXPECT_NE(listing.find("Jupiter  =  0\u264E45       1,13     0,49   Vir      5.5   12   1.3\n"), std::string::npos) << listing;
    EXPECT_NE(listing.find("Chiron   =  6\u2648""50 r     3,01     5,29   Psc     18.8   50   6.9  8.4->18.9"), std::string::npos);
}

TEST(DerivedChartsSession, SortAllNeedsTheCentaurs) {
    TempDataDir dir;
    std::vector<std::string> lines = splitAt(dir.read("orvel.cgf"), '\n');
    // The other lines are written back as they were read, with "\n" after each, before the session
    // runs.
    lines.at(11) = "0";  // CENTAURS off
    std::string configuration;
    for (const std::string& line : lines) configuration += line + "\n";
    dir.write("orvel.cgf", configuration);
    auto s = runSession(firstSample + "key F4\n", dir);
    EXPECT_EQ(s->status, 0);
    // With the switch off, F4 yields no Sort All report, and the session still ends with status 0.
    EXPECT_EQ(s->output().find("SORT ALL"), std::string::npos);
}

TEST(DerivedChartsSession, SortTableListsInTwoColumnsWithAnOddEntryOnTheRight) {
    TempDataDir dir;
    auto s = test::startedProgram("", dir);
    Program& p = *s->program;
    SortTable table;
    // The listing shows point 2 as Sun, 3 as Mercury and 4 as Venus.
    addSortEntry(p, table, 2, 10.0);   // 10 Aries
    addSortEntry(p, table, 3, 125.0);  // 5 Leo
    addSortEntry(p, table, 4, 200.0);  // 20 Libra
    // Sorted by degree within the sign: Mercury 5, Sun 10, Venus 20. The first row holds two
    // entries. The odd third one goes to the right column with the left column blank.
    sortedPairListing(p, table);
    // The listing has to be flushed before the output holds it.
    s->ui->flushScreen();
    const std::string out = s->output();
    EXPECT_NE(out.find("\n              Mercury   =   5\u264C00            Sun       =  10\u2648""00\n"
                       "                                            Venus     =  20\u264E00\n"),
              std::string::npos)
        << out;
}

TEST(DerivedChartsSession, CompositeOfTwoIdenticalChartsIsTheChart) {
    TempDataDir dir;
    // The four empty answers take the prompts' defaults. The test expects the composite to then
    // list every point at the radix's own position.
    auto s = runSession(apolloEntry + "menu Composite\nanswer\nanswer\nanswer\nanswer\n", dir);
    const Program& p = *s->program;
    expectRadixPositions(p, reportTitled(s->output(), "COMPOSITE"));
    EXPECT_EQ(p.chart.chartJD, p.state.radixJD);  // the radix is the working chart again
}

TEST(DerivedChartsSession, FirstHarmonicIsTheChartAndTheTitleTakesTheTypedText) {
    TempDataDir dir;
    auto s = runSession(apolloEntry + "menu Harmonics\nanswer 1\n", dir);
    // The "\n" makes the title exactly the typed "1", so a longer title such as "RADIX10" does not
    // match.
    expectRadixPositions(*s->program, reportTitled(s->output(), "RADIX1\n"));
}

TEST(DerivedChartsSession, HarmonicPromptRepeatsUntilAValueBelow1000) {
    TempDataDir dir;
    // 1000 and -3 are refused and the prompt is asked again. 2.5 is taken, so the prompt is shown
    // three times and the title keeps the typed "2.5".
    auto s = runSession(apolloEntry + "menu Harmonics\nanswer 1000\nanswer -3\nanswer 2.5\n", dir);
    EXPECT_EQ(count(s->traceText(), "text \"Harmonic 1-999 ==> ('0'=exit) \""), 3u);
    EXPECT_NE(s->output().find("Lon 95w05  RADIX2.5\n"), std::string::npos);
    // An answer of 0, a word, and the end of the script each end the command after one prompt,
    // with no harmonic report.
    for (const std::string end : {"answer 0\n", "answer none\n", ""}) {
        auto ended = runSession(apolloEntry + "menu Harmonics\n" + end, dir);
        EXPECT_EQ(count(ended->traceText(), "text \"Harmonic"), 1u) << end;
        EXPECT_EQ(ended->output().find("  RADIX0"), std::string::npos) << end;
        EXPECT_EQ(ended->output().find("  RADIXnone"), std::string::npos) << end;
    }
}

TEST(DerivedChartsSession, NinthHarmonicAsksNavamsaOrNovien) {
    TempDataDir dir;
    // Answer 9 brings up the NAVAMSA/NOVIEN choice; answer 2 takes its second button.
    auto s = runSession(apolloEntry + "menu Harmonics\nanswer 9\nanswer 2\n", dir);
    EXPECT_TRUE(s->traced("message \"\" buttons \" NAVAMSA | NOVIEN\" default 1"));
    EXPECT_NE(s->output().find("RADIX9"), std::string::npos);
}

TEST(DerivedChartsSession, DavisonChartStaysTheWorkingChart) {
    TempDataDir dir;
    // J2000.0 at Greenwich, and a chart twelve hours later typed as zone time 75 degrees west.
    const std::string script = "menu Radix\n" + secondChart + "answer J2000\n" +
                               "menu Relationship\nanswer 01 01 2000\nanswer 18h58m56s;ht=1\nanswer 075W0000\n"
                               "answer 40N4500\nmenu Aspectarian\n";
    // The Aspectarian runs after the Davison chart is made. The checks below show the working
    // chart is still the Davison chart, while the radix is unchanged.
    auto s = runSession(script, dir);
    const Program& p = *s->program;
    EXPECT_NE(s->output().find("ORVEL  Sat January 1 2000  UT 17h58m56s  Lat46n07  Lon 37w30   DAVISON"), std::string::npos)
        << s->output();
    // The second chart is 23h58m56s UT, 12 hours after the radix. The midpoint is therefore 6
    // hours, or 0.25 day, later: UT 17h58m56s in the heading.
    EXPECT_NEAR(p.chart.chartJD - p.state.radixJD, 0.25, 1e-9);
    // (0°00'05" + 75°00')/2 ≈ 37.5014°, shown as "Lon 37w30". The latitude (51°28'40" + 40°45')/2
    // ≈ 46°07' gives "Lat46n07".
    EXPECT_NEAR(p.chart.observer.longitude, (75 + 5.0 / 3600) / 2, 1e-9);
    EXPECT_EQ(p.state.chartName, "DAVISON");
    // A tolerance of 0 demands exact equality.
    EXPECT_NEAR(p.radix.chart.chartJD, p.state.radixJD, 0);
    EXPECT_TRUE(s->traced("message \"|Which of the 2 radicals?\" buttons \"        radix        |        same         \" default 2"));
}

TEST(DerivedChartsSession, PlanetocentricFromMars) {
    TempDataDir dir;
    // Answer 5 puts the centre at Mars.
    auto s = runSession(apolloEntry + "menu Planetocentric\nanswer 5\n", dir);
    Program& p = *s->program;
    const std::string out = s->output();
    EXPECT_NE(out.find("center: MARS             Longitude       Latitude    Distance\n\n Earth       =  "), std::string::npos)
        << out;
    Notation nt = notationOf(p);
    // With no report and "," as the degree sign, the text matches the form the planetocentric
    // listing prints.
    nt.report = nullptr;
    nt.degreeSign = ",";
    // The Sun seen from the centre lies opposite the centre seen from the Sun. So its longitude is
    // the heliocentric longitude at row 5, plus 180, normalized.
    const std::string sun = zodiacText(nt, normalize(p.chart.helioPositions[5][1] + 180), 1).longForm;
    EXPECT_NE(out.find(" Sun         =             " + sun), std::string::npos) << sun;
    // The centre itself is not listed.
    EXPECT_EQ(out.find(" Mars        ="), std::string::npos);
}

// Each command cancelled at its first prompt (and the Davison entry at a later one) leaves the radix
// and the working chart as they were.
TEST(DerivedChartsSession, CancelledCommandsLeaveTheRadix) {
    TempDataDir dir;
    // A session with only the radix; every cancelled run is compared against it.
    auto reference = runSession(apolloEntry, dir);
    const Program& r = *reference->program;
    // The answer presses the quit command instead of typing a value.
    const std::string cancel = "answer ;press=cmdQuit\n";
    // Relationship and Composite are cancelled both at their first prompt and after some data are
    // typed. Harmonics ends with the script itself.
    for (const std::string& command :
         {"menu Relationship\n" + cancel, "menu Relationship\nanswer 01 01 2000\n" + cancel, "menu Composite\n" + cancel,
          "menu Composite\nanswer 01 01 2000\nanswer 12h00m00s\n" + cancel, std::string("menu Harmonics\n"),
          "menu Alternative Zodiac\n" + cancel, "menu Microscope\n" + cancel, "menu Planetocentric\n" + cancel}) {
        auto s = runSession(apolloEntry + command, dir);
        const Program& p = *s->program;
        EXPECT_EQ(p.state.radixJD, r.state.radixJD) << command;
        EXPECT_EQ(p.chart.chartJD, r.chart.chartJD) << command;
        EXPECT_EQ(p.chart.observer.longitude, r.chart.observer.longitude) << command;
        EXPECT_EQ(p.radix.chart.positions, r.radix.chart.positions) << command;
        EXPECT_EQ(p.chart.positions, r.chart.positions) << command;
        EXPECT_EQ(s->output().find("DAVISON"), std::string::npos) << command;
    }
    auto outOfRange = runSession(apolloEntry + "menu Planetocentric\n" + cancel, dir);
    // Cancelling the planetocentric prompt shows this OUT OF RANGE message in the trace.
    EXPECT_TRUE(outOfRange->traced("message \"    OUT OF RANGE\" buttons \"OK\" default 1"));
}

}  // namespace
}  // namespace orvel
