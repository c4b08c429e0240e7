// The deep-space table's line reader on any file: a line gives an object or nothing (short), the
// coordinates stay within what their digits can spell, and every object has a finite apparent
// direction at J2000.0.
#include <cmath>

#include "astro/deep_space.h"
#include "astro/stars.h"
#include "chart/sky_tables.h"
#include "support/fuzz_support.h"
#include "support/loaded_program.h"

using namespace orvel;
using orvel::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FixedObjectDate date = fixedObjectDateOf(fuzz::programAtJ2000().chart);
    for (const std::string& line : fuzz::linesOf(fuzz::textOf(data, size))) {
        const std::optional<DeepSpaceObject> object = readDeepSpaceLine(line);
        if (!object) continue;
        require(object->name.size() <= 18, "a deep-space name longer than its columns");
        require(object->rightAscension >= 0 && object->rightAscension <= 999 + 99 / 60.0 + 99 / 3600.0 &&
                    std::fabs(object->declination) <= 99 + 99 / 60.0,
                "deep-space coordinates beyond their digits");
        const Vec3 direction = apparentDirection(object->rightAscension, object->declination, date);
        require(std::isfinite(direction[0]) && std::isfinite(direction[1]) && std::isfinite(direction[2]),
                "a deep-space object has no finite direction");
    }
    return 0;
}
