// The degree-symbol file reader on any file: it gives an installation error naming the file, or a
// text for every degree and column, each wrapped into report lines within their widths.
#include "chart/degree_symbols.h"
#include "io/table_file.h"
#include "io/text.h"
#include "support/fuzz_support.h"

using namespace orvel;
using orvel::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::scratchFile("degree_symbols.txt", fuzz::textOf(data, size));
    SymbolTable table;
    try {
        table = loadSymbolTable(path);
    } catch (const InstallationError& e) {
        require(e.file == path, "an installation error naming no file");
        return 0;
    }
    for (int d = 1; d <= zodiacDegreeCount; ++d) {
        for (SymbolColumn column : {SymbolColumn::S, SymbolColumn::V, SymbolColumn::C}) {
            const std::string& text = table.text(d, column);
            require(isValidUtf8(text), "a symbol text that is not UTF-8");
            bool first = true;
            for (const SymbolLine& line : symbolLines(text)) {
                require(textLength(line.text) <= (first ? symbolFirstLineWidth : symbolContinuationWidth),
                        "a symbol line wider than the report");
                first = false;
            }
        }
    }
    return 0;
}
