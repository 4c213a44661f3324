#pragma once
// What a single-line edit of the panel makes of a typed text. The program's
// numbers and formulas read 8-bit Latin-1; the user types Unicode.

#include <string>
#include <string_view>

// The longest text an edit holds, in UTF-16 units; typing or setting more keeps
// the first ones.
inline constexpr std::size_t kEditMaxLength = 32767;

// typed (UTF-8) as an edit holds it, in UTF-8: at most kEditMaxLength UTF-16
// units, each malformed UTF-8 sequence replaced by U+FFFD.
std::string EditHeldText(std::string_view typed);

// text (UTF-8) in 8-bit Latin-1, whatever its length: every UTF-16 unit above
// U+00FF becomes '?', as does each malformed UTF-8 sequence.
std::string Utf8ToLatin1(std::string_view text);

// typed (UTF-8) as the edit holds it, in 8-bit Latin-1: every UTF-16 unit above
// U+00FF (a character beyond Latin-1; two for one beyond U+FFFF) becomes '?'.
std::string EditLatin1Text(std::string_view typed);
