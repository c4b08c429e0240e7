// The digit readers of the date, time, longitude and latitude dialogs on any typed text: every value
// stays within what the digits of its layout can spell.
#include <cmath>

#include "app/entry.h"
#include "io/text.h"
#include "support/fuzz_support.h"

using namespace orvel;
using orvel::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::textOf(data, size);

    const DateFields date = readDate(text);
    require(date.day >= 0 && date.day <= 99 && date.month >= 0 && date.month <= 99 && date.year >= 0 &&
                date.year <= 9999,
            "a date field outside its digits");

    const double hours = readHours(text);
    require(hours >= 0 && hours <= 99 + 99 / 60.0 + 99 / 3600.0, "hours outside hh mm ss");

    const double longitude = readLongitude(text);
    require(std::fabs(longitude) <= 999 + 99 / 60.0 + 99 / 3600.0, "longitude outside ddd mm ss");

    const double latitude = readLatitude(text);
    require(std::fabs(latitude) <= 99 + 99 / 60.0 + 99 / 3600.0, "latitude outside dd mm ss");

    const std::u32string wide = withoutCarriageReturns(decodeUtf8(text));
    for (std::size_t position = 0; position <= wide.size() + 1; ++position) {
        const int digit = digitAt(wide, position);
        require(digit >= 0 && digit <= 9, "a digit outside 0..9");
    }
    return 0;
}
