#include "text/utf8.h"

namespace {

// The number of bytes a sequence has by its first byte (0: not a first byte).
std::size_t SequenceLength(unsigned char first)
{
    if (first < 0x80)
        return 1;
    if (first >= 0xC2 && first <= 0xDF)
        return 2;
    if (first >= 0xE0 && first <= 0xEF)
        return 3;
    if (first >= 0xF0 && first <= 0xF4)
        return 4;
    return 0;
}

}  // namespace

TUtf8Character DecodeUtf8Character(std::string_view text, std::size_t at)
{
    const auto first = static_cast<unsigned char>(text[at]);
    const std::size_t length = SequenceLength(first);
    if (length == 1)
        return {first, 1};
    bool wellFormed = length > 0 && at + length <= text.size();
    char32_t character = length == 2 ? first & 0x1F : length == 3 ? first & 0x0F : first & 0x07;
    for (std::size_t k = 1; wellFormed && k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        wellFormed = (next & 0xC0) == 0x80;
        character = (character << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values beyond U+10FFFF are malformed too.
    if (wellFormed) {
        const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        wellFormed = character >= smallest && character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
    }
    if (!wellFormed)
        return {};
    return {character, length};
}
