// The distant.dat line reader on any file: every line gives a record, its class is one of the six,
// and every object whose orbit two-body motion can place is placed with a finite position and sound
// texts, as the list of distant objects places it.
#include <set>

#include "astro/element_lists.h"
#include "support/fuzz_support.h"
#include "support/loaded_program.h"

using namespace orvel;
using orvel::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::set<std::string> classes{"damocloid", "centaur", "scattered", "pluto steed", "plutino", "cubewano"};
    Program& p = fuzz::programAtJ2000();
    for (const std::string& line : fuzz::linesOf(fuzz::textOf(data, size))) {
        const DistantRecord r = distantRecord(line);
        const OrbitElements& o = r.elements;
        if (!placeableOrbit(o)) continue;
        require(classes.count(distantClass(o.a, o.e)) == 1, "a distant object of no class");
        fuzz::placeAndCheck(p, o);
    }
    return 0;
}
