#include "orvane-render/command_line.h"

#include "export/gif_writer.h"
#include "orvane-render/export_command.h"
#include "orvane-render/picture_writer.h"
#include "orvane-render/morph.h"
#include "orvane-render/turntable.h"
#include "numbers/text_to_real.h"
#include "panel/edit_text.h"
#include "text/printable_text.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <string_view>
#include <system_error>
#include <vector>

const char kUsageLine[] =
    "usage: orvane-render [options] -o FILE.png|.ppm|.gif|.svg|.pdf|.obj|.stl|.ply|- [--] [SURFACE] | --eval FORMULA "
    "[--r R] [--s S] (see --help)";

const char kHelpText[] = R"(Usage: orvane-render [options] -o FILE
       orvane-render [options] SURFACE -o FILE
       orvane-render [options] -o FILE -- SURFACE
       orvane-render --eval FORMULA [--r R] [--s S] [--strict] [--timeout SECONDS]

Draws the surface exactly as the Orvane program does, without a screen, and
writes the 600 x 600 picture to FILE: PNG when FILE ends in .png, binary PPM
when it ends in .ppm, PNG on standard output when FILE is "-"; with
--animate or --turntable, FILE.gif holds the whole animation; FILE.svg and
FILE.pdf hold the picture as vector shapes, FILE.obj, .stl and .ply the surface
as a triangle mesh. Every option
takes its text exactly as it would be typed into the control panel; an option
not given keeps the panel's default.

SURFACE is a surface file (.orvane), or "-" for standard input: one "key = value"
a line, the keys being the options below without their dashes (x, y, z, x1,
..., light-alfa, dist, and t, t1, t2, j, j1, j2, c, c1, c2) and "name"; a line starting with # is a comment, a value
in double quotes keeps its blanks (a doubled quote inside stands for one; a
value not in quotes holds none), and lines may end in LF, CRLF or CR. A key
the file does not give takes the panel's default (y2 is derived). The file's
texts come first; options override them. A file that cannot be read (with the
system's reason), is not a regular file, is larger than 1 MB, holds no
"key = value" line, or has an unknown or repeated key, a stray double quote, a
NUL byte or invalid UTF-8 (named with its line) ends the tool with status 1
before anything is drawn; what the messages quote of it is shown escaped.

  --x, --y, --z TEXT          the formulas x(r,s), y(r,s), z(r,s)
  --x1, --x2, --y1 TEXT       the world window: left, right, bottom
  --y2 TEXT                   its top; by default derived from the others as
                              the panel does when an edit is left
  --r1, --r2, --s1, --s2 TEXT the ranges of r and s
  --alfa, --beta TEXT         the horizontal and vertical viewing angles in
                              degrees, as typed into the spin edits
  --light-alfa, --light-beta TEXT
                              the light's angles in degrees
  --dist TEXT                 the eye's distance from the origin
  --animate                   build the picture up band by band as Start does,
                              without the pause, and write the last frame; to
                              FILE.gif, every frame shown as an animated GIF
                              (the first held 3 s, then 0.05 s a frame, the
                              last held 3 s; all frames in one palette of
                              at most 255 colours, the background exact)
  --turntable N               write N frames to FILE.gif turning the horizontal
                              angle once round (N from 1 to 360): frame k
                              (from 0) is the full render with --alfa A + the
                              whole degrees nearest to 360 * k / N, A being
                              the angle the surface's text reads as (an angle
                              whose render faults is passed over for the next
                              whole degree, at most 4 times); the GIF loops,
                              one turn in about 6 s
  --t, --j, --c TEXT          the surface's parameters: what the formula
                              variables t, j and c stand for (default 0),
                              each read as the limits are
  --t-range A:B               the range t runs over in a morph (default 0:1;
                              --t1 A --t2 B alike); --j-range and --c-range
                              for j and c
  --morph N                   write N frames to FILE.gif (N from 2 to 3600)
                              with t running over its range: frame k (from
                              0) is the full render with --t set to
                              A + (B - A) * k / (N - 1), formed in extended
                              precision, rounded to a six-byte real as the
                              panel holds a parameter and written as the
                              shortest text the panel reads back to it; the
                              GIF loops, 1/25 s a frame
  --frames DIR                also write every frame put on the screen (or
                              of the turntable or the morph) as DIR/frame_001.png,
                              DIR/frame_002.png, ... (DIR is created if missing)
  -o FILE                     the picture to write (.png, .ppm, or .gif with
                              --animate); "-" for a PNG on standard output.
                              Through a symbolic link the link's target is
                              written, keeping its permissions
  -o FILE.svg, FILE.pdf        the picture as vector shapes: each facet one
                              polygon in its colour, far to near, on a
                              600 x 600 page
  -o FILE.obj, .stl, .ply     the surface as a triangle mesh: 80 by 20 facets
                              over the exact ranges of r and s, corners the
                              facets share one vertex (a facet with a 1e20
                              corner, and a triangle with a corner repeated,
                              are left out and counted); a closed mesh faces
                              outward
  --grid RxS                  the mesh sampled on R by S facets instead
  --as-painted                the mesh of exactly the facets the picture
                              paints, the sampler's coordinates bit for bit
                              (they reach one step past the ranges)
  --scale F                   the mesh in millimetres: F per world unit
  --thickness T               the mesh thickened to a closed solid T mm
                              thick; a surface with one side only (a Moebius
                              band) is refused with status 2
  --weld EPS                  the mesh's corners closer than EPS joined first
                              A scale, thickness or weld that would write a
                              coordinate beyond the format's numbers (float32
                              in STL), leave every triangle without area, or
                              leave no triangle is refused with status 2,
                              naming its limit: nothing is written
  --strict                    ends with status 4 (the picture is still
                              written) on a formula error, a facet buffer that
                              filled up, a number text the panel reads only in
                              part ("4O" reads as 4), a letter of a formula
                              that stands for no variable of the surface and
                              reads as 0 (x, y, z and n), and any other
                              character no formula knows ("@", a comma)
  --timeout SECONDS           end a render, export or evaluation that runs
                              longer, in any phase (status 5, no file
                              written); default: none
  --eval FORMULA              print the formula's value at r = R and s = S
  --r R, --s S                the parameters for --eval (default 0)
  -h, --help                  this text
  -V, --version               the version
  --                          ends the options: what follows is SURFACE

