#pragma once
// Texts are UTF-8 throughout the program. Report lines are laid out in characters (code points),
// so the channel works on decoded text; files written for other programs use Latin-1.
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

// Decodes UTF-8; an invalid byte becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

// Number of characters of a UTF-8 text.
std::size_t textLength(std::string_view text);

// Latin-1 bytes of a text; characters outside Latin-1 become "?".
std::string toLatin1(std::u32string_view text);

// UTF-8 of a Latin-1 (or plain ASCII) byte string.
std::string fromLatin1(std::string_view bytes);

// Whether the bytes are valid UTF-8.
bool isValidUtf8(std::string_view text);

// How often the byte `c` occurs in the text.
std::size_t occurrences(std::string_view text, char c);

// The text without the leading and trailing characters of `blanks`.
std::string trimmed(std::string_view text, std::string_view blanks = " ");
// The text without its trailing blanks (of a decoded line), encoded as UTF-8.
std::string rightTrimmed(std::u32string_view line);

// ASCII letters changed to upper or lower case; other bytes kept.
std::string upperCased(std::string text);
std::string lowerCased(std::string text);

// A text cut into lines of at most `firstWidth` characters for the first line and `restWidth` for
// the others: each cut falls before the last blank that the line can hold (the blank begins the next
// line), or at the width when the line holds no blank. Nothing is dropped; widths count characters.
std::vector<std::string> wrapAtBlanks(std::string_view text, std::size_t firstWidth, std::size_t restWidth);

// The parts of a text between the separators ("a|b" gives "a" and "b"; an empty text one empty part).
std::vector<std::string> splitAt(std::string_view text, char separator);

}  // namespace orvel
