#include "app/wheel_window.h"

#include <algorithm>
#include <vector>

#include "app/chart_computation.h"
#include "app/configuration.h"
#include "app/guards.h"
#include "app/menu_index.h"
#include "app/program.h"
#include "app/report_commands.h"
#include "app/shell.h"
#include "astro/zodiac_constellations.h"
#include "chart/body_range.h"
#include "chart/houses.h"
#include "graphics/wheel_symbols.h"
#include "io/text.h"
#include "report/channel.h"

namespace orvel {

namespace {

constexpr int reportFontCharWidth = 8, reportFontLineHeight = 12;  // the 9-point font the labels are laid out in
constexpr std::size_t centreBoxCharacters = 16;                    // what the centre box's width holds
constexpr int namedBodyCount = 45;

// The glyph legend: every point's symbol with its name, and the signs'.
void showLegend(Program& p) {
    constexpr int columnWidth = 150, rowHeight = 18, rows = 22, margin = 12;
    std::vector<std::string> entries;
    auto add = [&](int point) {
        entries.push_back(pointSymbol(point, p.tables.points, true) + "  " +
                          trimmed(p.tables.points[static_cast<std::size_t>(point)].name));
    };
    for (int point = 1; point <= namedBodyCount; ++point) add(point);
    for (int point = 93; point <= 102; ++point)
        if (point != 97) add(point);
    for (int sign = 1; sign <= 12; ++sign)
        entries.push_back(signSymbol(sign, p.tables.signs, true) + "  " + p.tables.signs[static_cast<std::size_t>(sign)].abbreviation);
    Form form;
    form.name = "leyenda";
    form.caption = "legend";
    form.font = wheelSymbolFont;
    form.fontSize = 10;
    form.okButton = "cmdOK";
    int columns = static_cast<int>((entries.size() + rows - 1) / rows);
    form.width = 2 * margin + columns * columnWidth;
    form.height = 2 * margin + rows * rowHeight + 40;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        int column = static_cast<int>(i) / rows, row = static_cast<int>(i) % rows;
        form.controls.push_back(label("symbol" + std::to_string(i + 1), entries[i], margin + column * columnWidth,
                                      margin + row * rowHeight, columnWidth - 8, rowHeight));
    }
    form.controls.push_back(button("cmdOK", "OK", form.width / 2 - 50, form.height - 36, 100, 28));
    p.ui.runForm(form, [](Form&, const std::string&, FormEvent) { return true; });
}

// Saves the drawing under a name the user picks; a name that cannot be written is said so.
void saveDrawingAs(Program& p, const Drawing& drawing, const std::string& title) {
    auto name = p.ui.chooseSaveFile("*.bmp", title + ".bmp");
    if (!name || name->empty()) return;
    if (!p.ui.saveDrawing(drawing, *name)) p.ui.messageBox("The picture could not be written to|" + *name, "OK", 1);
}

void printWheel(Program& p, const Drawing& drawing) {
    if (p.ui.choosePrinter() && !p.ui.printDrawing(drawing)) p.ui.messageBox("The picture could not be printed.", "OK", 1);
}

// The centre box's first line.
std::string chartTitle(const Program& p, bool biWheel) {
    std::string name = trimmed(p.state.chartName);
    if (name.empty()) name = radixState(p) == 1 && !biWheel ? "Radix" : trimmed(p.report.reportTitle);
    else name = upperCased(name);
    std::u32string wide = decodeUtf8(name);
    if (wide.size() > centreBoxCharacters) wide.resize(centreBoxCharacters);
    return encodeUtf8(wide);
}

// The body count of a ring: the wheel's, lowered to the bodies its chart could compute.
int ringBodyCount(const Program& p, const ChartRecord& chart) {
    BodyRange range = bodyRangeFor(bodyRangeOptionsOf(p.options), chart.chartJD, chart.decimalYear);
    return std::min(p.state.bodyCount, range.count);
}

void drawBiWheel(Program& p) {
    DrawingWindow window = wheelWindowOf(p);
    showDrawingWindow(
        p,
        [&p](DrawingSize size) {
            WheelRequest request = wheelRequestOf(p, size, true, false, true);
            request.choice.bodyCount = std::min(request.choice.bodyCount, ringBodyCount(p, p.radix.chart));
            return biWheel(request, wheelTablesOf(p), p.chart, p.radix.chart).drawing;
        },
        window);
}

}  // namespace

