#include "orvane-render/command_line.h"

#include "export/morph_frames.h"
#include "export/turntable_frames.h"
#include "numbers/text_to_real.h"
#include "panel/edit_text.h"
#include "text/printable_text.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

// The value of a text option: the last one given wins.
CLI::Option* AddText(CLI::App& app, const std::string& name, std::optional<std::string>& target)
{
    return app
        .add_option_function<std::string>(
            name, [&target](const std::string& value) { target = value; }, "")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

CLI::Option* AddFlag(CLI::App& app, const std::string& name, bool& target)
{
    return app.add_flag(name, target)->disable_flag_override();
}

// The parser's complaint about an option's values in the tool's words.
TUsageError ValueProblem(const CLI::ArgumentMismatch& mismatch)
{
    const std::string text = mismatch.what();
    std::string name = text.substr(0, text.find_first_of(": "));
    if (!name.starts_with('-'))
        name = (name.size() == 1 ? "-" : "--") + name;  // flags are named without their dashes
    if (text.find("flag override") != std::string::npos)
        return {name + " takes no value"};
    return {"missing value after " + name};
}

// Whether argument names one of app's options ("-o", "--dist", "--dist=5").
bool IsOption(const CLI::App& app, std::string_view argument)
{
    if (argument.size() < 2 || argument[0] != '-')
        return false;
    const std::string name(argument.substr(0, argument.find('=')));
    return app.get_option_no_throw(name) != nullptr;
}

// A value may be any text, "-r" and "-.5" included, but not one of the tool's
// own options: "--dist -o x.png" misses the distance rather than taking "-o".
void CheckValuesAreNoOptions(const CLI::App& app, int argc, const char* const* argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--")
            return;
        const CLI::Option* option = IsOption(app, argument) && argument.find('=') == std::string_view::npos
                                        ? app.get_option_no_throw(std::string(argument))
                                        : nullptr;
        if (option && option->get_items_expected_min() > 0) {
            if (IsOption(app, argv[i + 1]))
                throw TUsageError{"missing value after " + std::string(argument)};
            ++i;  // the value, whatever it looks like
        }
    }
}

// The arguments that are not options: at most one, the surface file.
void ReadSurface(const std::vector<std::string>& surfaces, TToolCommand& command)
{
    if (surfaces.size() > 1)
        throw TUsageError{"more than one surface file: " + surfaces[0] + " and " + surfaces[1]};
    if (!surfaces.empty())
        command.Surface = surfaces.front();
}

// --timeout's seconds: a positive number (a fraction too) up to a year.
double TimeoutSeconds(const std::string& text)
{
    constexpr double kLongestTimeout = 366.0 * 24 * 3600;
    double seconds = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (failure != std::errc{} || end != text.data() + text.size() || !(seconds > 0) || seconds > kLongestTimeout)
        throw TUsageError{"--timeout takes a number of seconds above 0, at most a year, not \"" +
                          PrintableExcerpt(text) + "\""};
    return seconds;
}

// A parameter and the fields of its range's ends.
struct TParameterRange {
    std::string_view Name;
    std::optional<std::string> TGivenTexts::*From;
    std::optional<std::string> TGivenTexts::*To;
};
constexpr TParameterRange kParameterRanges[] = {
    {"t", &TGivenTexts::T1, &TGivenTexts::T2},
    {"j", &TGivenTexts::J1, &TGivenTexts::J2},
    {"c", &TGivenTexts::C1, &TGivenTexts::C2},
};

// --t-range A:B (and j's and c's): the two ends, each a number the panel reads whole.
void ReadRange(const std::string& text, const TParameterRange& range, TGivenTexts& texts)
{
    const std::size_t colon = text.find(':');
    const std::string from = text.substr(0, colon);
    const std::string to = colon == std::string::npos ? "" : text.substr(colon + 1);
    if (colon == std::string::npos || !IsWholeNumberText(EditLatin1Text(from)) ||
        !IsWholeNumberText(EditLatin1Text(to)))
        throw TUsageError{"--" + std::string(range.Name) + "-range takes A:B, two numbers, not \"" +
                          PrintableExcerpt(text) + "\""};
    texts.*range.From = from;
    texts.*range.To = to;
}

