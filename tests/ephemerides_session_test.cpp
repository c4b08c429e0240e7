// Generate Ephemerides in batch: the one-object table against `orvel ephem`, dates run backwards and
// page back, the precession question only with a radix, the refused choices, the planets' station
// marks, and a table written to the report file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "astro/calendar.h"
#include "io/csv.h"
#include "io/text.h"
#include "report/ephemeris_notation.h"
#include "report/notation.h"
#include "app/menu_index.h"
#include "app/shell.h"
#include "support/command.h"
#include "support/session.h"
#include "support/test_data.h"

namespace orvel {
namespace {

using test::runSession;
using test::TempDataDir;

const std::string ephemerides = "menu Generate Ephemerides\n";

// The date-range dialog's answer: first and last date as "d m yyyy", the step.
std::string range(const std::string& first, const std::string& last, const std::string& step) {
    auto fields = [](const std::string& date, const char* d, const char* m, const char* y) {
        std::istringstream in(date);
        std::string day, month, year;
        in >> day >> month >> year;
        return std::string(";") + d + "=" + day + ";" + m + "=" + month + ";" + y + "=" + year;
    };
    return "answer " + fields(first, "Text1a", "Text1b", "Text1c") + fields(last, "Text2a", "Text2b", "Text2c") +
           ";step=" + step + "\n";
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// The table rows: lines that start with a date.
std::vector<std::string> dateRows(const std::string& output) {
    static const std::regex row(R"(^ +\d{1,2} [A-Z][a-z]{2} +-?\d+ .*)");
    std::vector<std::string> rows;
    for (const std::string& l : linesOf(output))
        if (std::regex_match(l, row)) rows.push_back(l);
    return rows;
}

std::string dateOf(const std::string& row) { return trimmed(row.substr(0, 14)); }

TEST(EphemeridesSession, OneObjectTableAgreesWithTheCommandLineEphemeris) {
    TempDataDir dir;
    auto s = runSession(ephemerides + "answer 1\nanswer 5\n" + range("1 1 2024", "31 12 2025", "61") + ephemerides +
                            "answer 1\nanswer 1\n" + range("1 1 2024", "31 12 2025", "61"),
                        dir);
    ASSERT_EQ(s->status, 0) << s->traceText();
    const std::vector<std::string> rows = dateRows(s->output());
    ASSERT_EQ(rows.size(), 24u);
    Notation nt;
    nt.signs = &s->program->tables.signs;
    nt.degreeSign = "\u00B0";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int point = i < 12 ? 5 : 1;
        const double day = dateToDayNumber(1, 1, 2024, true) + 61.0 * static_cast<double>(i % 12);
        const test::CommandResult r = test::runCommand(std::string(ORVEL_BINARY) + " ephem --data-dir " + dir.path() +
                                                       " --bodies " + std::to_string(point) + " " +
                                                       std::to_string(day + julianDayOffset));
        ASSERT_EQ(r.status, 0);
        std::vector<double> v;
        std::istringstream cells(r.out);
        for (std::string cell; std::getline(cells, cell, '\t');) v.push_back(parseNumber(trimmed(cell, " \n")).value());
        ASSERT_EQ(v.size(), 10u);
        const std::string& row = rows[i];
        EXPECT_EQ(dateOf(row), trimmed(dateShortText(nt, day))) << row;
        const std::string expected[] = {zodiacSecondsCompact(nt, v[2]), latitudeShort(v[3]), latitudeShort(v[9]),
                                        point == 1 ? " km" : fixedText(v[4], 7, 3), angleText(nt, v[5], 360, 0)};
        for (const std::string& e : expected) EXPECT_NE(row.find(e), std::string::npos) << "\"" << e << "\" in " << row;
        if (point == 1) {  // the command line's nine decimals of an AU hold the kilometres to 0.15 km
            const std::size_t km = row.find(" km");
            EXPECT_NEAR(std::stod(row.substr(km - 8, 8)), v[4] * 149597870.691, 1.0) << row;
        }
    }
}

TEST(EphemeridesSession, NegativeStepRunsBackwardsAndNoRadixAsksNoPrecession) {
    TempDataDir dir;
    auto s = runSession(ephemerides + "answer 1\nanswer 2\n" + range("10 1 2000", "1 1 2000", "-3"), dir);
    ASSERT_EQ(s->status, 0);
    const std::vector<std::string> rows = dateRows(s->output());
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(dateOf(rows[0]), "10 Jan 2000");
    EXPECT_EQ(dateOf(rows[3]), "1 Jan 2000");
    EXPECT_EQ(s->traceText().find("precession correction"), std::string::npos);
}

// The longitude of the compact seconds form after the separator of a one-object row.
double compactLongitude(const std::string& row, const SignTable& signs) {
    const std::string after = row.substr(row.find("\u2502") + std::string("\u2502").size());
    const std::string text = after.substr(1, 11);
    int sign = 0;
    for (int k = 1; k <= 12; ++k)
        if (text.substr(3, 2) == signs[static_cast<std::size_t>(k)].twoLetter) sign = k;
    return 30.0 * (sign - 1) + std::stoi(text.substr(0, 3)) + std::stoi(text.substr(5, 2)) / 60.0 +
           std::stoi(text.substr(8, 2)) / 3600.0;
}

TEST(EphemeridesSession, WithARadixThePrecessedLongitudesReferToItsEquinox) {
    TempDataDir dir;
    const std::string table = ephemerides + "answer 1\nanswer 2\n" + range("1 1 2019", "1 1 2019", "1");
    // The second sample chart is J2000.0: 19 years of precession at 50.29" a year, and the difference
    // of two nutations in longitude (each within 17.3").
    auto s = runSession("menu sample database\nanswer 2\n" + table + "answer 2\n" + table + "answer 1\n", dir);
    ASSERT_EQ(s->status, 0);
    EXPECT_TRUE(s->traced("message \" precession correction from the time of the radix found in memory|"
                          " will be added to all longitudes unless otherwise specified now.\" buttons "
                          "\"precessed|                plain-tropical                \" default 1"));
    const std::vector<std::string> rows = dateRows(s->output());
    ASSERT_EQ(rows.size(), 2u);
    const SignTable& signs = s->program->tables.signs;
    const double difference = (compactLongitude(rows[1], signs) - compactLongitude(rows[0], signs)) * 3600;
    EXPECT_NEAR(difference, -19 * 50.29, 35) << rows[0] << "\n" << rows[1];
}

TEST(EphemeridesSession, PageBackShowsTheDatesOfThePageBefore) {
    TempDataDir dir;
    auto s = runSession(ephemerides + "answer 1\nanswer 2\n" + range("1 1 2000", "31 3 2000", "1") + "key P\n", dir);
    ASSERT_EQ(s->status, 0);
    ASSERT_TRUE(s->program->state.tallWindow);  // the batch screen is the extended one: 102 lines a page back
    Notation nt;
    nt.signs = &s->program->tables.signs;
    std::vector<std::string> days;  // the date texts from 200 days before the first date
    const double first = dateToDayNumber(1, 1, 2000, true);
    for (int k = -200; k <= 100; ++k) days.push_back(trimmed(dateShortText(nt, first + k)));
    auto dayOf = [&](const std::string& row) {
        return std::find(days.begin(), days.end(), dateOf(row)) - days.begin() - 200;
    };
    const std::vector<std::string> rows = dateRows(s->output());
    std::size_t back = 0;
    for (std::size_t i = 1; i < rows.size() && back == 0; ++i)
        if (dayOf(rows[i]) < dayOf(rows[i - 1])) back = i;
    ASSERT_GT(back, 0u);
    EXPECT_EQ(dayOf(rows[back]), dayOf(rows[back - 1]) - 101);
}

TEST(EphemeridesSession, RefusedChoices) {
    TempDataDir dir;
    auto s = runSession(ephemerides + "answer 2\nanswer 3\nanswer 3\n" + ephemerides + "answer 1\nanswer 100\n" +
                            ephemerides + "answer 1\nanswer 3\nanswer ;press=cmdQuit\n",
                        dir);
    ASSERT_EQ(s->status, 0);
    EXPECT_TRUE(s->traced("message \"   You must choose a second planet!\" buttons \"OK\" default 1"));
    int outOfRange = 0;
    for (const std::string& line : s->ui->trace()) outOfRange += line == "message \"    OUT OF RANGE\" buttons \"OK\" default 1";
    EXPECT_EQ(outOfRange, 2);  // the Ascendant, and the cancelled date range
    EXPECT_TRUE(dateRows(s->output()).empty());
}

TEST(EphemeridesSession, PlanetsMonthByMonthMarkTheStationsOfMercury) {
    // Mercury turned retrograde on 1 April 2024 at 22h UT and direct on 25 April at 13h.
    TempDataDir dir;
    auto s = runSession(ephemerides + "answer 2\nanswer 1\n" + range("28 3 2024", "30 4 2024", "1"), dir);
    ASSERT_EQ(s->status, 0);
    const std::string out = s->output();
    EXPECT_NE(out.find(" Apr'24  Moo    Sun    Mer    Ven    Mar"), std::string::npos) << out;
    std::string april2, april26;
    for (const std::string& l : linesOf(out)) {
        if (l.find("Tu 2\u2502") != std::string::npos) april2 = l;
        if (l.find("Fr26\u2502") != std::string::npos) april26 = l;
    }
    EXPECT_EQ(encodeUtf8(decodeUtf8(april2).substr(22, 6)), "27Rx13") << april2;
    EXPECT_EQ(encodeUtf8(decodeUtf8(april26).substr(24, 2)), "Dx") << april26;
    int marks = 0;
    for (const std::string& l : linesOf(out)) marks += (l.find("Rx") != std::string::npos) + (l.find("Dx") != std::string::npos);
    EXPECT_EQ(marks, 2);
}

// docs/tables.txt writes the daily ephemeris of Mars for 2025 and a table of houses for 51°30' N in
// steps of 4 minutes to two files: a row per date and a row per step.
TEST(EphemeridesSession, BatchScriptWritesTheTablesToFiles) {
    TempDataDir dir;
    const std::string script = test::sourceDataDir() + "../docs/tables.txt";
    const test::CommandResult r =
        test::runCommand("cd " + dir.path() + " && " + ORVEL_BINARY + " batch --data-dir . " + script);
    ASSERT_EQ(r.status, 0);
    const std::vector<std::string> mars = dateRows(fromLatin1(dir.read("mars_2025.txt")));
    ASSERT_EQ(mars.size(), 365u);
    EXPECT_EQ(dateOf(mars.front()), "1 Jan 2025");
    EXPECT_EQ(dateOf(mars.back()), "31 Dec 2025");
    EXPECT_NE(mars.front().find("|   1Le55'"), std::string::npos) << mars.front();
    static const std::regex step(R"(^ +\d+h\d\dm\d\ds  .*)");
    int steps = 0;
    for (const std::string& l : linesOf(fromLatin1(dir.read("houses_51n30.txt")))) steps += std::regex_match(l, step);
    EXPECT_EQ(steps, 362);
}

TEST(EphemeridesSession, TheCommandPutsBackTheBodyCountTheRadixAndThePointName) {
    TempDataDir dir;
    auto s = test::startedProgram("answer 2\nanswer 1\nanswer 97\n" + range("1 1 2024", "3 1 2024", "1") + "answer 2\n", dir);
    Program& p = *s->program;
    dispatchIndex(p, menu::sampleDatabase);
    ASSERT_NE(p.state.radixJD, 0.0);
    const int bodyCount = p.state.bodyCount;
    const std::string aries = p.tables.points[97].name;
    dispatchIndex(p, menu::generateEphemerides);
    s->ui->flushScreen();
    EXPECT_NE(s->output().find("DAMOCLES      UT"), std::string::npos) << s->output();  // the user object's name
    EXPECT_EQ(dateRows(s->output()).size(), 3u);
    EXPECT_EQ(p.state.bodyCount, bodyCount);
    EXPECT_EQ(p.tables.points[97].name, aries);
    EXPECT_EQ(p.chart.chartJD, p.state.radixJD);
    EXPECT_EQ(p.report.lineWidth, 80);
    EXPECT_EQ(p.report.lineHeight, 18);
}

TEST(EphemeridesSession, MinorBodiesOutside1701To2018NeedTheLongRangeFile) {
    TempDataDir dir;
    std::filesystem::remove(dir.file("long.fle"));
    auto s = runSession(ephemerides + "answer 1\nanswer 20\n" + range("1 1 2020", "5 1 2020", "1"), dir);
    ASSERT_EQ(s->status, 0);
    EXPECT_TRUE(s->traced("message \"for dates before 6 Feb 1701 or after 10 Sep 2018,|the file 'long.fle' must be in "
                          "the program's directory.||\" buttons \"  OK  \" default 1"))
        << s->traceText();
    EXPECT_TRUE(dateRows(s->output()).empty());
}

}  // namespace
}  // namespace orvel
