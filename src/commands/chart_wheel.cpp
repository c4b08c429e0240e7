#include "commands/chart_wheel.h"

#include "app/chart_computation.h"
#include "app/guards.h"
#include "app/menu_index.h"
#include "app/program.h"
#include "app/wheel_window.h"
#include "chart/houses.h"
#include "graphics/chart_wheel.h"

namespace orvel {

namespace {

// The houses of the Zodiacal system for the heliocentric wheel; the chart, its texts and the house
// system are as before afterwards.
class ZodiacalHouses {
public:
    explicit ZodiacalHouses(Program& p)
        : p_(p), chart_(p.chart), texts_(p.texts), system_(p.state.houseSystem), menuIndex_(p.state.houseMenuIndex) {
        const int zodiacal = menu::houseSystemItem(house::zodiacal);
        if (menuIndex_ == zodiacal) return;
        p.state.houseSystem = house::zodiacal;
        p.state.houseMenuIndex = zodiacal;
        computeChartHouses(p);
    }
    ~ZodiacalHouses() {
        p_.chart = chart_;
        p_.texts = texts_;
        p_.state.houseSystem = system_;
        p_.state.houseMenuIndex = menuIndex_;
    }
    ZodiacalHouses(const ZodiacalHouses&) = delete;
    ZodiacalHouses& operator=(const ZodiacalHouses&) = delete;

private:
    Program& p_;
    ChartRecord chart_;
    PositionTexts texts_;
    int system_, menuIndex_;
};

}  // namespace

void natalChartCommand(Program& p) { natalWheel(p); }

void heliocentricCommand(Program& p) {
    OptionsGuard bodyCount(p);
    p.state.bodyCount = wheelBodyCount(p);
    WindowTitle title(p, menu::heliocentric);
    ZodiacalHouses houses(p);
    DrawingWindow window = wheelWindowOf(p);
    window.title = title.title();
    showDrawingWindow(
        p,
        [&p](DrawingSize size) {
            return heliocentricWheel(wheelRequestOf(p, size, false, true, false), wheelTablesOf(p), p.chart).drawing;
        },
        window);
}

void compassCommand(Program& p) {
    OptionsGuard bodyCount(p);
    p.state.bodyCount = wheelBodyCount(p);
    WindowTitle title(p, menu::compass);
    DrawingWindow window = wheelWindowOf(p);
    window.title = title.title();
    showDrawingWindow(
        p,
        [&p](DrawingSize size) {
            return compassWheel(wheelRequestOf(p, size, false, false, false), wheelTablesOf(p), p.chart).drawing;
        },
        window);
}

}  // namespace orvel
