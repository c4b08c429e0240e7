#include "app/report_pages.h"

#include <algorithm>

#include "app/program.h"
#include "report/channel.h"

namespace orvel {

namespace {

constexpr int normalWindowHeight = 600, smallWindowHeight = 576, tallWindowMargin = 50;
constexpr int menuAndButtonsHeight = 65;  // the menu bar above the screen and the report buttons below
constexpr int headingRows = 2;

int windowHeight(const Program& p) {
    const int screen = p.ui.screenHeight();
    if (screen <= normalWindowHeight) return smallWindowHeight;
    return p.state.tallWindow ? screen - tallWindowMargin : normalWindowHeight;
}

}  // namespace

int pageLength(const Program& p) {
    return std::max(1, (windowHeight(p) - menuAndButtonsHeight) / p.report.lineHeight - headingRows);
}

bool pageBreak(Program& p) {
    endOfScreen(p.report);
    return !p.report.cancelled;
}

}  // namespace orvel
