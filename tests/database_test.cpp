#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "app/database.h"
#include "app/entry.h"
#include "app/menu.h"
#include "app/paths.h"
#include "astro/calendar.h"
#include "support/session.h"

namespace orvel {
namespace {

using test::startedProgram;
using test::TempDataDir;

const std::string enterButton = std::string(17, ' ') + "ENTER" + std::string(17, ' ');

// A program holding a radix that has not been saved.
void giveUnsavedRadix(Program& p, double dayNumber, double latitude, double longitude) {
    p.state.radixJD = dayNumber;
    p.state.radixLatitude = latitude;
    p.state.radixLongitude = longitude;
    p.state.unsavedChart = true;
}

TEST(Database, LineLayout) {
    std::string line = chartDatabaseLine(719003.343981, -33.5, 84.0833, "Test");
    EXPECT_EQ(line, " 719003.343981,-33.5000,  84.0833,\"Test\"");
    EXPECT_EQ(line.find(','), 14u);
}

TEST(Database, SavedChartReadsBackExactly) {
    TempDataDir dir;
    const std::string name = "Smith, \"Jo\" \u00C9mile";
    auto s = startedProgram("answer " + name + "\n", dir);
    Program& p = *s->program;
    double day = dateToDayNumber(20, 7, 1969, true) + 20.294444 / 24;
    giveUnsavedRadix(p, day, 0.67408, -23.47297);
    saveChart(p, false);
    EXPECT_FALSE(p.state.unsavedChart);
    EXPECT_EQ(s->ui->itemState(p.state.menuItemNumber[12]), MenuItemState::Greyed);
    auto records = readChartDatabase(dir.file("charts.csv"));
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 1u);
    EXPECT_NEAR((*records)[0].dayNumber, day, 5e-7);
    EXPECT_NEAR((*records)[0].latitude, 0.67408, 5e-5);
    EXPECT_NEAR((*records)[0].longitude, -23.47297, 5e-5);
    EXPECT_EQ((*records)[0].name, name);
}

TEST(Database, SaveQuestionAndEmptyName) {
    TempDataDir dir;
    auto s = startedProgram("answer 1\nanswer 2\nanswer ;quien=\n", dir);
    Program& p = *s->program;
    giveUnsavedRadix(p, 730456.0, 51.5, 0.0);
    saveChart(p, true);  // "NO"
    EXPECT_TRUE(p.state.unsavedChart);
    EXPECT_TRUE(s->traced("message \"You haven't saved your data|Do you want to save it?\" buttons \"         NO         |Yes!\" default 1"));
    p.state.chartName.clear();
    saveChart(p, true);  // "Yes!", then an empty name
    EXPECT_TRUE(p.state.unsavedChart);
    EXPECT_FALSE(fileExists(dir.file("charts.csv")));
}

TEST(Database, FailedAppendKeepsTheChartUnsaved) {
    TempDataDir dir;
    mkdir(dir.file("charts.csv").c_str(), 0755);  // the file cannot be opened for writing
    auto s = startedProgram("answer Saved\nanswer 1\n", dir);
    Program& p = *s->program;
    giveUnsavedRadix(p, 730456.0, 51.5, 0.0);
    saveChart(p, false);
    EXPECT_TRUE(p.state.unsavedChart);
    ASSERT_FALSE(s->ui->trace().empty());
    EXPECT_NE(s->ui->trace().back().find("THE CHART WAS NOT SAVED!|" + dir.file("charts.csv")), std::string::npos)
        << s->traceText();
}

TEST(Database, AppendKeepsRecordsApartAfterAHandEditedLastLine) {
    TempDataDir dir;
    dir.write("charts.csv", " 730456.000000, 51.5000,   0.0000,\"A\"");
    ASSERT_FALSE(appendLineDurably(dir.file("charts.csv"), chartDatabaseLine(730457, 1, 2, "B")));
    auto records = readChartDatabase(dir.file("charts.csv"));
    ASSERT_TRUE(records);
    EXPECT_EQ(records->size(), 2u);
}

TEST(Database, CorruptFilesAreReportedAndLeftAlone) {
    const std::string corrupt[] = {
        " 730456.0, 51.5, 0.0\n",                // three fields
        " 730456.0, 51.5, 0.0,\"open name\n",    // broken quotation
        "x, 51.5, 0.0, name\n",                  // not a number
        " 730456.0, 95.0, 0.0, name\n",          // not a place
        "-2000000.0, 51.5, 0.0, name\n",         // before 4713 BC
        " 1e300, 51.5, 0.0, name\n",             // beyond AD 8000
    };
    for (const auto& content : corrupt) {
        TempDataDir dir;
        dir.write("charts.csv", content);
        auto s = startedProgram("answer 1\n", dir);
        EXPECT_FALSE(openDatabase(*s->program, 11));
        EXPECT_TRUE(s->traced("message \"YOUR PERSONAL|DATABASE IS|CORRUPT!\" buttons \"" + enterButton + "\" default 1"))
            << content;
        EXPECT_EQ(dir.read("charts.csv"), content);
    }
}

TEST(Database, SavingIntoAFileThatDoesNotReadBackIsRefused) {
    struct Case {
        std::string content;
        int line;
    };
    const Case damaged[] = {
        {" 719334.345602, 29.5594,  95.0900,\"Apollo 11\n", 1},  // the last record's quote is open
        {" 719334.345602, 29.5594,  95.0900,\"Apollo 11\"\n 730455.9, 1, x\n\n 730455.9, 1, 2, y\n", 2},
    };
    for (const auto& [content, line] : damaged) {
        TempDataDir dir;
        dir.write("charts.csv", content);
        auto s = startedProgram("", dir);
        Program& p = *s->program;
        p.state.radixJD = 730455.5;
        p.state.unsavedChart = true;
        p.state.chartName = "Greenwich";
        saveChart(p, false);
        EXPECT_EQ(dir.read("charts.csv"), content);
        EXPECT_TRUE(p.state.unsavedChart);
        EXPECT_TRUE(s->traceText().find("THE CHART WAS NOT SAVED!|" + dir.file("charts.csv") + " line " +
                                        std::to_string(line)) != std::string::npos)
            << s->traceText();
    }
}

TEST(Database, ASavedChartReadsBack) {
    TempDataDir dir;
    dir.write("charts.csv", " 719334.345602, 29.5594,  95.0900,\"Apollo 11\"");  // no line end after the last record
    auto s = startedProgram("", dir);
    Program& p = *s->program;
    p.state.radixJD = 730455.5;
    p.state.radixLatitude = 51.4778;
    p.state.unsavedChart = true;
    p.state.chartName = "name, with \"quotes\"";
    saveChart(p, false);
    auto records = readChartDatabase(dir.file("charts.csv"));
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 2u);
    EXPECT_EQ(records->back().name, "name, with \"quotes\"");
    EXPECT_EQ(records->back().dayNumber, 730455.5);
}

