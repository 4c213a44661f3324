#include "panel/edit_text.h"

#include <cstdint>
#include <vector>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The number of bytes a sequence has by its first byte (0: not a first byte).
int SequenceLength(unsigned char first)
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

// The characters of typed; a malformed sequence gives U+FFFD and decoding goes on
// after its first byte.
std::vector<char32_t> DecodeUtf8(std::string_view typed)
{
    std::vector<char32_t> characters;
    characters.reserve(typed.size());
    std::size_t i = 0;
    while (i < typed.size()) {
        const auto first = static_cast<unsigned char>(typed[i]);
        const int length = SequenceLength(first);
        if (length == 1) {
            characters.push_back(first);
            ++i;
            continue;
        }
        bool wellFormed = length > 0 && i + static_cast<std::size_t>(length) <= typed.size();
        char32_t character = length == 2 ? first & 0x1F : length == 3 ? first & 0x0F : first & 0x07;
        for (int k = 1; wellFormed && k < length; ++k) {
            const auto next = static_cast<unsigned char>(typed[i + static_cast<std::size_t>(k)]);
            wellFormed = (next & 0xC0) == 0x80;
            character = (character << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values beyond U+10FFFF are malformed too.
        if (wellFormed) {
            const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
            wellFormed = character >= smallest && character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
        }
        if (!wellFormed) {
            characters.push_back(kReplacement);
            ++i;
            continue;
        }
        characters.push_back(character);
        i += static_cast<std::size_t>(length);
    }
    return characters;
}

std::size_t Utf16Units(char32_t character) { return character > 0xFFFF ? 2 : 1; }

std::string Latin1Of(const std::vector<char32_t>& characters)
{
    std::string latin1;
    latin1.reserve(characters.size());
    for (char32_t character : characters) {
        if (character <= 0xFF)
            latin1 += static_cast<char>(character);
        else
            latin1.append(Utf16Units(character), '?');
    }
    return latin1;
}

// The characters an edit keeps of typed. A character beyond U+FFFF that would
// straddle the limit is cut to its first unit, which reads as one '?' later.
std::vector<char32_t> HeldCharacters(std::string_view typed, bool& cutInHalf)
{
    std::vector<char32_t> characters = DecodeUtf8(typed);
    std::size_t units = 0;
    cutInHalf = false;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        units += Utf16Units(characters[i]);
        if (units > kEditMaxLength) {
            cutInHalf = units == kEditMaxLength + 1 && Utf16Units(characters[i]) == 2;
            characters.resize(i);
            break;
        }
    }
    return characters;
}

void AppendUtf8(std::string& text, char32_t character)
{
    if (character < 0x80) {
        text += static_cast<char>(character);
    } else if (character < 0x800) {
        text += static_cast<char>(0xC0 | (character >> 6));
        text += static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        text += static_cast<char>(0xE0 | (character >> 12));
        text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (character >> 18));
        text += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (character & 0x3F));
    }
}

}  // namespace

std::string EditHeldText(std::string_view typed)
{
    bool cutInHalf = false;
    std::string held;
    for (char32_t character : HeldCharacters(typed, cutInHalf))
        AppendUtf8(held, character);
    if (cutInHalf)
        AppendUtf8(held, kReplacement);  // a lone surrogate has no UTF-8 form
    return held;
}

std::string Utf8ToLatin1(std::string_view text) { return Latin1Of(DecodeUtf8(text)); }

std::string EditLatin1Text(std::string_view typed)
{
    bool cutInHalf = false;
    std::string latin1 = Latin1Of(HeldCharacters(typed, cutInHalf));
    if (cutInHalf)
        latin1 += '?';
    return latin1;
}
