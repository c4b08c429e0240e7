// The named.dat line reader on any file: a line gives elements or nothing, and every object whose
// orbit two-body motion can place is placed with a finite position and sound texts, as the list
// of named asteroids places it.
#include "astro/element_lists.h"
#include "support/fuzz_support.h"
#include "support/loaded_program.h"

using namespace orvel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Program& p = fuzz::programAtJ2000();
    for (const std::string& line : fuzz::linesOf(fuzz::textOf(data, size))) {
        const std::optional<OrbitElements> o = namedElements(line);
        if (o && placeableOrbit(*o)) fuzz::placeAndCheck(p, *o);
    }
    return 0;
}
