/*
 * Reads the export options in two steps: AddExportOptions has the parser keep each value as raw
 * text, and MeshOptionsOf afterwards turns the texts into checked numbers. Keeping the text lets
 * an absent option (nullopt) take its default while a bad one is refused with the words typed.
 * MeshOptionsOf is of use only after parsing, and the TExportOptions object must live until then,
 * since the parser's callbacks write into it.
 */
#include "orvane-render/export_options.h"

#include "orvane-render/usage_error.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>

namespace {

void AddValue(CLI::App& app, const std::string& name, std::optional<std::string>& target)
{
    // The callback holds target by reference. TakeLast makes a repeated option legal: --scale 2
    // --scale 3 leaves "3".
    app.add_option_function<std::string>(
           name, [&target](const std::string& value) { target = value; }, "")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

// The whole text as a number, read in the C locale; nullopt when it is not one.
template <class Number>
std::optional<Number> NumberOf(std::string_view text)
{
    Number value{};
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end is checked too: "2.5mm"
    // parses as 2.5 but stops at "m" and is refused. A leading blank or "+" is refused as well.
    if (problem != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

double PositiveOption(const std::optional<std::string>& text, const char* name, double otherwise)
{
    if (!text)
        return otherwise;
    const std::optional<double> value = NumberOf<double>(*text);
    // from_chars accepts "inf" and "nan", so finiteness is tested apart from the sign.
    if (!value || !std::isfinite(*value) || !(*value > 0))
        throw TUsageError{std::string(name) + " takes a number above 0, not \"" + *text + "\""};
    return *value;
}

TMeshGrid GridOf(const std::string& text)
{
    if (const std::optional<TMeshGrid> grid = MeshGridOfText(text))
        return *grid;
    throw TUsageError{
        "--grid takes RxS, facets along r and along s, at least 1x1 and at most 4000000 "
        "facets, not \"" +
        text + "\""};
}

}  // namespace

void AddExportOptions(CLI::App& app, TExportOptions& options)
{
    AddValue(app, "--grid", options.Grid);
    AddValue(app, "--scale", options.Scale);
    AddValue(app, "--thickness", options.Thickness);
    AddValue(app, "--weld", options.Weld);
    // With the override disabled, --as-painted=false is an error instead of a way to switch the
    // flag off.
    app.add_flag("--as-painted", options.AsPainted)->disable_flag_override();
}

TMeshOptions MeshOptionsOf(const TExportOptions& given)
{
    TMeshOptions options;
    if (given.Grid)
        options.Grid = GridOf(*given.Grid);
    options.Scale = PositiveOption(given.Scale, "--scale", 1);
    // The default 0 stands for "no thickening", yet a typed 0 is refused, since PositiveOption
    // checks only given texts. The weld distance works alike.
    options.Thickness = PositiveOption(given.Thickness, "--thickness", 0);
    options.Weld = PositiveOption(given.Weld, "--weld", 0);
    options.AsPainted = given.AsPainted;
    // Tested after the grid is read, so a malformed --grid is reported before the conflict.
    if (options.AsPainted && options.Grid)
        throw TUsageError{"--as-painted takes the facets the picture paints: give it no --grid"};
    return options;
}
