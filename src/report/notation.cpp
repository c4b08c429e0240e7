#include "report/notation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "report/channel.h"
#include "astro/calendar.h"
#include "astro/frames.h"
#include "io/text.h"

namespace orvel {

namespace {

double signOf(double x) { return x < 0 ? -1.0 : (x > 0 ? 1.0 : 0.0); }

double roundTo(double x, int decimals) {
    double f = std::pow(10.0, decimals);
    return std::round(x * f) / f;
}

// Characters from..to (1-based, inclusive) of an ASCII text.
std::string chars(const std::string& t, std::size_t from, std::size_t to) {
    if (from > t.size()) return {};
    return t.substr(from - 1, to - from + 1);
}

std::string lastChars(const std::string& t, std::size_t n) { return t.size() <= n ? t : t.substr(t.size() - n); }

std::string printed(const Notation& nt, int column, std::string text) {
    if (column != 0 && nt.report) printAt(*nt.report, column, text);
    return text;
}

const SignRow& signRow(const Notation& nt, int sign) { return (*nt.signs)[static_cast<std::size_t>(sign)]; }

// The sign 1..12 of a longitude 0 <= lambda < 360; a longitude that is not a number (a position that
// could not be computed) is shown in the first sign, its digits showing "nan".
int signOfLongitude(double lambda) { return std::isfinite(lambda) ? std::clamp(static_cast<int>(lambda / 30.0) + 1, 1, 12) : 1; }

// Whole degrees, minutes and seconds of |x|, seconds rounded to `secondDecimals`, with the carries.
struct Sexagesimal {
    double degrees, minutes, seconds;
};

Sexagesimal sexagesimal(double x, int secondDecimals) {
    double a = std::fabs(x);
    double d = std::trunc(a);
    double mm = (a - d) * 60.0;
    double m = std::trunc(mm);
    double s = roundTo((mm - m) * 60.0, secondDecimals);
    if (s >= 60.0) {
        s = 0;
        m += 1;
    }
    if (m >= 60.0) {
        m = 0;
        d += 1;
    }
    return {d, m, s};
}

}  // namespace

std::string fixedText(double x, int width, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%*.*f", width, decimals, x);
    std::string t = buffer;
    // A value that rounds to zero is shown without a sign.
    if (auto minus = t.find('-'); minus != std::string::npos && t.find_first_of("123456789") == std::string::npos)
        t[minus] = ' ';
    return t;
}

std::string intText(long n, int width) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%*ld", width, n);
    return buffer;
}

std::string numberText(double x, int integerDigits, int decimals) {
    return fixedText(x, integerDigits + decimals + 1, decimals);
}

double toDegMin(double x, int n) {
    double a = std::fabs(x);
    double d = std::trunc(a);
    double m = roundTo((a - d) * 60.0, n);
    if (m >= 60.0) {
        m = 0;
        d += 1;
    }
    return signOf(x) * (std::fmod(d, 360.0) + m / 100.0);
}

std::string angleText(const Notation& nt, double x, int range, int style, int column) {
    Sexagesimal v = sexagesimal(x, 0);
    double value = v.degrees + v.minutes / 100.0 + v.seconds / 10000.0;
    std::string t = fixedText(signOf(x) * value, 8, 4);
    std::string text;
    if (style == 0) {
        text = chars(t, 1, 3) + ":" + chars(t, 5, 6) + ":" + lastChars(t, 2);
        if (range == 24) text = lastChars(text, 8);
    } else if (range == 24) {
        text = chars(t, 2, 3) + "h" + chars(t, 5, 6) + "m" + lastChars(t, 2) + "s";
        if (style == -1 && !text.empty() && text[0] == ' ') text.erase(0, 1);
    } else {
        std::string degrees = chars(t, 1, 3);
        std::string minutes = chars(t, 5, 6);
        if (x <= -100) {
            // Three digits and the minus sign do not fit: the degrees are written from |x|.
            std::string whole = fixedText(value, 9, 4);
            std::size_t first = whole.find_first_not_of(' ');
            degrees = "-" + whole.substr(first, whole.find('.') - first);
            minutes = chars(whole, 6, 7);
        }
        text = degrees + nt.degreeSign + minutes + "'" + lastChars(t, 2) + "\"";
    }
    return printed(nt, column, text);
}

