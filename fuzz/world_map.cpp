// The coastline file world.map: a damaged copy of the installed file either gives an installation
// error naming the file or records on the globe, whose dots all fall inside the map window.
#include "graphics/world_map_projection.h"
#include "io/table_file.h"
#include "io/world_map.h"
#include "support/fuzz_support.h"

using namespace orvel;
using orvel::fuzz::require;

namespace {

constexpr const char* mapName = "world.map";
constexpr double pixelTolerance = 1e-9;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const double width = input.ConsumeIntegralInRange(1, 4000);
    const double height = input.ConsumeIntegralInRange(1, 4000);
    std::vector<WorldMapRecord> records;
    try {
        const std::vector<char> image = fuzz::damagedImage(fuzz::installedBytes(mapName), input);
        records = parseWorldMap(image, mapName);
    } catch (const InstallationError& e) {
        require(e.file == mapName, "an installation error naming no file");
        return 0;
    }
    for (const WindowPoint& dot : worldMapDots(records, wholeWorldView(width, height))) {
        require(dot.x >= -pixelTolerance && dot.x <= width + pixelTolerance && dot.y >= -pixelTolerance &&
                    dot.y <= height + pixelTolerance,
                "a coastline dot outside the map window");
    }
    return 0;
}
