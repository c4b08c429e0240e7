// The Fixed Stars and Unusual Deep Space lists in batch: the rows each limiting magnitude lists, the
// circumpolar and never-rising stars of a chart far north, Escape during the filling, damaged tables,
// and the batch program on the first sample chart.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "astro/stars.h"
#include "support/command.h"
#include "support/session.h"
#include "support/test_data.h"

namespace orvel {
namespace {

using test::runSession;
using test::TempDataDir;

const std::string apolloChart = "menu sample database\nanswer 1\n";
const std::string svalbardChart = "menu sample database\nanswer 3\n";  // latitude 78°13′ N
const std::string starColumns =
    "NAME\tRIGHT ASCENSION\tDECLINATION\tLONGITUDE\tLATITUDE\tMERIDIAN\tAZIMUTH\tALTITUDE\tM.C.\tI.C.\tASC.\tDESC.";
const std::string deepSpaceColumns = "NAME\tLONGITUDE\tZODIACAL\tIAU\tLATITUDE\tDECLINAT\tM.C.\tI.C.\tASC.\tDESC.\t ";
constexpr int chartPoints = 96;  // the body count at start-up

std::vector<std::string> cellsOf(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream in(line);
    for (std::string cell; std::getline(in, cell, '\t');) cells.push_back(cell);
    if (!line.empty() && line.back() == '\t') cells.emplace_back();
    return cells;
}

// The rows of every list printed under `columns`, list by list.
std::vector<std::vector<std::vector<std::string>>> listsUnder(const std::string& output, const std::string& columns) {
    std::vector<std::vector<std::vector<std::string>>> lists;
    const std::size_t width = cellsOf(columns).size();
    std::istringstream in(output);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line == columns) {
            lists.emplace_back();
            inside = true;
        } else if (inside && cellsOf(line).size() == width) {
            lists.back().push_back(cellsOf(line));
        } else {
            inside = false;
        }
    }
    return lists;
}

const StarCatalogue& catalogue() {
    static const StarCatalogue loaded = loadStarCatalogue(test::sourceDataDir() + "star_catalogue.txt");
    return loaded;
}

int starsUpTo(double magnitude) {
    int count = 0;
    for (const StarRecord& s : catalogue()) count += s.magnitude / 10.0 <= magnitude;
    return count;
}

// The chart's points close the list.
int starRows(const std::vector<std::vector<std::string>>& rows) { return static_cast<int>(rows.size()) - chartPoints; }

const std::vector<std::string>* rowNamed(const std::vector<std::vector<std::string>>& rows, const std::string& prefix) {
    for (const auto& row : rows)
        if (row[0].starts_with(prefix)) return &row;
    return nullptr;
}

TEST(FixedStarsList, EachAnswerListsItsMagnitudesWithTheChartPointsAndThePolarSky) {
    TempDataDir dir;
    auto s = runSession(svalbardChart + "menu Fixed Stars\nanswer 1\nmenu Fixed Stars\nanswer 5\n", dir);
    ASSERT_EQ(s->status, 0) << s->traceText();
    EXPECT_TRUE(s->traced("message \"|limiting magnitude?\" buttons \"1|2|3|4|5\" default 3")) << s->traceText();
    const auto lists = listsUnder(s->output(), starColumns);
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(starRows(lists[0]), starsUpTo(1.5));
    EXPECT_EQ(starRows(lists[1]), starCatalogueSize);  // the faintest star is 5.2
    for (const auto& list : lists) {
        EXPECT_EQ(list[static_cast<std::size_t>(starRows(list))][0], " Moon     ");
        EXPECT_EQ(list.back()[0], " Vesta    ");  // point 96
    }

    // At 78° north Polaris never sets and Canopus (declination −52.7°) never rises: its rising and
    // setting are its upper meridian passage.
    const auto* polaris = rowNamed(lists[1], "alfUMi Polaris");
    ASSERT_TRUE(polaris);
    EXPECT_EQ((*polaris)[10], "circumpolar");
    EXPECT_EQ((*polaris)[11], "circumpolar");
    const auto* canopus = rowNamed(lists[1], "alfCar Canopus");
    ASSERT_TRUE(canopus);
    EXPECT_NE((*canopus)[8], "circumpolar");
    EXPECT_EQ((*canopus)[10], (*canopus)[8]);
    EXPECT_EQ((*canopus)[11], (*canopus)[8]);
    EXPECT_NE((*canopus)[2].find("\u00B0"), std::string::npos);  // the ANSI degree sign
}

