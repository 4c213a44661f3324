#pragma once
// One character of UTF-8 text at a time, well-formed or not.

#include <cstddef>
#include <string_view>

// The character that begins at text[at] and the bytes it takes.
struct TUtf8Character {
    char32_t Character = 0;
    std::size_t Length = 0;  // 0: the bytes at text[at] are no well-formed UTF-8
};

// Decodes the character at text[at] (at < text.size()). A sequence cut short, an
// overlong form, a surrogate or a value beyond U+10FFFF is malformed (Length 0).
TUtf8Character DecodeUtf8Character(std::string_view text, std::size_t at);
