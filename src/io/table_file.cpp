#include "io/table_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>

#include "io/csv.h"
#include "io/text.h"

namespace orvel {

std::vector<std::vector<std::string>> readTableFile(const std::string& path) {
    const std::vector<char> bytes = readBinaryFile(path);
    const std::string_view text(bytes.data(), bytes.size());
    std::vector<std::vector<std::string>> records;
    records.reserve(occurrences(text, '\n') + 1);
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string_view::npos || line[first] == '#') continue;
        try {
            records.push_back(splitCsvLine(line));
        } catch (const CsvError& e) {
            throw InstallationError{path, e.what + " in record " + std::to_string(records.size() + 1)};
        }
    }
    return records;
}

std::vector<std::vector<std::string>> readTableFile(const std::string& path, std::size_t rows, std::size_t fields) {
    auto records = readTableFile(path);
    if (records.size() != rows)
        throw InstallationError{path, "has " + std::to_string(records.size()) + " records, expected " + std::to_string(rows)};
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i].size() < fields)
            throw InstallationError{path, "record " + std::to_string(i + 1) + " is short"};
    return records;
}

std::vector<char> readBinaryFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) throw InstallationError{path, "cannot be opened"};
    const std::streamoff size = in.tellg();
    if (size < 0) throw InstallationError{path, "read error"};
    std::vector<char> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(bytes.data(), size)) throw InstallationError{path, "read error"};
    return bytes;
}

double tableNumber(const std::string& path, const std::string& field) {
    auto v = parseNumber(field);
    if (!v) throw InstallationError{path, "bad number \"" + field + "\""};
    return *v;
}

int tableInteger(const std::string& path, const std::string& field) {
    // Plain whole numbers, most of the tables' integers, directly; anything else as a number.
    int whole = 0;
    const auto [stop, ec] = std::from_chars(field.data(), field.data() + field.size(), whole);
    if (ec == std::errc() && stop == field.data() + field.size()) return whole;
    double v = tableNumber(path, field);
    if (v != std::floor(v) || std::fabs(v) > 2147483647.0) throw InstallationError{path, "bad integer \"" + field + "\""};
    return static_cast<int>(v);
}

}  // namespace orvel
