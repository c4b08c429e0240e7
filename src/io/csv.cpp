#include "io/csv.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace orvel {

namespace {

// Room made at once for the fields of a line: the tables' longest records have 16.
constexpr std::size_t usualFieldCount = 16;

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
            // The text up to the next quote at once, then the quote: a doubled one or the closing one.
            const std::size_t quote = line.find('"', pos);
            if (quote == std::string_view::npos) throw CsvError{"unterminated quotation"};
            field.append(line.substr(pos, quote - pos));
            pos = quote + 1;
            if (pos < line.size() && line[pos] == '"') {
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
    fields.reserve(usualFieldCount);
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
    const std::string_view t = trimmed(text);
    if (t.empty()) return std::nullopt;
    // Plain decimal numbers, the tables' numbers, by std::from_chars, which rounds as strtod does;
    // signs, hexadecimal numbers, overflow and underflow, infinities and NaN go on to strtod.
    double fast = 0;
    const auto [stop, ec] = std::from_chars(t.data(), t.data() + t.size(), fast);
    if (ec == std::errc() && stop == t.data() + t.size() && (std::isnormal(fast) || fast == 0)) return fast;
    std::string s(t);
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
