#include "io/csv.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace orvel {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (isBlank(s.front()) || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (isBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Parses the field starting at line[pos]; leaves pos at the separating comma or the line end.
std::string parseField(std::string_view line, std::size_t& pos) {
    while (pos < line.size() && isBlank(line[pos])) ++pos;
    if (pos < line.size() && line[pos] == '"') {
        std::string field;
        ++pos;
        for (;;) {
            if (pos >= line.size()) throw CsvError{"unterminated quotation"};
            char c = line[pos++];
            if (c != '"') {
                field += c;
            } else if (pos < line.size() && line[pos] == '"') {
                field += '"';
                ++pos;
            } else {
                break;
            }
        }
        while (pos < line.size() && line[pos] != ',') {
            if (!isBlank(line[pos]) && line[pos] != '\r') throw CsvError{"text after a closing quote"};
            ++pos;
        }
        return field;
    }
    std::size_t end = line.find(',', pos);
    if (end == std::string_view::npos) end = line.size();
    std::string field(trimmed(line.substr(pos, end - pos)));
    pos = end;
    return field;
}

}  // namespace

std::vector<std::string> splitCsvLine(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t pos = 0;
    for (;;) {
        fields.push_back(parseField(line, pos));
        if (pos >= line.size()) break;
        ++pos;  // the comma
    }
    return fields;
}

std::optional<std::vector<std::string>> CsvReader::nextRecord() {
    std::string line;
    while (std::getline(in_, line)) {
        if (!trimmed(line).empty()) return splitCsvLine(line);
    }
    return std::nullopt;
}

std::optional<std::string> CsvReader::nextField() {
    // Skip line ends and blanks before the field; a field ends at a comma or a line end.
    int c;
    while ((c = in_.peek()) != EOF && (c == '\n' || c == '\r' || isBlank(static_cast<char>(c)))) in_.get();
    if (c == EOF) return std::nullopt;
    std::string rest;
    if (c == '"') {
        in_.get();
        std::string field;
        for (;;) {
            c = in_.get();
            if (c == EOF || c == '\n') throw CsvError{"unterminated quotation"};
            if (c != '"') {
                field += static_cast<char>(c);
            } else if (in_.peek() == '"') {
                field += '"';
                in_.get();
            } else {
                break;
            }
        }
        while ((c = in_.get()) != EOF && c != ',' && c != '\n') {
        }
        return field;
    }
    while ((c = in_.get()) != EOF && c != ',' && c != '\n') rest += static_cast<char>(c);
    return std::string(trimmed(rest));
}

std::string quotedField(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::optional<double> parseNumber(std::string_view text) {
    std::string s(trimmed(text));
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || errno == ERANGE || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<int> parseWholeNumber(std::string_view text, int minimum, int maximum) {
    std::optional<double> v = parseNumber(text);
    if (!v || *v < minimum || *v > maximum || *v != std::trunc(*v)) return std::nullopt;
    return static_cast<int>(*v);
}

}  // namespace orvel
