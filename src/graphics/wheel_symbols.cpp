#include "graphics/wheel_symbols.h"

#include "io/text.h"

namespace orvel {

namespace {

constexpr int questionMark = 63;
constexpr int firstSignCode = 145;

struct CodeSymbol {
    int code;
    char32_t symbol;
};

// Glyph codes with an astrological symbol in DejaVu Sans.
constexpr CodeSymbol symbols[] = {
    {161, U'\u263D'},  // Moon
    {162, U'\u2609'},  // Sun
    {163, U'\u263F'},  // Mercury
    {164, U'\u2640'},  // Venus
    {165, U'\u2642'},  // Mars
    {166, U'\u2643'},  // Jupiter
    {167, U'\u2644'},  // Saturn
    {168, U'\u2645'},  // Uranus
    {169, U'\u2646'},  // Neptune
    {170, U'\u2647'},  // Pluto
    {171, U'\u26B7'},  // Chiron
    {157, U'\u26B3'},  // Ceres
    {158, U'\u26B4'},  // Pallas
    {159, U'\u26B5'},  // Juno
    {160, U'\u26B6'},  // Vesta
    {229, U'\u260A'},  // lunar node
    {230, U'\u26B8'},  // lunar apogee (Black Moon)
};
constexpr char32_t earth = U'\u2641';
constexpr char32_t aries = U'\u2648';

// Letters of the codes that are not a point's name: the planets, the asteroids and the angles.
struct CodeLetters {
    int code;
    const char* letters;
};
constexpr CodeLetters letterForms[] = {
    {161, "Mo"}, {162, "Su"}, {163, "Me"}, {164, "Ve"}, {165, "Ma"}, {166, "Ju"}, {167, "Sa"},
    {168, "Ur"}, {169, "Ne"}, {170, "Pl"}, {157, "Ce"}, {158, "Pa"}, {159, "Jn"}, {160, "Vs"},
    {229, "No"}, {230, "Ap"}, {231, "AC"}, {86, "Vx"}, {232, "MC"},
};

std::string symbolOf(int code) {
    for (const CodeSymbol& s : symbols)
        if (s.code == code) return encodeUtf8(std::u32string(1, s.symbol));
    return {};
}

// The letters of a point: those of its code, else the first three letters of its name.
std::string lettersOf(const PointInfo& info) {
    for (const CodeLetters& l : letterForms)
        if (l.code == info.glyph) return l.letters;
    return trimmed(info.name).substr(0, 3);
}

}  // namespace

std::string pointSymbol(int point, const PointTable& points, bool glyphs) {
    if (point < 1 || point >= static_cast<int>(points.size())) return "?";
    const PointInfo& info = points[static_cast<std::size_t>(point)];
    if (info.glyph == questionMark) return "?";
    if (glyphs)
        if (std::string symbol = symbolOf(info.glyph); !symbol.empty()) return symbol;
    return lettersOf(info);
}

std::string signSymbol(int sign, const SignTable& signs, bool glyphs) {
    const SignRow& row = signs[static_cast<std::size_t>(sign)];
    if (glyphs) return encodeUtf8(std::u32string(1, aries + static_cast<char32_t>(row.glyph - firstSignCode)));
    return row.twoLetter;
}

std::string earthSymbol(bool glyphs) { return glyphs ? encodeUtf8(std::u32string(1, earth)) : "Ea"; }

std::vector<char32_t> wheelSymbolCharacters() {
    std::vector<char32_t> characters;
    for (const CodeSymbol& s : symbols) characters.push_back(s.symbol);
    characters.push_back(earth);
    for (int sign = 0; sign < 12; ++sign) characters.push_back(aries + static_cast<char32_t>(sign));
    return characters;
}

}  // namespace orvel