An option's value follows it, or follows it after "=" (--x=sin(r)). A value
may begin with "-" (--x1 -10, --x -r) but may not be one of these options:
"--dist -o x.png" is a missing distance; write --x=-o for such a text. The last
of an option given twice wins.

What went wrong goes to standard error: the first formula error of the render,
a facet buffer that filled up, or the fault that ended the render.

--eval prints the value on one line with 17 significant digits, as C's %.17g
in the C locale (64, 0.10000000000000001, 1e+20), then, only when the formula
engine reports one, its error text on a second line. A fault that ends the
evaluation prints nothing on standard output and its message on standard error.

Exit status:
  0  the picture was written (or the formula evaluated, or the help or version
     printed)
  1  a usage error or a bad surface file: nothing is written
  2  the output cannot be written, standard output included (nothing partial
     is left), or a mesh is refused (see --thickness and --weld)
  3  a fault ended the render or the derivation of y2 (the picture is written
     as it stood, a GIF with the frames shown, at least one), or the evaluation
  4  with --strict: a formula error, a full facet buffer, a number text read
     only in part or a letter read as 0 (the picture or value is written)
  5  the render, export or evaluation ran longer than --timeout: no file is
     written (frames that --frames wrote stay)
SIGINT and SIGTERM end a render or export at once, in any phase, leaving no
file behind, temporary ones included (a finished FILE stays); the tool then
ends by that signal.
)";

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

// The options that go together, once all are read.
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
    if (command.Turntable && !command.Morph) {
        CheckTurntableCommand(command);
        return;
    }
    if (command.Morph) {
        CheckMorphCommand(command);
        return;
    }
    if (IsGifFileName(*command.Output) && !command.Animate)
        throw TUsageError{"the output " + *command.Output + " is an animation: it needs --animate"};
    if (*command.Output != kStandardOutput && !IsGifFileName(*command.Output) && !IsPictureFileName(*command.Output) &&
        !IsExportFileName(*command.Output))
        throw TUsageError{"the output " + *command.Output +
                          " must end in .png, .ppm, .gif (with --animate or --turntable), .svg, .pdf, .obj, .stl or "
                          ".ply"};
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
    return command;
}
