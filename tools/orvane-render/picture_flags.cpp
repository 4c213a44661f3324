/*
 * Registers the picture flags with the command-line parser, checks what was given and lays it over
 * a file's options. AddPictureFlags must run before parsing, ReadPictureFlags after it, since the
 * latter needs the parser's record of the order of options. That order decides which flags outlive
 * a style. PictureOver then starts from the style, or from the file without one, and applies the
 * surviving flags.
 */
#include "orvane-render/picture_flags.h"

#include "orvane-render/usage_error.h"
#include "text/printable_text.h"

#include <CLI/CLI.hpp>

#include <algorithm>

namespace {

// A flag that takes a value and the key it sets.
struct TValueFlag {
    const char* Flag;
    const char* Key;
    std::optional<std::string> TPictureFlagValues::*Value;
};
constexpr TValueFlag kValueFlags[] = {
    {"--edges", "edges", &TPictureFlagValues::Edges},
    {"--colour", "colour-by", &TPictureFlagValues::Colour},
    {"--colour-map", "colour-map", &TPictureFlagValues::ColourMap},
    {"--colours", "colours", &TPictureFlagValues::Colours},
    {"--axes", "axes", &TPictureFlagValues::Axes},
    {"--size", "size", &TPictureFlagValues::Size},
    {"--smooth", "smooth", &TPictureFlagValues::Smooth},
};
constexpr char kStyleFlag[] = "--style";
constexpr char kTwoSidedFlag[] = "--two-sided";
constexpr char kGridFlag[] = "--grid";

// Where in the command line the option named flag was given last; -1 when it was not.
long LastGiven(const CLI::App& app, const std::string& flag)
{
    const CLI::Option* option = app.get_option_no_throw(flag);
    const std::vector<CLI::Option*>& order = app.parse_order();
    const auto last = std::find(order.rbegin(), order.rend(), option);
    // Counts back from the reverse iterator to a forward index: in an order of five whose last
    // match is at index 3, rend() - last is 4, so the result is 3.
    return last == order.rend() ? -1 : static_cast<long>(order.rend() - last) - 1;
}

// Checks value as key reads it; throws TUsageError naming flag.
void Check(const std::string& flag, const std::string& key, const std::string& value)
{
    // Scratch options: the value is read into them only to learn whether it is accepted, and they
    // are then dropped.
    TPictureOptions options;
    const std::string problem = ReadPictureOption(key, value, options);
    if (key == "size" && (!problem.empty() || options.WindowSize))  // the tool has no window to take the size of
        throw TUsageError{flag + " takes a whole number of pixels from " + std::to_string(kSmallestPictureSize) +
                          " to " + std::to_string(kLargestPictureSize) + ", not \"" + PrintableExcerpt(value) + "\""};
    if (!problem.empty())
        throw TUsageError{flag + " " + problem};
}

}  // namespace

void AddPictureFlags(CLI::App& app, TPictureFlagValues& values)
{
    for (const TValueFlag& flag : kValueFlags) {
        // Refers to the member of values, not to the loop's variable, so the callback can still
        // store through it at parse time; values must therefore outlive the parsing.
        std::optional<std::string>& target = values.*flag.Value;
        app.add_option_function<std::string>(
               flag.Flag, [&target](const std::string& value) { target = value; }, "")
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    }
    app.add_option_function<std::string>(
           kStyleFlag, [&values](const std::string& value) { values.Style = value; }, "")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // With the override disabled, --two-sided=false is refused, so TwoSided can only mean that the
    // bare flag was given.
    app.add_flag(kTwoSidedFlag, values.TwoSided)->disable_flag_override();
}

TPictureFlags ReadPictureFlags(const CLI::App& app, const TPictureFlagValues& values,
                               const std::optional<std::string>& grid)
{
    TPictureFlags flags;
    // Without a style this stays -1, below the position of every flag given, so all of them are
    // kept.
    long styleAt = -1;
    if (values.Style) {
        flags.Style = PictureStyleOfName(*values.Style);
        if (!flags.Style)
            throw TUsageError{std::string(kStyleFlag) + " " + PictureStyleProblem(*values.Style)};
        styleAt = LastGiven(app, kStyleFlag);
    }
    // Each value is checked, given before the style or after it.
    const auto take = [&](const std::string& flag, const std::string& key, const std::string& value) {
        Check(flag, key, value);
        // In "--axes A --style B --edges C" the positions are 0, 1 and 2: axes is checked but
        // dropped, edges is kept. A flag given on both sides of the style counts by its last
        // position, which is also where its value comes from.
        if (LastGiven(app, flag) > styleAt)
            flags.After.emplace_back(key, value);
    };
    for (const TValueFlag& flag : kValueFlags)
        if (const std::optional<std::string>& value = values.*flag.Value)
            take(flag.Flag, flag.Key, *value);
    if (values.TwoSided)
        take(kTwoSidedFlag, "two-sided", "on");
    if (grid)
        take(kGridFlag, "grid", *grid);
    return flags;
}

TPictureOptions PictureOver(const TPictureOptions& file, const TPictureFlags& flags)
{
    // A style replaces the file's options as a whole; none of them shows through.
    TPictureOptions options = flags.Style ? PictureOfStyle(*flags.Style, false) : file;
    for (const auto& [key, value] : flags.After)
        ReadPictureOption(key, value, options);  // checked when the flags were read
    return options;
}
