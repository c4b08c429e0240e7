#include "cli/arguments.h"

#include <cstdio>
#include <optional>

#include "astro/calendar.h"
#include "io/csv.h"

namespace orvel {

namespace {

std::string numberText(double x) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.10g", x);
    return buffer;
}

std::string outside(const std::string& name, const std::string& text, const std::string& range,
                    const std::string& unit) {
    return name + " " + text + " is outside " + range + (unit.empty() ? "" : " (" + unit + ")");
}

}  // namespace

double numberArgument(const std::string& name, const std::string& text, double minimum, double maximum,
                      const std::string& unit) {
    std::optional<double> v = parseNumber(text);
    if (!v) throw ArgumentError{name + " \"" + text + "\" is not a number"};
    if (*v < minimum || *v > maximum)
        throw ArgumentError{outside(name, text, numberText(minimum) + " .. " + numberText(maximum), unit)};
    return *v;
}

int wholeNumberArgument(const std::string& name, const std::string& text, int minimum, int maximum,
                        const std::string& meaning) {
    std::optional<int> v = parseWholeNumber(text, minimum, maximum);
    if (!v)
        throw ArgumentError{name + " " + text + " is not " + (meaning.empty() ? "a whole number" : meaning) + " " +
                            std::to_string(minimum) + " .. " + std::to_string(maximum)};
    return *v;
}

double julianDayArgument(const std::string& text) {
    return numberArgument("JD", text, earliestInstant + julianDayOffset, latestInstant + julianDayOffset,
                          "1 January 4713 BC to 31 December 8000");
}

}  // namespace orvel
