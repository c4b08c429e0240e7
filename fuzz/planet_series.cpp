// The planetary series file vsopm.fle with its index: either a damaged copy of the installed file
// with the installed index, or a small index and series both taken from the input. A pair that does
// not fit gives an installation error naming the file; a pair that loads is evaluated for every body
// without reading outside the series.
#include "astro/engine.h"
#include "astro/planet_tables.h"
#include "io/table_file.h"
#include "support/fuzz_support.h"

using namespace orvel;
using orvel::fuzz::require;

namespace {

constexpr const char* seriesName = "vsopm.fle";
constexpr const char* indexName = "vsopm_index.txt";
constexpr std::size_t longestIndexText = 4096;

const SeriesIndex& installedIndex() {
    static const SeriesIndex index = loadSeriesIndex(fuzz::installDir() + indexName);
    return index;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const bool ownIndex = input.ConsumeBool();
    const int body = input.ConsumeIntegralInRange(2, seriesBodyCount);
    const double tau = input.ConsumeFloatingPointInRange(-10.0, 10.0);
    PlanetTables tables;
    std::string indexPath;
    try {
        if (ownIndex) {
            indexPath = fuzz::scratchFile(indexName, input.ConsumeRandomLengthString(longestIndexText));
            tables.index = loadSeriesIndex(indexPath);
            tables.terms = parseSeriesTerms(input.ConsumeRemainingBytes<char>(), seriesName, tables.index);
        } else {
            tables.index = installedIndex();
            tables.terms = parseSeriesTerms(fuzz::damagedImage(fuzz::installedBytes(seriesName), input), seriesName,
                                            tables.index);
        }
    } catch (const InstallationError& e) {
        require(e.file == seriesName || (ownIndex && e.file == indexPath), "an installation error naming no file");
        return 0;
    }
    seriesState(tables, body, tau);
    return 0;
}
