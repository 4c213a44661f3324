#pragma once
// The tooltip of an edit too narrow for its text: the whole text, in lines short
// enough for a tooltip, above what the edit is for.

#include <cstddef>
#include <string>
#include <string_view>

// The longest line of the text in the tooltip, in characters.
inline constexpr std::size_t kHintLineLength = 60;

// text (UTF-8) broken after every kHintLineLength characters, a blank line, then
// about; about alone when text is empty. A byte that is no well-formed UTF-8
// counts as one character.
std::string TextHint(std::string_view text, std::string_view about);
