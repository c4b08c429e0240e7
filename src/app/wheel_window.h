#pragma once
// The graphics window of the chart wheels: a drawing made for the drawing area's size (and made again
// whenever that size changes), the pause at its end with the picture actions (copy, save, the white
// wheel's printing, the glyph legend), and the natal wheel and the bi-wheel of the working chart,
// which the menu and the function keys F5 to F8 draw.
#include <functional>
#include <string>

#include "graphics/chart_wheel.h"
#include "ui/interaction.h"

namespace orvel {

struct Program;

// What a drawing's window offers besides continuing and cancelling.
struct DrawingWindow {
    std::string title;      // the picture's proposed file name, without ".bmp"
    bool legend = false;    // the "legend" button, which shows the glyph legend
    bool rightClickContinues = false;  // a right click continues (the map windows) instead of the popup
    // Called while the pointer moves over the drawing with the pointer's place; it may change the
    // drawing (a read-out of what lies under the pointer), which is then shown again.
    std::function<void(Drawing&, Point)> pointerMoved;
};

// Shows the drawing `draw` makes for the drawing area's size and waits: Space, Enter and "P" continue,
// Esc cancels the command (sets the report's cancelled flag); "C" copies the window's picture, "S"
// saves the drawing under a name the user picks (BMP, or PNG or SVG by the name's ending), "W" prints
// the white wheel; a right click offers the same as a popup (or continues, `rightClickContinues`).
// False when the user cancelled.
bool showDrawingWindow(Program& p, const std::function<Drawing(DrawingSize)>& draw, const DrawingWindow& window);

// While a graphic command other than the natal wheel draws, its menu text is the window's title.
class WindowTitle {
public:
    WindowTitle(Program& p, int menuIndex);
    ~WindowTitle();
    WindowTitle(const WindowTitle&) = delete;
    WindowTitle& operator=(const WindowTitle&) = delete;
    const std::string& title() const { return title_; }

private:
    Program& p_;
    std::string title_;
};

// The wheel's view of the program: its style, points and centre-box texts for a drawing of that size.
// The centre box shows the place and the sidereal time unless `heliocentric`, the house system when
// `natal`.
WheelRequest wheelRequestOf(Program& p, DrawingSize size, bool natal, bool heliocentric, bool biWheel);
// The tables the wheel reads.
WheelTables wheelTablesOf(const Program& p);
// The window of a wheel: the legend with CENTAURS and CENTAUR GLYPHS on.
DrawingWindow wheelWindowOf(const Program& p);

// The natal wheel of the working chart ("Natal Chart"): when another chart than the radix is in
// memory, "How do you|  want it?" offers the plain wheel or the bi-wheel.
void natalWheel(Program& p);
// The bi-wheel: the radix inside, the working chart outside, in the radix's houses.
void showBiWheel(Program& p);
// The keys F5 to F8: the natal wheel, in the white style (F6, F8), with the first ten bodies only
// (F7, F8).
void functionKeyWheel(Program& p, bool white, bool firstTenBodies);

// While a wheel is drawn with NAMED on, charts of more than ten bodies show the named ones (45).
int wheelBodyCount(const Program& p);

}  // namespace orvel
