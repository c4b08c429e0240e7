#include "io/text.h"

namespace orvel {

namespace {

constexpr char32_t replacement = 0xFFFD;

// Decodes the sequence at text[pos]; advances pos; returns replacement for an invalid sequence.
char32_t decodeOne(std::string_view text, std::size_t& pos) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos++);
    if (lead < 0x80) return lead;
    int extra;
    char32_t value;
    char32_t minimum;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, value = lead & 0x07, minimum = 0x10000;
    } else {
        return replacement;
    }
    for (int k = 0; k < extra; ++k) {
        if (pos >= text.size() || (byte(pos) & 0xC0) != 0x80) return replacement;
        value = (value << 6) | (byte(pos++) & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return replacement;
    return value;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) out.push_back(decodeOne(text, pos));
    return out;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::size_t textLength(std::string_view text) {
    std::size_t n = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        decodeOne(text, pos);
        ++n;
    }
    return n;
}

std::string toLatin1(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) out += c < 0x100 ? static_cast<char>(c) : '?';
    return out;
}

std::string fromLatin1(std::string_view bytes) {
    std::u32string wide;
    for (char c : bytes) wide.push_back(static_cast<unsigned char>(c));
    return encodeUtf8(wide);
}

bool isValidUtf8(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t start = pos;
        if (decodeOne(text, pos) == replacement && text.substr(start, pos - start) != "\xEF\xBF\xBD") return false;
    }
    return true;
}

std::size_t occurrences(std::string_view text, char c) {
    std::size_t n = 0;
    for (std::size_t at = text.find(c); at != std::string_view::npos; at = text.find(c, at + 1)) ++n;
    return n;
}

std::string trimmed(std::string_view text, std::string_view blanks) {
    auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

std::string rightTrimmed(std::u32string_view line) {
    auto end = line.find_last_not_of(U' ');
    return end == std::u32string_view::npos ? std::string() : encodeUtf8(line.substr(0, end + 1));
}

std::string upperCased(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string lowerCased(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::vector<std::string> splitAt(std::string_view text, char separator) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

std::vector<std::string> wrapAtBlanks(std::string_view text, std::size_t firstWidth, std::size_t restWidth) {
    std::u32string rest = decodeUtf8(text);
    std::vector<std::string> lines;
    std::size_t width = firstWidth;
    while (rest.size() > width) {
        std::size_t cut = width;
        while (cut > 0 && rest[cut] != U' ') --cut;  // rest[cut] is the first character of the next line
        if (cut == 0) cut = width;
        lines.push_back(encodeUtf8(rest.substr(0, cut)));
        rest.erase(0, cut);
        width = restWidth;
    }
    lines.push_back(encodeUtf8(rest));
    return lines;
}

}  // namespace orvel
