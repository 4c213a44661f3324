// orvane-render: draws a surface as the program's control panel does, without a
// screen, and writes the frame buffer to a picture file; or evaluates one formula.
// The program's own forms and handlers do the work (panel_job.h): the panel's
// texts are set, the full render or the animation runs, the frame is written.

#include "formula/Calcul.h"
#include "numbers/float_fault.h"
#include "numbers/text_to_real.h"
#include "platform/application.h"
#include "platform/fault_report.h"
#include "program/ControlPanel.h"
#include "program/Graph3d.h"
#include "program/calcul_form.h"
#include "program/panel_job.h"

#include <QApplication>
#include <QDir>
#include <QString>
#include <QtGlobal>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Exit statuses.
constexpr int kDone = 0;
constexpr int kUsageError = 1;
constexpr int kCannotWrite = 2;
constexpr int kFaultEnded = 3;

constexpr char kUsageLine[] =
    "usage: orvane-render [options] -o FILE.png|FILE.ppm | --eval FORMULA [--r R] [--s S] (see --help)";

constexpr char kHelp[] = R"(Usage: orvane-render [options] -o FILE
       orvane-render --eval FORMULA [--r R] [--s S]

Draws the surface exactly as the Orvane program does, without a screen, and
writes the 600 x 600 picture to FILE: PNG when FILE ends in .png, binary PPM
when it ends in .ppm. Every option takes its text exactly as it would be typed
into the control panel; an option not given keeps the panel's default.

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
error, 2 the output cannot be written (no partial file is left), 3 a fault
ended the render or the derivation of y2 (the picture is written as it stood),
or the evaluation.
)";

// The options that set one panel text each.
struct TextOption {
    std::string_view Name;
    std::optional<std::string> TPanelTexts::*Field;
};

constexpr TextOption kTextOptions[] = {
    {"--x", &TPanelTexts::X},          {"--y", &TPanelTexts::Y},
    {"--z", &TPanelTexts::Z},          {"--x1", &TPanelTexts::X1},
    {"--x2", &TPanelTexts::X2},        {"--y1", &TPanelTexts::Y1},
    {"--y2", &TPanelTexts::Y2},        {"--r1", &TPanelTexts::R1},
    {"--r2", &TPanelTexts::R2},        {"--s1", &TPanelTexts::S1},
    {"--s2", &TPanelTexts::S2},        {"--alfa", &TPanelTexts::Alfa},
    {"--beta", &TPanelTexts::Beta},    {"--light-alfa", &TPanelTexts::LightAlfa},
    {"--light-beta", &TPanelTexts::LightBeta}, {"--dist", &TPanelTexts::Dist},
};

enum class Action { Render, Eval, Help, Version };

struct Command {
    Action Do = Action::Render;
    TPanelTexts Texts;
    bool AnyPanelText = false;
    std::optional<std::string> Output;
    bool Animate = false;
    std::optional<std::string> FramesDir;
    std::optional<std::string> Formula;  // --eval
    std::optional<std::string> R;
    std::optional<std::string> S;
};

struct UsageError {
    std::string Problem;
};

// Splits "--name=value" into name and value; a plain argument has no value.
std::pair<std::string_view, std::optional<std::string_view>> SplitOption(std::string_view argument)
{
    const std::size_t equals = argument.find('=');
    if (argument.starts_with("--") && equals != std::string_view::npos)
        return {argument.substr(0, equals), argument.substr(equals + 1)};
    return {argument, std::nullopt};
}

// Reads the command line; throws UsageError.
Command ParseCommand(int argc, char** argv)
{
    Command command;
    for (int i = 1; i < argc; ++i) {
        const auto [name, inlineValue] = SplitOption(argv[i]);
        // The value follows the option, whatever it looks like: "--x -r" is the formula -r.
        auto value = [&, name = name, inlineValue = inlineValue]() -> std::string {
            if (inlineValue)
                return std::string(*inlineValue);
            if (i + 1 >= argc)
                throw UsageError{"missing value after " + std::string(name)};
            return argv[++i];
        };
        auto flag = [&, name = name, inlineValue = inlineValue]() {
            if (inlineValue)
                throw UsageError{std::string(name) + " takes no value"};
        };
        if (name == "--help") {
            flag();
            command.Do = Action::Help;
            return command;
        }
        if (name == "--version") {
            flag();
            command.Do = Action::Version;
            return command;
        }
        bool known = false;
        for (const TextOption& option : kTextOptions) {
            if (name == option.Name) {
                command.Texts.*option.Field = value();
                command.AnyPanelText = known = true;
                break;
            }
        }
        if (known)
            continue;
        if (name == "-o") {
            command.Output = value();
        } else if (name == "--animate") {
            flag();
            command.Animate = true;
        } else if (name == "--frames") {
            command.FramesDir = value();
        } else if (name == "--eval") {
            command.Formula = value();
        } else if (name == "--r") {
            command.R = value();
        } else if (name == "--s") {
            command.S = value();
        } else {
            throw UsageError{"unknown option " + std::string(argv[i])};
        }
    }

    if (command.Formula) {
        if (command.AnyPanelText || command.Output || command.Animate || command.FramesDir)
            throw UsageError{"--eval takes only --r and --s"};
        command.Do = Action::Eval;
        return command;
    }
    if (command.R || command.S)
        throw UsageError{"--r and --s go with --eval"};
    if (!command.Output)
        throw UsageError{"missing -o FILE"};
    if (!IsPictureFileName(*command.Output))
        throw UsageError{"the output " + *command.Output + " must end in .png or .ppm"};
    return command;
}