// The format the output's name asks for; PNG for standard output; nullopt for
// a name that asks for none.
std::optional<TOutputFormat> FormatOfOutput(const std::string& output)
{
    if (output == kStandardOutput)
        return TOutputFormat::Png;
    return OutputFormatOfName(output);
}

// Checks that an animation of whole renders writes a GIF: throws TUsageError naming
// option ("--turntable") when the output is none.
void CheckAnimationOutput(const TToolCommand& command, std::optional<TOutputFormat> format, const std::string& option)
{
    if (format != TOutputFormat::Gif)
        throw TUsageError{"the output of " + option + " must end in .gif, not " + *command.Output};
}

// Checks what goes with --turntable and sets its frames and action.
void CheckTurntableCommand(TToolCommand& command, std::optional<TOutputFormat> format)
{
    const std::optional<int> frames = TurntableFramesOfText(*command.Turntable);
    if (!frames)
        throw TUsageError{"--turntable takes a whole number of frames from " + std::to_string(kTurntableMinFrames) +
                          " to " + std::to_string(kTurntableMaxFrames) + ", not " + *command.Turntable};
    command.TurntableFrames = *frames;
    if (command.Animate)
        throw TUsageError{"--turntable and --animate make different animations: give one"};
    CheckAnimationOutput(command, format, "--turntable");
    command.Do = TToolAction::Turntable;
}

// Checks what goes with --morph and sets its frames and action.
void CheckMorphCommand(TToolCommand& command, std::optional<TOutputFormat> format)
{
    const std::optional<int> frames = MorphFramesOfText(*command.Morph);
    if (!frames)
        throw TUsageError{"--morph takes a whole number of frames from " + std::to_string(kMorphMinFrames) + " to " +
                          std::to_string(kMorphMaxFrames) + ", not " + *command.Morph};
    command.MorphFrames = *frames;
    if (command.Animate || command.Turntable)
        throw TUsageError{"--morph, --turntable and --animate make different animations: give one"};
    CheckAnimationOutput(command, format, "--morph");
    command.Do = TToolAction::Morph;
}

// The options that go together, once all are read; sets the action and the
// output's format.
void CheckCombination(TToolCommand& command)
{
    if (command.Formula) {
        if (command.AnyPanelText || command.Surface || command.Output || command.Animate || command.FramesDir ||
            command.Turntable || command.Morph)
            throw TUsageError{"--eval takes only --r, --s, --strict and --timeout"};
        command.Do = TToolAction::Eval;
        return;
    }
    if (command.R || command.S)
        throw TUsageError{"--r and --s go with --eval"};
    if (!command.Output)
        throw TUsageError{"missing -o FILE"};
    const std::optional<TOutputFormat> format = FormatOfOutput(*command.Output);
    if (command.Turntable && !command.Morph)
        CheckTurntableCommand(command, format);
    else if (command.Morph)
        CheckMorphCommand(command, format);
    else if (format == TOutputFormat::Gif && !command.Animate)
        throw TUsageError{"the output " + *command.Output + " is an animation: it needs --animate"};
    else if (!format)
        throw TUsageError{"the output " + *command.Output +
                          " must end in .png, .ppm, .gif (with --animate or --turntable), .svg, .pdf, .obj, .stl or "
                          ".ply"};
    command.Format = *format;
}

