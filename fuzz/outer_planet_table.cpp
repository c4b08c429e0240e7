// The outer-planet table pluton.fle: a damaged copy of the installed file gives an installation error
// naming the file unless it keeps the table's size, and a table that loads is interpolated for every
// body at any instant, the stencil's edges included, without reading outside the table.
#include <cmath>

#include "astro/engine.h"
#include "astro/outer_planet_table.h"
#include "io/table_file.h"
#include "support/fuzz_support.h"

using namespace orvel;
using orvel::fuzz::require;

namespace {

constexpr const char* tableName = "pluton.fle";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const int body = input.ConsumeIntegralInRange(outerTableFirstBody - 1, outerTableFirstBody + outerTableBodies);
    const double firstStencilJD = outerTableFirstJD + 2 * outerTableStep;
    const double lastStencilJD = outerTableFirstJD + (outerTableRecords - 3) * outerTableStep;
    const double jdTT = input.ConsumeFloatingPointInRange(firstStencilJD - 1000, lastStencilJD + 1000);
    OuterPlanetTable table;
    try {
        table = parseOuterPlanetTable(fuzz::damagedImage(fuzz::installedBytes(tableName), input), tableName);
    } catch (const InstallationError& e) {
        require(e.file == tableName, "an installation error naming no file");
        return 0;
    }
    for (double instant : {jdTT, firstStencilJD, std::nextafter(lastStencilJD, 0.0), lastStencilJD}) {
        if (std::optional<StateVector> s = outerPlanetState(table, body, instant))
            require(std::isfinite(s->position[0]) && std::isfinite(s->velocity[2]), "an interpolated position is not finite");
    }
    return 0;
}
