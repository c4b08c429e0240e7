// The chart wheels in the running program: the function keys, the body count while a wheel is drawn,
// the bi-wheel's question and rings, the picture actions at a drawing, the heliocentric wheel's
// borrowed house system, and the octoscope report.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "app/chart_computation.h"
#include "app/menu_index.h"
#include "app/shell.h"
#include "app/wheel_window.h"
#include "chart/houses.h"
#include "graphics/wheel_symbols.h"
#include "io/text.h"
#include "report/notation.h"
#include "support/session.h"

namespace orvel {
namespace {

using test::startedProgram;
using test::TempDataDir;

// A started program with the first sample chart (Apollo 11, Houston) as the radix; the script's
// lines answer what follows.
std::unique_ptr<test::Session> withSampleRadix(const TempDataDir& dir, const std::string& script) {
    auto s = startedProgram("answer 1\n" + script, dir);
    dispatchIndex(*s->program, menu::sampleDatabase);
    return s;
}

// The points whose labels a drawing shows: its texts in the label symbols' font.
std::set<int> drawnPoints(const Program& p, const Drawing& drawing) {
    const bool glyphs = p.options.centaurGlyphs;
    std::set<int> points;
    for (const TextShape& t : drawing.all<TextShape>()) {
        if (!(t.font == labelSymbolFont(glyphs))) continue;
        for (int n = 1; n <= 106; ++n)
            if (pointSymbol(n, p.tables.points, glyphs) == t.text) points.insert(n);
    }
    return points;
}

std::vector<std::string> shapesOf(const Drawing& d) {
    std::vector<std::string> lines;
    for (const Shape& s : d.shapes) lines.push_back(describeShape(s));
    return lines;
}

TEST(WheelSession, F7DrawsTheTenBodiesAndPutsTheCountBack) {
    TempDataDir dir;
    auto s = withSampleRadix(dir, "");
    Program& p = *s->program;
    p.options.centaurs = true;
    p.state.bodyCount = 96;
    handleKey(p, scan::f7);
    ASSERT_EQ(s->ui->drawings().size(), 1u);
    std::set<int> drawn = drawnPoints(p, s->ui->drawings().back());
    for (int body = 1; body <= 10; ++body) EXPECT_TRUE(drawn.count(body)) << body;
    for (int point : drawn) EXPECT_TRUE(point <= 10 || point >= 98) << point;
    EXPECT_EQ(p.state.bodyCount, 96);
    EXPECT_FALSE(p.report.alternateWheel);
}

TEST(WheelSession, NamedDrawsTheNamedBodiesOnly) {
    TempDataDir dir;
    auto s = withSampleRadix(dir, "");
    Program& p = *s->program;
    p.options.centaurs = p.options.named = true;
    p.state.bodyCount = 96;
    natalWheel(p);
    std::set<int> drawn = drawnPoints(p, s->ui->drawings().back());
    EXPECT_TRUE(drawn.count(11));  // Chiron
    for (int point : drawn) EXPECT_TRUE(point <= 45 || point >= 98) << point;
    EXPECT_EQ(p.state.bodyCount, 96);
}

TEST(WheelSession, LegendButtonWithCentaursAndGlyphsOnly) {
    for (auto [centaurs, glyphs] : {std::pair{true, true}, {true, false}, {false, true}}) {
        TempDataDir dir;
        auto s = withSampleRadix(dir, "");
        s->program->options.centaurs = centaurs;
        s->program->options.centaurGlyphs = glyphs;
        natalWheel(*s->program);
        EXPECT_EQ(s->traced("legend button"), centaurs && glyphs) << centaurs << glyphs;
    }
}

TEST(WheelSession, BiWheelQuestionAndRings) {
    for (int answer : {1, 2}) {
        TempDataDir dir;
        auto s = withSampleRadix(dir, "answer " + std::to_string(answer) + "\n");
        Program& p = *s->program;
        // A second chart a month later, referred to the radix's equinox: the two zodiacs differ.
        p.state.freshRadix = false;
        p.options.precessed = true;
        p.chart.chartJD += 30;
        p.chart.chartKind = 4;
        computeChart(p, 2, p.state.bodyCount);
        const double workingOffset = p.chart.zodiacOffset, radixOffset = p.radix.chart.zodiacOffset;
        ASSERT_NE(workingOffset, radixOffset);
        natalWheel(p);
        EXPECT_TRUE(s->traced("message \"How do you|  want it?\" buttons \"normal|bi-wheel\" default 2"));
        EXPECT_EQ(p.chart.zodiacOffset, workingOffset);
        EXPECT_EQ(p.radix.chart.zodiacOffset, radixOffset);
        const bool bi = answer == 2;
        WheelRequest request = wheelRequestOf(p, {}, true, false, bi);
        WheelPicture expected = bi ? biWheel(request, wheelTablesOf(p), p.chart, p.radix.chart)
                                   : natalWheel(request, wheelTablesOf(p), p.chart);
        ASSERT_EQ(s->ui->drawings().size(), 1u);
        EXPECT_EQ(shapesOf(s->ui->drawings().back()), shapesOf(expected.drawing)) << answer;
        if (!bi) continue;
        // The inner ring is the radix, shown in the radix's zodiac; the outer one in the working chart's.
        Notation nt;
        nt.signs = &p.tables.signs;
        for (const WheelLabel& label : expected.inner) {
            nt.zodiacOffset = radixOffset;
            double radixLongitude = p.radix.chart.positions[static_cast<std::size_t>(label.point)][col::longitude];
            EXPECT_EQ(label.degrees, encodeUtf8(decodeUtf8(zodiacText(nt, radixLongitude, 0).compact).substr(0, 2)));
        }
        for (const WheelLabel& label : expected.outer) {
            nt.zodiacOffset = workingOffset;
            double longitude = p.chart.positions[static_cast<std::size_t>(label.point)][col::longitude];
            std::u32string compact = decodeUtf8(zodiacText(nt, longitude, 0).compact);
            EXPECT_EQ(label.minutes, encodeUtf8(compact.substr(compact.size() - 2)));
        }
        EXPECT_FALSE(expected.inner.empty());
    }
}

TEST(WheelSession, PictureActionsAtTheDrawing) {
    TempDataDir dir;
    auto s = withSampleRadix(dir, "key Enter\nkey C\nkey S\nanswer wheel.png\nkey W\nkey Enter\n"
                                  "key W\nanswer wheel.pdf\nkey Esc\n");
    Program& p = *s->program;
    natalWheel(p);
    EXPECT_TRUE(s->traced("copy picture"));
    EXPECT_TRUE(s->traced("savefile \"*.bmp\" \"ORVEL for Windows.bmp\""));
    EXPECT_TRUE(s->traced("save drawing \"wheel.png\""));
    // This build renders no pictures: the failure is said.
    EXPECT_TRUE(s->traced("message \"The picture could not be written to|wheel.png\" buttons \"OK\" default 1"));
    EXPECT_FALSE(s->traced("printer"));  // "W" prints the white wheel only
    EXPECT_FALSE(p.report.cancelled);
    functionKeyWheel(p, true, false);
    EXPECT_TRUE(s->traced("printer"));
    EXPECT_TRUE(s->traced("print drawing"));
    EXPECT_TRUE(p.report.cancelled);  // Esc
}

TEST(WheelSession, HeliocentricWheelBorrowsTheZodiacalHouses) {
    TempDataDir dir;
    auto s = withSampleRadix(dir, "");
    Program& p = *s->program;
    const HouseCusps cusps = p.chart.houseCusps;
    const int system = p.state.houseSystem;
    dispatchIndex(p, menu::heliocentric);
    ASSERT_EQ(s->ui->drawings().size(), 1u);
    std::set<int> drawn;
    for (const TextShape& t : s->ui->drawings().back().all<TextShape>())
        if (t.text == "Mo") drawn.insert(1);
    EXPECT_TRUE(drawn.empty());  // no Moon
    EXPECT_EQ(p.state.houseSystem, system);
    EXPECT_EQ(p.chart.houseCusps, cusps);
    EXPECT_EQ(s->ui->windowTitle(), p.state.windowTitle);
}

// A front end whose drawing area grows while the first drawing is shown.
class GrowingWindow : public ScriptedInteraction {
public:
    using ScriptedInteraction::ScriptedInteraction;
    DrawingInput showDrawing(const Drawing& drawing) override {
        shown.push_back({drawing.width, drawing.height});
        if (shown.size() == 1) {
            size = {1200, 900};
            return {DrawingInput::Kind::Resized};
        }
        return ScriptedInteraction::showDrawing(drawing);
    }
    DrawingSize drawingSize() const override { return size; }

