#pragma once
// The number of frames an animation is asked for, as typed.

#include <charconv>
#include <optional>
#include <string_view>

// The whole decimal number text is, from least to most, nothing else around it;
// nullopt otherwise.
inline std::optional<int> FrameCountOfText(std::string_view text, int least, int most)
{
    int frames = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), frames);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || frames < least || frames > most)
        return std::nullopt;
    return frames;
}
