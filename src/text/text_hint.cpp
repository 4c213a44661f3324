/*
 * Breaks text into lines counted in decoded characters, so no UTF-8 sequence is split, and appends
 * the about text.
 */
#include "text/text_hint.h"

#include "text/utf8.h"

#include <algorithm>

std::string TextHint(std::string_view text, std::string_view about)
{
    if (text.empty())
        return std::string(about);
    std::string hint;
    std::size_t onLine = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = std::max<std::size_t>(DecodeUtf8Character(text, at).Length, 1);
        // Breaking before the next character leaves no empty line after exactly 60.
        if (onLine == kHintLineLength) {
            hint += '\n';
            onLine = 0;
        }
        hint.append(text.substr(at, length));
        ++onLine;
        at += length;
    }
    return hint + "\n\n" + std::string(about);
}