// --- --eval ---

// A parameter as the panel reads a light angle: TextToReal, stored as a double; a
// value beyond the double's range (an infinite one included) is an overflow.
double ReadParameter(const std::optional<std::string>& text)
{
    if (!text)
        return 0;
    // The formula engine reads 8-bit text, as the panel's edits deliver it.
    return TextToDouble(QString::fromStdString(*text).toLatin1().toStdString());
}

// The shortest text of at most 17 significant digits, as %.17g in the C locale.
std::string SeventeenDigits(double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
    return std::string(buffer, result.ptr);
}

int EvaluateFormula(const Command& command)
{
    try {
        ClearFaultFlags();
        TFormulaVariables variables;
        variables.ParamR = ReadParameter(command.R);
        variables.ParamS = ReadParameter(command.S);
        double value = 0;
        std::string errorText;
        Evaluate(variables, QString::fromStdString(*command.Formula).toLatin1().toStdString(), value, errorText);
        std::cout << SeventeenDigits(value) << '\n';
        if (!errorText.empty())
            std::cout << errorText << '\n';
        return kDone;
    } catch (const FloatFault& fault) {
        // Not a formula error: the evaluation has no value to print.
        std::cerr << "orvane-render: a fault ended the evaluation: " << WithFullStop(fault.Message()) << '\n';
        return kFaultEnded;
    }
}

// --- the render ---

// There may be no display at all: Qt's offscreen platform, unless the caller chose one.
void SelectOffscreenPlatform()
{
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    if (chosen == nullptr || *chosen == '\0')
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

std::string FramePath(const std::string& folder, int number)
{
    char name[32];
    std::snprintf(name, sizeof name, "frame_%03d.png", number);
    return folder + "/" + name;
}

// Writes every frame shown into a folder; after the first failure it writes no more.
class FrameWriter {
public:
    explicit FrameWriter(std::string folder) : folder_(std::move(folder)) {}

    bool MakeFolder()
    {
        if (QDir().mkpath(QString::fromStdString(folder_)))
            return true;
        error_ = "cannot make the folder " + folder_;
        return false;
    }
    void Write(const TBitmap& frame)
    {
        if (error_.empty())
            WriteFrame(frame, FramePath(folder_, ++written_), error_);
    }
    const std::string& Error() const { return error_; }

private:
    std::string folder_;
    int written_ = 0;
    std::string error_;
};

int RenderWithForms(const Command& command)
{
    std::optional<FrameWriter> frames;
    if (command.FramesDir) {
        frames.emplace(*command.FramesDir);
        if (!frames->MakeFolder()) {
            std::cerr << "orvane-render: " << frames->Error() << '\n';
            return kCannotWrite;
        }
    }

    bool faulted = false;
    const std::string y2Fault = ApplyPanelTexts(command.Texts);
    if (!y2Fault.empty()) {
        std::cerr << "orvane-render: a fault ended the derivation of y2 (the render goes on with the old y2): "
                  << y2Fault << '\n';
        faulted = true;
    }
    std::function<void(const TBitmap&)> onFrameShown;
    if (frames)
        onFrameShown = [&](const TBitmap& frame) { frames->Write(frame); };
    const TPanelRunResult run = RunPanel(command.Animate, onFrameShown);
    if (!run.Status.empty())
        std::cerr << run.Status << '\n';
    if (!run.FaultMessage.empty()) {
        std::cerr << "orvane-render: a fault ended the render: " << run.FaultMessage << '\n';
        faulted = true;
    }

    bool written = true;
    if (frames && !frames->Error().empty()) {
        std::cerr << "orvane-render: " << frames->Error() << '\n';
        written = false;
    }
    std::string error;
    if (!WriteFrame(Draw3D->Frame(), *command.Output, error)) {
        std::cerr << "orvane-render: " << error << '\n';
        written = false;
    }
    if (!written)
        return kCannotWrite;
    return faulted ? kFaultEnded : kDone;
}

// Standard error is for what happened to the picture: Qt's own notes (a missing
// runtime folder, what the offscreen platform cannot do) stay out of it.
QtMessageHandler qtDefaultHandler = nullptr;

void KeepQtQuiet(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        qtDefaultHandler(type, context, message);
}

int RenderPicture(const Command& command)
{
    SelectOffscreenPlatform();
    qtDefaultHandler = qInstallMessageHandler(KeepQtQuiet);
    // The windowing system goes with this function, before Qt's own globals do at
    // exit: a QApplication that Application->Initialize made itself would outlive
    // them. Qt sees only the program's name, never the tool's arguments.
    int qtArgc = 1;
    char programName[] = "orvane-render";
    char* qtArgv[] = {programName, nullptr};
    QApplication windowingSystem(qtArgc, qtArgv);
    Application->Initialize();
    Application->CreateForm(Control_Panel);
    Application->CreateForm(CalculForm);
    const int status = RenderWithForms(command);
    Application->DestroyForms();
    return status;
}

}  // namespace

int main(int argc, char** argv)
{
    Command command;
    try {
        command = ParseCommand(argc, argv);
    } catch (const UsageError& error) {
        std::cerr << "orvane-render: " << error.Problem << '\n' << kUsageLine << '\n';
        return kUsageError;
    }
    switch (command.Do) {
    case Action::Help:
        std::cout << kHelp;
        return kDone;
    case Action::Version:
        std::cout << "orvane-render " << ORVANE_VERSION << '\n';
        return kDone;
    case Action::Eval:
        return EvaluateFormula(command);
    case Action::Render:
        break;
    }
    return RenderPicture(command);
}
