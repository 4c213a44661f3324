/*
 * Takes the endings out of dialog filter lines and words the warning for a name that has none of
 * them. Filter endings and name endings both pass through LowerCase, so they can be compared
 * directly.
 */
#include "files/file_filters.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

std::string LowerCase(std::string text)
{
    // The lambda takes unsigned char because tolower is undefined for negative values other than
    // EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The patterns between the last parentheses of a filter line, split at blanks.
std::vector<std::string> PatternsOf(const std::string& filter)
{
    // Searching from the back lets the description hold parentheses too: "Picture (small) (*.png)"
    // gives "*.png".
    const std::size_t open = filter.rfind('(');
    const std::size_t close = filter.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open)
        return {};
    std::vector<std::string> patterns;
    std::string pattern;
    // The closing parenthesis is visited as well, to end the last pattern; blanks in a row add no
    // empty ones.
    for (std::size_t i = open + 1; i <= close; ++i) {
        if (i == close || filter[i] == ' ') {
            if (!pattern.empty())
                patterns.push_back(pattern);
            pattern.clear();
        } else {
            pattern += filter[i];
        }
    }
    return patterns;
}

}  // namespace

std::vector<std::string> FilterEndings(const std::vector<std::string>& filters)
{
    std::vector<std::string> endings;
    for (const std::string& filter : filters) {
        for (const std::string& pattern : PatternsOf(filter)) {
            // "*." is too short, and the search from position 1 finds the second star of "*.*".
            if (pattern.size() < 3 || pattern.compare(0, 2, "*.") != 0 || pattern.find('*', 1) != std::string::npos)
                continue;
            // Drops the star and keeps the dot: "*.PNG" becomes ".png".
            const std::string ending = LowerCase(pattern.substr(1));
            if (std::find(endings.begin(), endings.end(), ending) == endings.end())
                endings.push_back(ending);
        }
    }
    return endings;
}

std::string NameEnding(const std::string& path)
{
    return LowerCase(std::filesystem::path(path).filename().extension().string());
}

std::string UnofferedEndingText(const std::string& path, const std::vector<std::string>& filters)
{
    const std::vector<std::string> endings = FilterEndings(filters);
    std::string list;
    for (std::size_t i = 0; i < endings.size(); ++i) {
        // The last ending is joined by "or": three give ".png, .jpg or .jpeg", two give ".png or
        // .jpg".
        if (i > 0)
            list += i + 1 == endings.size() ? " or " : ", ";
        list += endings[i];
    }
    return "Nothing was written: " + std::filesystem::path(path).filename().string() +
           " ends in a type this command does not write. Name the file with one of the endings " + list + ".";
}