TEST(FixedStarsList, EscapeEndsTheFillingAndTheListStillWaitsToBeClosed) {
    TempDataDir dir;
    auto s = runSession(apolloChart + "menu Fixed Stars\nanswer 5\nkey Esc\nmenu Unusual Deep Space\n", dir);
    ASSERT_EQ(s->status, 0) << s->traceText();
    const auto lists = listsUnder(s->output(), starColumns);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_LT(lists[0].size(), static_cast<std::size_t>(starCatalogueSize));
    EXPECT_TRUE(s->traced("stop"));
    const std::string trace = s->traceText();
    EXPECT_LT(trace.find("stop"), trace.find("screen", trace.find("stop"))) << trace;
    EXPECT_EQ(listsUnder(s->output(), deepSpaceColumns).size(), 1u);  // the program goes on
}

TEST(DeepSpaceList, DamagedTableLineIsNamedAndTheRadixKept) {
    TempDataDir dir;
    std::ifstream in(test::sourceDataDir() + "deep_space.txt");
    std::string text, line;
    for (int number = 1; std::getline(in, line); ++number) text += (number == 10 ? line.substr(0, 20) : line) + "\n";
    dir.write("deep_space.txt", text);
    auto s = runSession(apolloChart + "menu Unusual Deep Space\n", dir);
    ASSERT_EQ(s->status, 0);
    const double radix = s->program->state.radixJD;
    EXPECT_NEAR(radix, 719334.345602, 1e-6);
    EXPECT_NE(s->traceText().find("THE COMMAND STOPPED:|" + dir.file("deep_space.txt") + ": line 10 is short|"),
              std::string::npos)
        << s->traceText();
    EXPECT_TRUE(listsUnder(s->output(), deepSpaceColumns).empty());
}

std::string batchCommand(const TempDataDir& dir, const std::string& script) {
    std::ofstream(dir.file("script.txt")) << script;
    return "sh -c '" + std::string(ORVEL_BINARY) + " batch --data-dir " + dir.path() + " " + dir.file("script.txt") +
           " 2>&1'";
}

TEST(StarCatalogueAtStartUp, DamagedLineEndsTheProgramNamingIt) {
    TempDataDir dir;
    std::ifstream in(test::sourceDataDir() + "star_catalogue.txt");
    std::string text, line;
    int number = 0, damaged = 0;
    while (std::getline(in, line)) {
        ++number;
        if (damaged == 0 && line.find("alfCMa Sirius") != std::string::npos) {
            damaged = number;
            line.replace(0, line.find(','), "6.45x");
        }
        text += line + "\n";
    }
    dir.write("star_catalogue.txt", text);
    const auto r = test::runCommand(batchCommand(dir, apolloChart));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("star_catalogue.txt: line " + std::to_string(damaged) + ": bad right ascension"),
              std::string::npos)
        << r.out;
}

TEST(SkyListsBatch, FixedStarsToMagnitudeTwoAndTheDeepSpaceObjectsOfTheFirstSampleChart) {
    TempDataDir dir;
    const auto r = test::runCommand(batchCommand(dir, apolloChart + "menu 44\nanswer 2\nmenu 49\n"));
    ASSERT_EQ(r.status, 0) << r.out;
    const auto stars = listsUnder(r.out, starColumns);
    ASSERT_EQ(stars.size(), 1u) << r.out;
    EXPECT_EQ(starRows(stars[0]), starsUpTo(2.5));
    ASSERT_TRUE(rowNamed(stars[0], "alfCMa Sirius"));
    const auto deep = listsUnder(r.out, deepSpaceColumns);
    ASSERT_EQ(deep.size(), 1u);
    ASSERT_EQ(deep[0].size(), 256u);
    const auto* centre = rowNamed(deep[0], "Galactic Center");
    ASSERT_TRUE(centre);
    EXPECT_EQ((*centre)[3], "Sgr");
    EXPECT_EQ((*centre)[10], "Centre of the Milky Way, radio source Sgr A*, supermassive black hole");
    EXPECT_EQ(deep[0][246][0], "Moon     ");
    EXPECT_EQ(deep[0][255][0], "Pluto    ");
}

}  // namespace
}  // namespace orvel