// The options of vector pictures and meshes: they go with such an output only,
// and their values are read now so that a bad one is a usage error. --grid is the
// mesh's with a mesh and the picture's otherwise. Sets the action for such an output.
void CheckExportCommand(TToolCommand& command)
{
    if (command.Do == TToolAction::Eval) {
        if (command.Export.AnyGiven())
            throw TUsageError{"--eval takes only --r and --s"};
        return;
    }
    const bool mesh = MeshFormatOf(command.Format).has_value();
    const bool exported = mesh || VectorFormatOf(command.Format).has_value();
    TExportOptions meshOptions = command.Export;
    if (!mesh)
        meshOptions.Grid.reset();  // the picture's
    if (meshOptions.AnyGiven() && !mesh)
        throw TUsageError{"--as-painted, --scale, --thickness and --weld go with a mesh: -o FILE.obj, .stl or .ply"};
    if (exported && (command.Animate || command.FramesDir))
        throw TUsageError{"the output " + *command.Output + " is the full render's: it takes no --animate or --frames"};
    command.Mesh = MeshOptionsOf(meshOptions);
    if (exported)
        command.Do = TToolAction::Export;
}

// The picture's options, read; they go with a picture (a PNG, PPM, GIF, SVG or PDF).
void CheckPictureCommand(const CLI::App& app, const TPictureFlagValues& values, TToolCommand& command)
{
    if (values.AnyGiven() && command.Do == TToolAction::Eval)
        throw TUsageError{"--eval takes only --r, --s, --strict and --timeout"};
    const bool mesh = MeshFormatOf(command.Format).has_value();
    if (values.AnyGiven() && mesh)
        throw TUsageError{
            "--edges, --two-sided, --colour, --colour-map, --colours, --axes, --size, --smooth and "
            "--style go with a picture, not a mesh"};
    command.PictureFlags = ReadPictureFlags(app, values, mesh ? std::nullopt : command.Export.Grid);
    command.Picture = PictureOver({}, command.PictureFlags);
}

}  // namespace

TToolCommand ParseCommand(int argc, const char* const* argv)
{
    TToolCommand command;
    CLI::App app("orvane-render", "orvane-render");
    app.set_help_flag();  // our own text, below
    app.allow_extras();   // an unknown option is named in the tool's words, below
    bool help = false;
    bool version = false;
    AddFlag(app, "-h,--help", help);
    AddFlag(app, "-V,--version", version);
    ForEachSurfaceField(
        [&](const TPanelField& field) { AddText(app, "--" + std::string(field.Key), command.Texts.*field.Given); });
    std::optional<std::string> ranges[3];
    for (int p = 0; p < 3; ++p)
        AddText(app, "--" + std::string(kParameterRanges[p].Name) + "-range", ranges[p]);
    AddText(app, "--morph", command.Morph);
    AddText(app, "-o", command.Output);
    AddText(app, "--frames", command.FramesDir);
    AddText(app, "--eval", command.Formula);
    AddText(app, "--r", command.R);
    AddText(app, "--s", command.S);
    AddText(app, "--turntable", command.Turntable);
    AddFlag(app, "--animate", command.Animate);
    AddFlag(app, "--strict", command.Strict);
    AddExportOptions(app, command.Export);
    TPictureFlagValues pictureValues;
    AddPictureFlags(app, pictureValues);
    std::optional<std::string> timeout;
    AddText(app, "--timeout", timeout);
    std::vector<std::string> surfaces;
    app.add_option("SURFACE", surfaces);
    CheckValuesAreNoOptions(app, argc, argv);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ArgumentMismatch& mismatch) {
        throw ValueProblem(mismatch);
    } catch (const CLI::ParseError& error) {
        throw TUsageError{error.what()};
    }
    if (help || version) {
        command.Do = help ? TToolAction::Help : TToolAction::Version;
        return command;
    }
    for (int p = 0; p < 3; ++p)
        if (ranges[p])
            ReadRange(*ranges[p], kParameterRanges[p], command.Texts);
    ForEachSurfaceField(
        [&](const TPanelField& field) { command.AnyPanelText = command.AnyPanelText || command.Texts.*field.Given; });
    for (const std::string& unknown : app.remaining()) {
        if (unknown != "--")  // the end of the options, which the parser keeps among the rest
            throw TUsageError{"unknown option " + unknown};
    }
    if (timeout)
        command.TimeoutSeconds = TimeoutSeconds(*timeout);
    ReadSurface(surfaces, command);
    CheckCombination(command);
    CheckExportCommand(command);
    CheckPictureCommand(app, pictureValues, command);
    return command;
}
