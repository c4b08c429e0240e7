#pragma once
// Checked command-line values: a malformed or out-of-range argument becomes a usage error that names
// the argument and its allowed range.
#include <string>

namespace orvel {

struct ArgumentError {
    std::string message;  // "JD 1e300 is outside -1.5 .. 4643367.5 (1 January 4713 BC to 31 December 8000)"
};

// A number within minimum..maximum. Throws ArgumentError naming `name`.
double numberArgument(const std::string& name, const std::string& text, double minimum, double maximum,
                      const std::string& unit = {});
// A whole number within minimum..maximum. Throws ArgumentError.
int wholeNumberArgument(const std::string& name, const std::string& text, int minimum, int maximum,
                        const std::string& meaning = {});
// A Julian Day of the instants the program computes. Throws ArgumentError.
double julianDayArgument(const std::string& text);

}  // namespace orvel
