#pragma once
// Text from a stranger (a surface file, a file's name) as a message shows it: a
// terminal that prints the message takes none of it as a command.

#include <cstddef>
#include <string>
#include <string_view>

// text with every control character (U+0000 to U+001F, U+007F to U+009F), every
// character that turns the direction of the text (U+200E, U+200F, U+202A to U+202E,
// U+2066 to U+2069) and every byte that is no UTF-8 shown escaped: \t, \n, \r, \e,
// \xHH for other bytes below 0x80 and malformed bytes, \uHHHH for the others.
std::string PrintableText(std::string_view text);

// The longest a quoted text in a message gets, in characters.
inline constexpr std::size_t kQuotedTextMaxCharacters = 40;

// PrintableText of text's first maxCharacters characters, "..." after it when
// text is longer.
std::string PrintableExcerpt(std::string_view text, std::size_t maxCharacters = kQuotedTextMaxCharacters);
