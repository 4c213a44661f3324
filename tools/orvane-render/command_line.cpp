#include "orvane-render/command_line.h"

#include "orvane-render/picture_writer.h"

#include <string_view>
#include <utility>

const char kUsageLine[] =
    "usage: orvane-render [options] -o FILE.png|FILE.ppm | --eval FORMULA [--r R] [--s S] (see --help)";

const char kHelpText[] = R"(Usage: orvane-render [options] -o FILE
       orvane-render [options] SURFACE -o FILE
       orvane-render --eval FORMULA [--r R] [--s S]

Draws the surface exactly as the Orvane program does, without a screen, and
writes the 600 x 600 picture to FILE: PNG when FILE ends in .png, binary PPM
when it ends in .ppm. Every option takes its text exactly as it would be typed
into the control panel; an option not given keeps the panel's default.

SURFACE is a surface file (.orvane): one "key = value" a line, the keys being
the options below without their dashes (x, y, z, x1, ..., light-alfa, dist)
and "name"; a line starting with # is a comment, and a value in double quotes
keeps its blanks. The file's texts come first; options override them. A file
that cannot be read or parsed ends the tool with status 1 and its reason.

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
                              without the pause, and write the last frame
  --frames DIR                also write every frame put on the screen as
                              DIR/frame_001.png, DIR/frame_002.png, ...
                              (DIR is created if missing)
  -o FILE                     the picture to write
  --eval FORMULA              print the formula's value at r = R and s = S
  --r R, --s S                the parameters for --eval (default 0)
  --help, --version

An option's value may also follow it after "=" (--x=sin(r)).

What went wrong goes to standard error: the first formula error of the render,
a facet buffer that filled up, or the fault that ended the render.

--eval prints the value on one line with 17 significant digits, as C's %.17g
in the C locale (64, 0.10000000000000001, 1e+20), then, only when the formula
engine reports one, its error text on a second line. A fault that ends the
evaluation prints nothing on standard output and its message on standard error.

Exit status: 0 the picture was written (or the formula evaluated), 1 usage
error or a bad surface file, 2 the output cannot be written (no partial file is left), 3 a fault
ended the render or the derivation of y2 (the picture is written as it stood),
or the evaluation.
)";

namespace {

// The arguments left to read, one option at a time.
class ArgumentReader {
public:
    ArgumentReader(int argc, const char* const* argv) : argc_(argc), argv_(argv) {}

    // Takes the next option; false at the end. "--name=value" carries its value.
    bool Next()
    {
        if (++index_ >= argc_)
            return false;
        const std::string_view argument = argv_[index_];
        const std::size_t equals = argument.find('=');
        if (argument.starts_with("--") && equals != std::string_view::npos) {
            name_ = argument.substr(0, equals);
            inlineValue_ = std::string(argument.substr(equals + 1));
        } else {
            name_ = argument;
            inlineValue_.reset();
        }
        return true;
    }
    std::string_view Name() const { return name_; }
    const char* Argument() const { return argv_[index_]; }

    // The option's value, whatever it looks like: "--x -r" is the formula -r.
    std::string Value()
    {
        if (inlineValue_)
            return *std::exchange(inlineValue_, std::nullopt);
        if (index_ + 1 >= argc_)
            throw TUsageError{"missing value after " + std::string(name_)};
        return argv_[++index_];
    }
    // The option is a flag: it takes no value.
    void NoValue() const
    {
        if (inlineValue_)
            throw TUsageError{std::string(name_) + " takes no value"};
    }

private:
    int argc_;
    const char* const* argv_;
    int index_ = 0;
    std::string_view name_;
    std::optional<std::string> inlineValue_;
};

// Reads a panel text option into command; false when name is none.
bool ReadPanelOption(ArgumentReader& reader, TToolCommand& command)
{
    const std::string_view name = reader.Name();
    if (!name.starts_with("--"))
        return false;
    const TPanelField* field = FindPanelField(name.substr(2));
    if (!field)
        return false;
    command.Texts.*field->Given = reader.Value();
    command.AnyPanelText = true;
    return true;
}

// Reads the one argument that is not an option, the surface file; false when
// the argument is an option.
bool ReadSurface(ArgumentReader& reader, TToolCommand& command)
{
    if (reader.Name().starts_with('-'))
        return false;
    if (command.Surface)
        throw TUsageError{"more than one surface file: " + *command.Surface + " and " + reader.Argument()};
    command.Surface = reader.Argument();
    return true;
}

// Reads any other option into command; false when name is none.
bool ReadToolOption(ArgumentReader& reader, TToolCommand& command)
{
    const std::string_view name = reader.Name();
    if (name == "-o")
        command.Output = reader.Value();
    else if (name == "--frames")
        command.FramesDir = reader.Value();
    else if (name == "--eval")
        command.Formula = reader.Value();
    else if (name == "--r")
        command.R = reader.Value();
    else if (name == "--s")
        command.S = reader.Value();
    else if (name == "--animate")
        command.Animate = true;
    else
        return false;
    if (name == "--animate")
        reader.NoValue();
    return true;
}

// The options that go together, once all are read.
void CheckCombination(TToolCommand& command)
{
    if (command.Formula) {
        if (command.AnyPanelText || command.Surface || command.Output || command.Animate || command.FramesDir)
            throw TUsageError{"--eval takes only --r and --s"};
        command.Do = TToolAction::Eval;
        return;
    }
    if (command.R || command.S)
        throw TUsageError{"--r and --s go with --eval"};
    if (!command.Output)
        throw TUsageError{"missing -o FILE"};
    if (!IsPictureFileName(*command.Output))
        throw TUsageError{"the output " + *command.Output + " must end in .png or .ppm"};
}

}  // namespace

TToolCommand ParseCommand(int argc, const char* const* argv)
{
    TToolCommand command;
    ArgumentReader reader(argc, argv);
    while (reader.Next()) {
        if (reader.Name() == "--help" || reader.Name() == "--version") {
            reader.NoValue();
            command.Do = reader.Name() == "--help" ? TToolAction::Help : TToolAction::Version;
            return command;
        }
        if (ReadSurface(reader, command) || ReadPanelOption(reader, command) || ReadToolOption(reader, command))
            continue;
        throw TUsageError{"unknown option " + std::string(reader.Argument())};
    }
    CheckCombination(command);
    return command;
}
