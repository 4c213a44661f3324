/*
 * Turns typed UTF-8 into what an edit field keeps, as UTF-8 or as Latin-1. Text is first decoded
 * to code points, then cut at kEditMaxLength counted in UTF-16 units, then encoded again;
 * Utf8ToLatin1 skips the cut. A character split by the limit is dropped from the list and reported
 * through cutInHalf, so callers of HeldCharacters must add its one-unit substitute themselves.
 */
#include "panel/edit_text.h"

#include "text/utf8.h"

#include <cstdint>
#include <vector>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The characters of typed; a malformed sequence gives U+FFFD and decoding goes on
// after its first byte.
std::vector<char32_t> DecodeUtf8(std::string_view typed)
{
    std::vector<char32_t> characters;
    // Enough for any input, since each pass consumes at least one byte.
    characters.reserve(typed.size());
    std::size_t i = 0;
    while (i < typed.size()) {
        const TUtf8Character decoded = DecodeUtf8Character(typed, i);
        characters.push_back(decoded.Length == 0 ? kReplacement : decoded.Character);
        // Length 0 marks a malformed sequence; stepping one byte then keeps the loop moving.
        i += decoded.Length == 0 ? 1 : decoded.Length;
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
            // True only if one unit was still free: a pair starting at kEditMaxLength - 1 ends one
            // past the limit. With the field already full, nothing of the character is kept.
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
        // U+20AC becomes E2 82 AC.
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
    // U+FFFD is one unit, filling the field exactly, and Utf8ToLatin1 later turns it into the same
    // single '?' that EditLatin1Text appends.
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
