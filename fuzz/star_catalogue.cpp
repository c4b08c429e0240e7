// The star catalogue's line reader on any file: a line gives a star or an installation error naming
// the file and the line, and every star read has a finite apparent place at J2000.0 and far from it.
#include <cmath>

#include "astro/stars.h"
#include "chart/sky_tables.h"
#include "io/table_file.h"
#include "support/fuzz_support.h"
#include "support/loaded_program.h"

using namespace orvel;
using orvel::fuzz::require;

namespace {

constexpr const char* catalogueName = "star_catalogue.txt";
constexpr double farCenturies = 40;

void checkPlace(const StarRecord& star, const FixedObjectDate& date) {
    const StarPlace place = readStar(StarCatalogue{star}, 1, date);
    require(std::isfinite(place.rightAscension) && std::isfinite(place.declination),
            "a catalogue star has no finite apparent place");
    require(place.declination >= -90 && place.declination <= 90, "a declination beyond the poles");
    require(place.name.size() == starNameWidth, "a star name not padded to its width");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FixedObjectDate date = fixedObjectDateOf(fuzz::programAtJ2000().chart);
    FixedObjectDate far = date;
    far.T = farCenturies;
    int number = 0;
    for (const std::string& line : fuzz::linesOf(fuzz::textOf(data, size))) {
        ++number;
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        try {
            const StarRecord star = readStarLine(line, catalogueName, number);
            checkPlace(star, date);
            checkPlace(star, far);
        } catch (const InstallationError& e) {
            require(e.file == catalogueName && e.detail.rfind("line " + std::to_string(number) + ":", 0) == 0,
                    "a damaged star line not named by its file and line");
        }
    }
    return 0;
}
