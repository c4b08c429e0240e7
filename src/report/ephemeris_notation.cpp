#include "report/ephemeris_notation.h"

#include "astro/frames.h"
#include "io/text.h"

namespace orvel {

namespace {

constexpr std::size_t degreeCharacters = 3, minuteAndSecondCharacters = 6;
constexpr std::size_t degreeMinuteWidth = 5;  // "dd,mm" of the long form
constexpr double secondsBias = 0.0001;        // degrees, as zodiacSecondsText adds

}  // namespace

std::string zodiacSecondsCompact(const Notation& nt, double longitude) {
    Notation plain = nt;
    plain.report = nullptr;
    const std::u32string text = decodeUtf8(zodiacSecondsText(plain, longitude));
    // The sign as zodiacSecondsText takes it, from the longitude with its bias.
    double lambda = normalize(longitude + secondsBias + nt.zodiacOffset);
    if (lambda >= 360) lambda -= 360;
    const int sign = static_cast<int>(lambda / 30) + 1;
    // Characters 1-3 the degrees, 4 the degree sign, 5-10 minutes and seconds.
    return encodeUtf8(text.substr(0, degreeCharacters)) + (*nt.signs)[static_cast<std::size_t>(sign)].twoLetter +
           encodeUtf8(text.substr(degreeCharacters + 1, minuteAndSecondCharacters));
}

std::string zodiacTwoLetter(const Notation& nt, double longitude) {
    Notation plain = nt;
    plain.report = nullptr;
    const ZodiacText z = zodiacText(plain, longitude, 0);
    return zodiacCompact(plain, z.longForm.substr(0, degreeMinuteWidth), z.sign);
}

}  // namespace orvel
