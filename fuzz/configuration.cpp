// The configuration reader on any orvel.cgf: every value it takes stays in its field's range, and the
// first chart computed with the options it read (HERE NOW at the home place) has a finite zodiac offset,
// Sun and houses, and their texts; the time dialog proposes a time moved by the zone offset read.
#include <cmath>

#include "app/chart_computation.h"
#include "app/configuration.h"
#include "app/entry.h"
#include "app/program.h"
#include "app/report_commands.h"
#include "io/csv.h"
#include "report/notation.h"
#include "support/fuzz_support.h"
#include "support/loaded_program.h"

using namespace orvel;
using orvel::fuzz::require;

namespace {

void checkRanges(const Options& o) {
    require(std::isfinite(o.zoneOffset), "a zone offset that is not finite");
    require(o.nodeMode >= 0 && o.nodeMode <= 2 && o.apogeeMode >= 0 && o.apogeeMode <= 2, "node or apogee mode out of range");
    require(o.ayanamsaIndex >= 0 && o.ayanamsaIndex <= 9, "an ayanamsa outside the table");
    require(o.houseCode.size() <= 4, "a house code of more than four characters");
    require(o.userAyanamsa.empty() || parseNumber(o.userAyanamsa), "a user ayanamsa that is no number");
    require(o.userAyanamsaEpoch.empty() || parseNumber(o.userAyanamsaEpoch), "a user epoch that is no number");
}

// HERE NOW at the home place (the dialogs take the home texts when they read as a place): the time
// set-up (where the ayanamsa, the place and the time options meet) and the houses. The bodies add
// nothing the file's numbers reach.
void firstChart(Program& p) {
    p.state.selection = initialSelection();
    p.state.freshRadix = true;
    p.state.radixJD = 0;
    p.chart = ChartRecord{};
    p.chart.chartJD = fuzz::j2000DayNumber;
    p.chart.timeKind = 1;
    const double longitude = readLongitude(p.options.homeLongitude);
    const double latitude = readLatitude(p.options.homeLatitude);
    if (std::fabs(longitude) <= 180) p.chart.observer.longitude = longitude;
    if (std::fabs(latitude) <= 90) p.chart.observer.latitude = latitude;
    p.state.bodyCount = bodyCountForOptions(p);
    computeChart(p, 0, 0);
    computeChartHouses(p);
    require(std::isfinite(p.chart.zodiacOffset), "a zodiac offset that is not finite");
    const double sun = p.chart.sunApparentLongitude;
    require(std::isfinite(sun), "the Sun's longitude is not finite");
    const Notation nt = notationOf(p);
    require(!zodiacText(nt, sun, 0).longForm.empty(), "no text of the Sun's longitude");
    for (int house = 1; house <= 12; ++house) {
        const double cusp = p.chart.houseCusps[static_cast<std::size_t>(house)];
        require(std::isfinite(cusp) && !zodiacText(nt, cusp, 0).longForm.empty(), "a house cusp without finite text");
    }
}

// The time dialog's proposal: the clock time (a fixed one here) moved by the zone offset; the empty
// script then closes the dialog.
void proposeTime(Program& p) {
    p.entry.timeText.clear();
    p.entry.chartFromDatabase = false;
    require(!askTime(p), "the time dialog took an answer the script does not hold");
    require(!p.entry.timeText.empty(), "no time proposed");
}

std::tm fixedClock() {
    std::tm t{};
    t.tm_year = 2000 - 1900;
    t.tm_mon = 0;
    t.tm_mday = 1;
    t.tm_hour = 23;
    t.tm_min = 59;
    t.tm_sec = 30;
    return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::LoadedProgram loaded;
    Program& p = loaded.program();
    p.localTime = fixedClock;
    fuzz::scratchFile("orvel.cgf", fuzz::textOf(data, size));
    p.options = Options{};
    readConfiguration(p);
    checkRanges(p.options);
    windowTitleFor(p, "ORVEL for Windows");
    firstChart(p);
    proposeTime(p);
    return 0;
}