    DrawingSize size{800, 600};
    std::vector<DrawingSize> shown;
};

TEST(WheelSession, AResizedWindowGetsTheWheelAgainAtItsNewSize) {
    TempDataDir dir;
    std::ostringstream out;
    std::istringstream script("answer\nanswer 1\n");
    GrowingWindow ui(Script(script), out, false);
    Program p(ui);
    p.state.dataDir = p.state.installDir = dir.path();
    startUp(p);
    dispatchIndex(p, menu::sampleDatabase);
    natalWheel(p);
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[1].width, 1200);
    EXPECT_EQ(ui.shown[1].height, 900);
    // The wheel fills the larger window: its outer disc reaches R(90) of the new height.
    double lowest = 0;
    for (const PolygonShape& disc : ui.drawings().back().all<PolygonShape>())
        for (const Point& point : disc.points) lowest = std::max(lowest, point.y);
    EXPECT_NEAR(lowest, 450 + 93 * 4.5, 1);
}

TEST(WheelSession, OctoscopeReport) {
    TempDataDir dir;
    auto s = test::runSession("menu sample database\nanswer 1\nmenu Octoscope\n", dir);
    std::string out = s->output();
    EXPECT_NE(out.find(" OCTOSCOPE"), std::string::npos) << out;
    EXPECT_NE(out.find("ARMC=9h51m02s   Lon=+95\u00B005'24\"   Lat=+29\u00B033'33\""), std::string::npos) << out;
    EXPECT_NE(out.find("Ascendant   = "), std::string::npos) << out;
    EXPECT_NE(out.find("Regiomontanus octotopos 3 = "), std::string::npos) << out;
    EXPECT_NE(out.find("     Campanus octotopos 3 = "), std::string::npos) << out;
}

}  // namespace
}  // namespace orvel
