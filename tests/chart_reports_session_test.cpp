// The chart reports in batch on the sample charts: Astronomical Data, Elements and Qualities, Full
// Display, Degree Symbols, Sabian Oracle and Planetary Weighting.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "support/session.h"
#include "support/test_data.h"

namespace orvel {
namespace {

using test::runSession;
using test::TempDataDir;

const std::string apollo = "menu sample database\nanswer 1\n";  // 20 July 1969, Houston
const std::string j2000 = "menu sample database\nanswer 2\n";   // J2000.0 at Greenwich

// The installed configuration with value n (1-based line) replaced.
std::string configurationWith(int n, const std::string& value) {
    std::istringstream in(TempDataDir().read("orvel.cgf"));
    std::string text;
    int line = 0;
    for (std::string l; std::getline(in, l);) text += (++line == n ? value : l) + "\n";
    return text;
}

constexpr int centaursLine = 12, siderealLine = 7;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// The lines of the report from the heading with `title` to the next heading.
std::vector<std::string> section(const std::string& output, const std::string& title) {
    std::vector<std::string> lines;
    bool inside = false;
    for (const std::string& l : linesOf(output)) {
        const bool heading = l.find("ORVEL  ") != std::string::npos;
        if (heading) inside = l.find(title) != std::string::npos;
        if (inside && !heading) lines.push_back(l);
    }
    return lines;
}

// A row printed at column c starts with c + 1 blanks (the report keeps one cell of margin).
bool startsRow(const std::string& line, int column, const std::string& name) {
    return line.rfind(std::string(static_cast<std::size_t>(column + 1), ' ') + name, 0) == 0;
}

TEST(ChartReportsSession, AllSixRunOnTheFirstSampleChart) {
    TempDataDir dir;
    auto s = runSession(apollo + "menu 40\nmenu 42\nmenu 43\nmenu 38\nmenu 39\nanswer Will it work?\nmenu 41\n", dir);
    ASSERT_EQ(s->status, 0);
    const std::string out = s->output();
    for (const char* title : {"  ASTRONOM", "  ELEMQUAL", "   DISPLAY", "  GEONODES", "     HELIO", "  OSCULAT2000",
                              "   SABIANS", "  WEIGHTING"})
        EXPECT_NE(out.find(title), std::string::npos) << title;
    EXPECT_TRUE(s->traced("text \"Write the question and press 'ENTER'\""));
    EXPECT_NE(out.find("TRADITIONAL:"), std::string::npos);
    EXPECT_NE(out.find("MODERN:"), std::string::npos);
    ASSERT_EQ(s->ui->drawings().size(), 1u);  // the bars of Elements and Qualities
    EXPECT_FALSE(s->traced("message \"THE COMMAND STOPPED:"));
}

TEST(ChartReportsSession, FullDisplayTablesStartAndEndWhereTheyShould) {
    TempDataDir dir;
    dir.write("orvel.cgf", configurationWith(centaursLine, "0"));
    auto s = runSession(apollo + "menu Full Display\n", dir);
    const std::string out = s->output();

    // DISPLAY: the bodies to Pluto, then straight on to the node and the angles.
    const auto display = section(out, "   DISPLAY");
    auto pluto = std::find_if(display.begin(), display.end(), [](const std::string& l) { return startsRow(l, 3, "Pluto"); });
    ASSERT_NE(pluto, display.end()) << out;
    ASSERT_NE(pluto + 1, display.end());
    EXPECT_TRUE(startsRow(*(pluto + 1), 3, "Node")) << *(pluto + 1);
    EXPECT_TRUE(startsRow(display.back().empty() ? *(display.end() - 2) : display.back(), 3, "Midheaven"));

    // HELIO starts with the Sun and has no Moon; OSCULAT2000 has the Moon.
    const auto helio = section(out, "     HELIO");
    const auto firstRow = std::find_if(helio.begin(), helio.end(), [](const std::string& l) { return l.find(" =") != std::string::npos; });
    ASSERT_NE(firstRow, helio.end());
    EXPECT_TRUE(startsRow(*firstRow, 4, "Sun")) << *firstRow;
    for (const std::string& l : helio) EXPECT_EQ(l.find("Moon"), std::string::npos) << l;
    const auto osculating = section(out, "  OSCULAT2000");
    EXPECT_TRUE(std::any_of(osculating.begin(), osculating.end(), [](const std::string& l) { return startsRow(l, 3, "Moon"); }));
    // GEONODES from Mercury on.
    const auto geonodes = section(out, "  GEONODES");
    const auto firstNode = std::find_if(geonodes.begin(), geonodes.end(), [](const std::string& l) { return l.find(" =") != std::string::npos; });
    ASSERT_NE(firstNode, geonodes.end());
    EXPECT_TRUE(startsRow(*firstNode, 2, "Mercury")) << *firstNode;
}

TEST(ChartReportsSession, EscapeEndsTheFullDisplayAfterTheTable) {
    TempDataDir dir;
    dir.write("orvel.cgf", configurationWith(centaursLine, "0"));
    auto s = runSession(apollo + "menu Full Display\nkey Esc\nmenu 40\n", dir);
    EXPECT_NE(s->output().find("   DISPLAY"), std::string::npos);
    EXPECT_EQ(s->output().find("  GEONODES"), std::string::npos);
    EXPECT_NE(s->output().find("  ASTRONOM"), std::string::npos);  // the program goes on
}

TEST(ChartReportsSession, PrecessionSpeedAtJ2000) {
    TempDataDir dir;
    auto s = runSession(j2000 + "menu Astronomical Data\n", dir);
    const std::string out = s->output();
    EXPECT_NE(out.find("precession speed = \u250250.29\""), std::string::npos) << out;
    EXPECT_NE(out.find("Julian Day       = \u25022451544.99926"), std::string::npos) << out;
    EXPECT_NE(out.find("Obliquity        = \u2502 23\u00B026'"), std::string::npos) << out;
}

// The symbol of degree d as the file holds it, for the text the report starts with.
std::string symbolStart(const Program& p, int d) { return p.tables.symbols.text(d, SymbolColumn::S).substr(0, 30); }

TEST(ChartReportsSession, OraclePrintsTheStartOfItsDegreeInTheChartsZodiac) {
    for (const std::string sidereal : {"0", "1"}) {
        for (unsigned seed : {1u, 2u, 3u}) {
            TempDataDir dir;
            dir.write("orvel.cgf", configurationWith(siderealLine, sidereal));
            auto s = runSession(apollo + "menu Sabian Oracle\nanswer What now?\n", dir,
                                [seed](Program& p) { p.random.seed(seed); });
            const std::string out = s->output();
            std::smatch m;
            ASSERT_TRUE(std::regex_search(out, m, std::regex("\\n *(\\d+),(\\d\\d) (\\w\\w\\w) S:  (.*)"))) << out;
            EXPECT_EQ(m[2].str(), "00") << m[0];
            int sign = 0;
            const auto& signs = s->program->tables.signs;
            for (int k = 1; k <= 12; ++k)
                if (signs[static_cast<std::size_t>(k)].abbreviation == m[3].str()) sign = k;
            ASSERT_GT(sign, 0);
            const int d = 30 * (sign - 1) + std::stoi(m[1].str()) + 1;
            EXPECT_EQ(m[4].str().substr(0, 30), symbolStart(*s->program, d)) << m[0];
        }
    }
}

TEST(ChartReportsSession, OracleWithoutAQuestionEnds) {
    TempDataDir dir;
    auto s = runSession(apollo + "menu Sabian Oracle\n", dir);
    EXPECT_EQ(s->status, 0);
    EXPECT_EQ(s->output().find(" S:  "), std::string::npos);
}

TEST(ChartReportsSession, EscapeInDegreeSymbolsStopsBeforeTheNextPoint) {
    TempDataDir dir;
    dir.write("orvel.cgf", configurationWith(centaursLine, "0"));
    auto all = runSession(apollo + "menu Degree Symbols\n", dir);
    auto stopped = runSession(apollo + "menu Degree Symbols\nkey Esc\nmenu 40\n", dir);
    auto headers = [](const std::string& out) {
        std::vector<std::string> found;
        for (const std::string& l : section(out, "   SABIANS"))
            if (!l.empty() && l[0] == ' ' && l.size() > 1 && std::isupper(static_cast<unsigned char>(l[1])) &&
                l.find(':') == std::string::npos)
                found.push_back(l);
        return found;
    };
    const auto full = headers(all->output());
    const auto cut = headers(stopped->output());
    // The Moon to Pluto, the node and the south node, the apogee, then the four angles.
    ASSERT_EQ(full.size(), 17u) << all->output();
    EXPECT_EQ(full[10], " NODE      23,59 Pis");
    EXPECT_EQ(full[11], " SOUTH N   23,59 Vir");
    EXPECT_EQ(full[16], " FORTUNA D. 29,45 Cap");
    ASSERT_GT(cut.size(), 1u);
    EXPECT_LT(cut.size(), full.size());
    // After the last header printed, only that point's own three symbols follow.
    const auto lines = section(stopped->output(), "   SABIANS");
    const auto last = std::find(lines.rbegin(), lines.rend(), cut.back());
    int symbols = 0;
    for (auto it = lines.rbegin(); it != last; ++it) symbols += it->rfind(" S: ", 0) == 0 || it->rfind(" V: ", 0) == 0 || it->rfind(" C: ", 0) == 0;
    EXPECT_LE(symbols, 3);
    EXPECT_NE(stopped->output().find("  ASTRONOM"), std::string::npos);
}

TEST(ChartReportsSession, ElementsAndQualitiesStayOffTheReportFile) {
    TempDataDir dir;
    auto s = runSession(apollo + "menu file output\nanswer " + dir.file("report.txt") + "\nanswer 1\nmenu 42\nmenu 40\n", dir);
    EXPECT_TRUE(s->program->report.outputRedirected);
    const std::string file = dir.read("report.txt");
    EXPECT_EQ(file.find("ELEMQUAL"), std::string::npos);
    EXPECT_NE(file.find("ASTRONOM"), std::string::npos) << file;  // redirection came back for the next one
}

}  // namespace
}  // namespace orvel
