#pragma once
// The symbols of the chart wheel's labels. Every point and every sign has a character code of the
// glyph font (the point table's glyph codes; 144 + n for sign n). The wheel draws a code either as its
// astrological symbol, a Unicode character that DejaVu Sans has, or as letters: all letters while the
// option "CENTAUR GLYPHS instead of letters in wheel." is off, and letters for the codes without a
// symbol in that font while it is on. Code 63 stays the question mark in both forms: the objects that
// have no symbol.
#include <string>
#include <vector>

#include "astro/point_table.h"
#include "chart/sign_table.h"

namespace orvel {

// The font the symbols are drawn in; every symbol character the wheel uses is in it.
inline constexpr const char* wheelSymbolFont = "DejaVu Sans";

// The label symbol of a point: the symbol of its glyph code, or its letters.
std::string pointSymbol(int point, const PointTable& points, bool glyphs);
// The symbol of sign 1..12, or its two letters.
std::string signSymbol(int sign, const SignTable& signs, bool glyphs);
// The Earth, which the heliocentric wheel draws in the Sun's place.
std::string earthSymbol(bool glyphs);

// Every symbol character the glyph form can draw, for checking a font's coverage.
std::vector<char32_t> wheelSymbolCharacters();

}  // namespace orvel
