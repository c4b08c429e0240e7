#include "support/loaded_program.h"

#include <cmath>

#include "app/chart_computation.h"
#include "app/menu.h"
#include "app/report_commands.h"
#include "astro/calendar.h"
#include "report/notation.h"
#include "support/fuzz_support.h"

namespace orvel::fuzz {

LoadedProgram::LoadedProgram() : ui_(Script(), out_, false), program_(ui_) {
    program_.state.dataDir = scratchDir();
    program_.state.installDir = installDir();
    program_.ephemeris = loadEphemerisTables(program_.state.installDir);
    program_.tables = loadBuiltinTables(program_.state.installDir);
    loadMenu(program_.state.installDir + "menu.txt", program_.state);
    program_.state.selection = initialSelection();
}

Program& programAtJ2000() {
    static LoadedProgram loaded;
    static const bool prepared = [] {
        Program& p = loaded.program();
        p.chart.chartJD = j2000DayNumber;
        p.chart.timeKind = 1;
        computeChart(p, 0, 0);
        computeBodies(engineOf(p), p.chart, body::sun, body::sun);
        return true;
    }();
    (void)prepared;
    return loaded.program();
}

void placeAndCheck(Program& p, const OrbitElements& elements) {
    const ElementRecord el = elementRecordAt(elements, p.chart.chartJD + julianDayOffset);
    placeUserObject(engineOf(p), p.chart, elementsToState(el, gaussianConstant));
    const auto& row = p.chart.positions[userObjectPoint];
    require(std::isfinite(row[col::longitude]) && std::isfinite(row[col::latitude]) &&
                std::isfinite(row[col::declination]),
            "a placeable orbit has no finite position");
    const Notation nt = notationOf(p);
    require(!zodiacText(nt, row[col::longitude], 0).longForm.empty(), "no text of the object's longitude");
    require(latitudeShort(row[col::latitude]).size() == 5, "the object's latitude text is not 5 characters");
}

}  // namespace orvel::fuzz