std::string angleTextTenths(const Notation& nt, double x, int range, int column) {
    Sexagesimal v = sexagesimal(x, 1);
    double degrees = std::fmod(v.degrees, static_cast<double>(range));
    std::string t = fixedText(signOf(x) * (degrees + v.minutes / 100.0 + v.seconds / 10000.0), 9, 5);
    std::string text;
    if (range == 24)
        text = chars(t, 2, 3) + "h" + chars(t, 5, 6) + "m" + chars(t, 7, 8) + "s" + chars(t, 9, 9);
    else
        text = chars(t, 1, 3) + nt.degreeSign + chars(t, 5, 6) + "'" + chars(t, 7, 8) + "\"" + chars(t, 9, 9);
    return printed(nt, column, text);
}

std::string degMinText(const Notation& nt, double x, int range, int n, int column) {
    double y = toDegMin(x, n);
    std::string t;
    if (n > 0) {
        t = fixedText(y, 8, 3);
        t += t.back();
        if (t.size() >= 8) t[7] = range == 24 ? '.' : '\'';
    } else {
        t = fixedText(y, 7, 2);
    }
    std::string mark = range == 24 ? "h" : nt.degreeSign;
    std::size_t point = t.size() >= 5 ? 4 : t.find('.');
    std::string text = t.substr(0, point) + mark + t.substr(point + 1);
    if (n == 0) text += range == 24 ? "m" : "'";
    return printed(nt, column, text);
}

ZodiacText zodiacText(const Notation& nt, double longitude, int n, int column) {
    double lambda = normalize(longitude + nt.zodiacOffset);
    if (lambda >= 360.0) lambda -= 360.0;
    int sign = signOfLongitude(lambda);
    double y = toDegMin(lambda - 30.0 * (sign - 1), n);
    if (y >= 30.0) {
        y = 0;
        sign += 1;
    }
    if (sign > 12) sign -= 12;
    const SignRow& row = signRow(nt, sign);
    ZodiacText z;
    z.sign = sign;
    std::string t;
    if (n > 0) {
        t = fixedText(y, 6, 3);
        t += t.back();
        t[5] = '.';
        z.compact = chars(t, 1, 2) + row.twoLetter + chars(t, 4, 5) + lastChars(t, 2);
    } else {
        t = fixedText(y, 5, 2);
        z.compact = chars(t, 1, 2) + glyphText(row.glyph) + lastChars(t, 2);
    }
    t[2] = ',';
    z.longForm = t + " " + row.abbreviation;
    printed(nt, column, z.longForm);
    return z;
}

std::string zodiacSecondsText(const Notation& nt, double longitude, int column) {
    double lambda = normalize(longitude + 0.0001 + nt.zodiacOffset);
    if (lambda >= 360.0) lambda -= 360.0;
    int sign = signOfLongitude(lambda);
    Notation plain = nt;
    plain.report = nullptr;
    std::string text = angleText(plain, lambda - 30.0 * (sign - 1), 360, 1) + " " + signRow(nt, sign).abbreviation;
    return printed(nt, column, text);
}

std::string zodiacCompact(const Notation& nt, const std::string& text, int sign, int column) {
    return printed(nt, column, chars(text, 1, 2) + signRow(nt, sign).twoLetter + lastChars(text, 2));
}

std::string latitudeShort(double latitude) {
    double y = toDegMin(latitude, 0);
    std::string t = fixedText(std::fabs(y), 5, 2);
    t[2] = latitude < 0 ? 's' : 'n';
    return t;
}

std::string longitudeShort(double longitude) {
    double y = toDegMin(longitude, 0);
    std::string t = fixedText(std::fabs(y), 6, 2);
    t[3] = longitude < 0 ? 'e' : 'w';
    return t;
}

std::string dateShortText(const Notation& nt, double dayNumber, int column, int day, int month, int year) {
    double hours = 0;
    if (dayNumber != 0) {
        CivilDate date = dayNumberToDate(dayNumber, nt.gregorianReform);
        day = date.day, month = date.month, year = date.year, hours = date.hours;
    }
    std::string monthName = (month >= 1 && month <= 12) ? signRow(nt, month).monthName.substr(0, 3) : "???";
    std::string text = intText(day, 2) + " " + monthName + " " + intText(year, 4);
    if (column < 0) {
        int tenth = std::min(9, static_cast<int>(std::lround(hours / 24.0 * 10.0)));
        text = text.substr(0, 2) + "." + std::to_string(tenth) + lastChars(text, 9);
        if (nt.report) printAt(*nt.report, 0, text);
        return text;
    }
    return printed(nt, column, text);
}

std::string glyphText(int code) {
    // Zodiac signs (codes 145..156) are shown by their Unicode symbols; other glyph codes by the
    // character of the same code.
    if (code >= 145 && code <= 156) return encodeUtf8(std::u32string(1, static_cast<char32_t>(0x2648 + code - 145)));
    return encodeUtf8(std::u32string(1, static_cast<char32_t>(code)));
}

}  // namespace orvel