bool showDrawingWindow(Program& p, const std::function<Drawing(DrawingSize)>& draw, const DrawingWindow& window) {
    std::vector<char> actions;
    std::string entries = endOfScreenEntries(true, p.report.alternateWheel, actions);
    p.ui.showReportButton(ReportButton::Legend, window.legend);
    Drawing drawing = draw(p.ui.drawingSize());
    bool finished = false, cancelled = false;
    while (!finished && !cancelled) {
        DrawingInput input = p.ui.showDrawing(drawing);
        char action = 0;
        switch (input.kind) {
            case DrawingInput::Kind::Resized:
                drawing = draw(p.ui.drawingSize());
                continue;
            case DrawingInput::Kind::Legend:
                showLegend(p);
                continue;
            case DrawingInput::Kind::PointerMoved:
                if (window.pointerMoved) window.pointerMoved(drawing, {input.x, input.y});
                continue;
            case DrawingInput::Kind::Closed:
                action = 27;
                break;
            case DrawingInput::Kind::Click:
                if (input.button == 2 && window.rightClickContinues) {
                    action = ' ';
                } else if (input.button == 2) {
                    int entry = p.ui.popupMenu(entries);
                    if (entry >= 1 && entry <= static_cast<int>(actions.size())) action = actions[static_cast<std::size_t>(entry - 1)];
                }
                break;
            case DrawingInput::Kind::Key:
                action = input.key;
                break;
        }
        switch (action) {
            case ' ': case 13: case 'P': finished = true; break;
            case 27: cancelled = true; break;
            case 'C': p.ui.copyWindowPicture(); break;
            case 'S': saveDrawingAs(p, drawing, window.title); break;
            case 'W': if (p.report.alternateWheel) printWheel(p, drawing); break;
            default: break;
        }
    }
    p.ui.showReportButton(ReportButton::Legend, false);
    if (cancelled) p.report.cancelled = true;
    return !cancelled;
}

WindowTitle::WindowTitle(Program& p, int menuIndex) : p_(p) {
    int entry = p.state.menuItemNumber.at(static_cast<std::size_t>(menuIndex));
    title_ = trimmed(p.state.menuText.at(static_cast<std::size_t>(entry - 1)));
    p.ui.setWindowTitle(title_);
}

WindowTitle::~WindowTitle() { p_.ui.setWindowTitle(p_.state.windowTitle); }

WheelRequest wheelRequestOf(Program& p, DrawingSize size, bool natal, bool heliocentric, bool biWheel) {
    WheelRequest request;
    request.width = size.width;
    request.height = size.height;
    request.style.white = p.report.alternateWheel;
    request.style.glyphs = p.options.centaurGlyphs;
    request.style.unequal = p.options.unequal;
    request.style.sidereal = p.options.sidereal;
    request.style.charWidth = reportFontCharWidth;
    request.style.lineHeight = reportFontLineHeight;
    request.choice.bodyCount = ringBodyCount(p, p.chart);
    request.choice.selection = p.state.selection;
    request.choice.nodeShown = p.options.nodeMode != 0;
    request.choice.apogeeShown = p.options.apogeeMode != 0;
    request.zodiacalHouses = p.state.houseMenuIndex == menu::houseSystemItem(house::zodiacal);

    buildHeaderTexts(p);
    const ChartHeader& h = p.report.header;
    WheelTexts& t = request.texts;
    t.name = chartTitle(p, biWheel);
    t.date = h.day + " " + h.monthName.substr(0, 3) + " " + h.year;
    t.time = trimmed(h.timeText) + " UT";
    if (!heliocentric) {
        t.place = trimmed(h.latitudeText) + "/" + trimmed(h.longitudeText);
        Notation nt = notationOf(p);
        nt.report = nullptr;
        t.siderealTime = trimmed(angleText(nt, p.chart.armc / 15.0, 24, -1));
    }
    if (natal) t.houseSystem = p.state.houseName.at(static_cast<std::size_t>(p.state.houseSystem));
    return request;
}

WheelTables wheelTablesOf(const Program& p) {
    WheelTables tables{p.tables.points, p.tables.signs, {}};
    if (p.options.sidereal) tables.signWidths = zodiacConstellationWidths(p.tables.constellations);
    return tables;
}

DrawingWindow wheelWindowOf(const Program& p) {
    DrawingWindow window;
    window.title = p.state.windowTitle;
    window.legend = p.options.centaurs && p.options.centaurGlyphs;
    return window;
}

int wheelBodyCount(const Program& p) {
    int count = p.state.bodyCount;
    return p.options.named && count >= 11 ? namedBodyCount : count;
}

void natalWheel(Program& p) {
    OptionsGuard bodyCount(p);
    p.state.bodyCount = wheelBodyCount(p);
    if (radixState(p) == 2 && !p.state.freshRadix) {
        constexpr int biWheelButton = 2;
        if (p.ui.messageBox("How do you|  want it?", "normal|bi-wheel", biWheelButton) == biWheelButton) {
            computeChartHouses(p);
            drawBiWheel(p);
            return;
        }
    }
    computeChartHouses(p);
    DrawingWindow window = wheelWindowOf(p);
    showDrawingWindow(
        p,
        [&p](DrawingSize size) {
            return natalWheel(wheelRequestOf(p, size, true, false, false), wheelTablesOf(p), p.chart).drawing;
        },
        window);
}

void showBiWheel(Program& p) {
    OptionsGuard bodyCount(p);
    p.state.bodyCount = wheelBodyCount(p);
    computeChartHouses(p);
    drawBiWheel(p);
}

void functionKeyWheel(Program& p, bool white, bool firstTenBodies) {
    constexpr int tenBodies = 10;
    OptionsGuard bodyCount(p);
    p.report.alternateWheel = white;
    if (firstTenBodies) p.state.bodyCount = tenBodies;
    dispatchIndex(p, menu::natalChart);
    p.report.alternateWheel = false;
}

}  // namespace orvel
