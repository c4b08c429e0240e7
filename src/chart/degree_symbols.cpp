#include "chart/degree_symbols.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "astro/frames.h"
#include "io/csv.h"
#include "io/table_file.h"
#include "io/text.h"

namespace orvel {

namespace {

constexpr const char* symbolFileName = "degree_symbols.txt";
constexpr std::size_t fieldsPerLine = 4;  // the degree and its three texts

bool skipped(const std::string& line) {
    std::size_t first = line.find_first_not_of(" \t\r");
    return first == std::string::npos || line[first] == '#';
}

[[noreturn]] void damaged(const std::string& path, int lineNumber, const std::string& what) {
    throw InstallationError{path, "line " + std::to_string(lineNumber) + ": " + what};
}

int degreeOf(const std::string& path, int lineNumber, const std::string& field) {
    auto value = parseNumber(field);
    if (!value || *value < 1 || *value > zodiacDegreeCount || *value != std::floor(*value))
        damaged(path, lineNumber, "\"" + field + "\" is not a degree from 1 to 360");
    return static_cast<int>(*value);
}

}  // namespace

SymbolTable loadSymbolTable(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw InstallationError{path, "cannot be opened"};
    SymbolTable table;
    std::array<bool, zodiacDegreeCount + 1> seen{};
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        if (skipped(line)) continue;
        std::vector<std::string> fields;
        try {
            fields = splitCsvLine(line);
        } catch (const CsvError& e) {
            damaged(path, lineNumber, e.what);
        }
        if (fields.size() != fieldsPerLine)
            damaged(path, lineNumber,
                    "expected the degree and three texts, found " + std::to_string(fields.size()) +
                        " fields (a text holding a comma must be in double quotes)");
        int d = degreeOf(path, lineNumber, fields[0]);
        if (seen[d]) damaged(path, lineNumber, "degree " + fields[0] + " appears a second time");
        seen[d] = true;
        for (std::size_t column = 0; column < 3; ++column) {
            if (!isValidUtf8(fields[column + 1])) damaged(path, lineNumber, "a text is not UTF-8");
            table.degree[d][column] = std::move(fields[column + 1]);
        }
    }
    if (in.bad()) throw InstallationError{path, "read error"};
    for (int d = 1; d <= zodiacDegreeCount; ++d)
        if (!seen[d]) throw InstallationError{path, "degree " + std::to_string(d) + " has no line"};
    return table;
}

std::string symbolFilePath(const std::string& userDir, const std::string& installDir) {
    std::error_code ignored;
    if (std::filesystem::is_regular_file(userDir + symbolFileName, ignored)) return userDir + symbolFileName;
    return installDir + symbolFileName;
}

int symbolDegree(double longitude, double zodiacOffset) {
    const double lambda = normalize(longitude + zodiacOffset);
    return lambda >= 360 ? 1 : static_cast<int>(lambda) + 1;
}

std::vector<SymbolLine> symbolLines(std::string_view text) {
    std::vector<SymbolLine> lines;
    for (std::string& line : wrapAtBlanks(text, symbolFirstLineWidth, symbolContinuationWidth))
        lines.push_back({lines.empty() ? 0 : symbolContinuationColumn, std::move(line)});
    return lines;
}

}  // namespace orvel