TEST(Database, EmptyFileListsNothingAndEscCancels) {
    TempDataDir dir;
    dir.write("charts.csv", "");
    auto s = startedProgram("answer Esc\n", dir);
    EXPECT_FALSE(openDatabase(*s->program, 11));
    EXPECT_TRUE(s->traced("list lv rows 0"));
}

TEST(Database, DateDialogHasNoFallBackToTheSample) {
    TempDataDir dir;
    dir.write("sample.csv", " 730456.000000, 51.5000,   0.0000,\"J2000\"\n");
    auto s = startedProgram("answer ;press=database\nanswer 1\nanswer ;press=cmdQuit\n", dir);
    EXPECT_FALSE(askDate(*s->program));
    EXPECT_TRUE(s->traced("message \"|NO DATABASE FILE!\" buttons \"" + enterButton + "\" default 1"));
}

TEST(Database, PickFromTheDateDialogFillsTheEntry) {
    TempDataDir dir;
    double day = dateToDayNumber(15, 3, -43, false) + 0.5;  // 44 BC, noon
    dir.write("charts.csv", chartDatabaseLine(day, 41.8925, -12.4853, "Ides of March") + "\n" +
                                chartDatabaseLine(730456.0, 51.4778, 0.0, "J2000") + "\n");
    auto s = startedProgram("answer ;press=database\nanswer Ides of March\nanswer\n", dir);
    Program& p = *s->program;
    p.state.gregorianReform = true;
    ASSERT_TRUE(askDate(p));
    EXPECT_TRUE(p.entry.chartFromDatabase);
    EXPECT_TRUE(askTime(p) && askLongitude(p) && askLatitude(p));  // they return at once
    EXPECT_EQ(askName(p), "Ides of March");
    EXPECT_NEAR(p.chart.chartJD, day, 1e-6);
    EXPECT_FALSE(p.state.gregorianReform);
    EXPECT_EQ(p.entry.dateText, "15 03   43");
    EXPECT_EQ(p.entry.timeText, "12h00m00s");
    EXPECT_EQ(p.entry.latitudeText, "41n54");
    EXPECT_EQ(p.entry.longitudeText, " 12e29");
    EXPECT_EQ(p.chart.timeKind, 1);
    EXPECT_TRUE(s->traced("form askDate textf=\"15 03   43\" guia1:\"dd mm yyyy\"")) << s->traceText();
}

TEST(Database, MissingSampleFile) {
    TempDataDir dir;
    auto s = startedProgram("answer 1\n", dir);
    std::remove(dir.file("sample.csv").c_str());
    EXPECT_FALSE(openDatabase(*s->program, 10));
    EXPECT_TRUE(s->traced("message \"|NO DATABASE FILE!\" buttons \"" + enterButton + "\" default 1"));
}

}  // namespace
}  // namespace orvel
