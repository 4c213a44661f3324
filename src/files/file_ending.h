#pragma once
// Which file type a name asks for, by its ending.

#include <algorithm>
#include <cctype>
#include <string_view>

// Whether path ends in ending (lower case, with its dot), in either case.
inline bool HasEnding(std::string_view path, std::string_view ending)
{
    if (path.size() < ending.size())
        return false;
    return std::equal(ending.begin(), ending.end(), path.end() - static_cast<std::ptrdiff_t>(ending.size()),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}
