/*
 * Walks UTF-8 text one character at a time, copying it but replacing control characters, direction
 * marks and malformed bytes with visible escapes. Both public functions share this walk and differ
 * only in their limit.
 */
#include "text/printable_text.h"

#include "text/utf8.h"

#include <cstdio>

namespace {

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

bool TurnsDirection(char32_t c)
{
    return c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

std::string Escaped(char32_t c, bool malformedByte)
{
    switch (c) {
    case '\t':
        return "\\t";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case 0x1B:
        return "\\e";
    default:
        break;
    }
    char text[16];
    if (malformedByte || c < 0x80)
        std::snprintf(text, sizeof text, "\\x%02X", static_cast<unsigned>(c));
    else
        std::snprintf(text, sizeof text, "\\u%04X", static_cast<unsigned>(c));
    return text;
}

}  // namespace

std::string PrintableExcerpt(std::string_view text, std::size_t maxCharacters)
{
    std::string shown;
    std::size_t at = 0;
    for (std::size_t characters = 0; at < text.size(); ++characters) {
        // Reached only while text remains, so a text of exactly maxCharacters gets no dots.
        if (characters == maxCharacters)
            return shown + "...";
        const TUtf8Character decoded = DecodeUtf8Character(text, at);
        if (decoded.Length == 0)
            shown += Escaped(static_cast<unsigned char>(text[at]), true);
        else if (IsControl(decoded.Character) || TurnsDirection(decoded.Character))
            shown += Escaped(decoded.Character, false);
        else
            shown.append(text.substr(at, decoded.Length));
        // A malformed sequence advances by one byte, so the loop always moves on and decoding
        // resumes at the next byte.
        at += decoded.Length == 0 ? 1 : decoded.Length;
    }
    return shown;
}

// No text has more characters than bytes, so this limit never cuts it.
std::string PrintableText(std::string_view text) { return PrintableExcerpt(text, text.size() + 1); }
