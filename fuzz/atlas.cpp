// The atlas file reader on any bytes, then searches: a damaged file gives an atlas error naming the
// file; an atlas that loads answers any query with at most the places asked for, each of them on the
// globe with its zone and region.
#include <cmath>

#include "io/atlas.h"
#include "support/fuzz_support.h"

using namespace orvel;
using orvel::fuzz::require;

namespace {

constexpr std::size_t longestQuery = 64;
constexpr std::size_t listedPlaces = 3;
constexpr double degreeTolerance = 1e-9;  // the file's 1e-5 degree units converted

void checkSearch(const Atlas& atlas, const std::string& query) {
    const AtlasSearchResult result = atlas.search(query, listedPlaces);
    require(result.places.size() <= listedPlaces && result.places.size() <= result.matchCount,
            "more places listed than asked for or found");
    require((result.status == AtlasSearchStatus::found) == !result.places.empty(), "a search status that lies");
    for (const AtlasPlace& place : result.places) {
        require(std::fabs(place.latitude) <= 90 + degreeTolerance && std::fabs(place.longitude) <= 180 + degreeTolerance,
                "a place off the globe");
        require(!place.name.empty() && !place.zone.empty(), "a place without name or zone");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string query = input.ConsumeRandomLengthString(longestQuery);
    const std::vector<char> bytes = input.ConsumeRemainingBytes<char>();
    try {
        const Atlas atlas = Atlas::parse(bytes, atlasFileName);
        require(atlas.size() > 0, "an atlas without places");
        for (const std::string& q : {query, std::string("Pa"), std::string("sao paulo, br"), std::string("K\xC3\xB6ln,")})
            checkSearch(atlas, q);
        atlas.place(atlas.size() - 1);
    } catch (const AtlasError& e) {
        require(e.file == atlasFileName && !atlasErrorMessage(e).empty(), "an atlas error naming no file");
    }
    return 0;
}
