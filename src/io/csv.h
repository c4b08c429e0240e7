#pragma once
// Comma-separated field input: the reader of the configuration file, the chart databases and the
// text tables under data/. A field runs to the next comma or line end; leading blanks are skipped;
// a field may be enclosed in double quotes (then it may hold commas, and "" stands for one quote).
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

// Reads fields one at a time, across line ends (the configuration file's way).
class CsvReader {
public:
    explicit CsvReader(std::istream& in) : in_(in) {}

    // The next field, or nothing at the end of the input. Throws CsvError on a broken quotation.
    std::optional<std::string> nextField();

    // The fields of the next non-empty line, or nothing at the end of the input.
    // Throws CsvError on a broken quotation.
    std::optional<std::vector<std::string>> nextRecord();

private:
    std::istream& in_;
};

struct CsvError {
    std::string what;
};

// Splits one line into fields. Throws CsvError on a broken quotation.
std::vector<std::string> splitCsvLine(std::string_view line);

// The field as written by the database writer: enclosed in quotes, inner quotes doubled.
std::string quotedField(std::string_view text);

// Decimal conversion as the readers use it: leading and trailing blanks allowed, nothing else.
std::optional<double> parseNumber(std::string_view text);

// A whole number within `minimum`..`maximum` ("3", " 12 ", "2.0"); nothing for anything else,
// however large.
std::optional<int> parseWholeNumber(std::string_view text, int minimum, int maximum);

}  // namespace orvel
