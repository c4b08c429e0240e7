#pragma once
// The compact notations of the ephemeris tables.
#include <string>

#include "report/notation.h"

namespace orvel {

// The compact seconds form: zodiacSecondsText with the sign moved between the degrees and the
// minutes as its two-letter form: degrees (3 characters), sign (2), minutes, seconds (" 5Ar30'00\"").
std::string zodiacSecondsCompact(const Notation& nt, double longitude);

// The compact zodiac form with the two-letter sign: degrees, sign, minutes (" 5Ar30").
std::string zodiacTwoLetter(const Notation& nt, double longitude);

}  // namespace orvel
