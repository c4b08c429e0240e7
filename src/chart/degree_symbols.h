#pragma once
// The degree symbols: three short texts for each zodiacal degree (columns S, V and C), read at
// start-up from degree_symbols.txt, and their layout on the 80-column report line.
//
// The file holds one line per degree: the degree number d (1 = 0°-1° Aries ... 360 = 29°-30° Pisces)
// and the three texts, comma-separated, each in double quotes ("" stands for a quote inside a text;
// a text without commas may go unquoted). Each degree appears once, in any order. Blank lines and
// lines starting with "#" are skipped. The texts are UTF-8; up to about 150 characters each fit the
// two report lines a text is given.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

inline constexpr int zodiacDegreeCount = 360;

enum class SymbolColumn { S = 0, V = 1, C = 2 };

using DegreeTexts = std::array<std::string, 3>;  // indexed by SymbolColumn

struct SymbolTable {
    std::array<DegreeTexts, zodiacDegreeCount + 1> degree;  // 1..360; entry 0 unused

    const std::string& text(int d, SymbolColumn column) const { return degree[d][static_cast<int>(column)]; }
};

// Reads the symbol file. Throws InstallationError naming the file, and the line for a damaged line
// (wrong number of fields, broken quotation, degree out of range or repeated, text not UTF-8); a degree
// without a line is named by its number.
SymbolTable loadSymbolTable(const std::string& path);

// The file a start-up reads: the user's own degree_symbols.txt in `userDir` when there is one,
// otherwise the installed one in `installDir` (both directories end in "/").
std::string symbolFilePath(const std::string& userDir, const std::string& installDir);

// The degree 1..360 of a longitude in the chart's zodiac: INT(normalize(longitude + zodiacOffset)) + 1,
// so that 0 deg 30' Aries is degree 1 and 29 deg 59' Pisces degree 360.
int symbolDegree(double longitude, double zodiacOffset);

// One line of a symbol text as printed: its text column and its characters.
struct SymbolLine {
    int column = 0;
    std::string text;
};

inline constexpr std::size_t symbolFirstLineWidth = 77;         // characters, at column 0
inline constexpr int symbolContinuationColumn = 2;
inline constexpr std::size_t symbolContinuationWidth = 78;      // characters, from column 2 to the line's end

// A symbol text wrapped for the report: a text of up to 77 characters is one line at column 0.
// A longer one is cut before the last blank that leaves at most 77 characters on the first line (the
// blank begins the rest), and the rest goes on at column 2, cut the same way at 78 characters when it
// is longer still. A stretch without blanks is cut at the width. Widths count characters, not bytes.
// The number of lines is what the report's line counter advances by.
std::vector<SymbolLine> symbolLines(std::string_view text);

}  // namespace orvel
