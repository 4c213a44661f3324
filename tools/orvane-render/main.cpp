// orvane-render: draws a surface as the program's control panel does, without a
// screen, and writes the frame buffer to a picture file; or evaluates one formula.

#include "numbers/float_fault.h"
#include "run/stop_request.h"
#include "orvane-render/command_line.h"
#include "orvane-render/export_command.h"
#include "orvane-render/exit_status.h"
#include "orvane-render/formula_eval.h"
#include "orvane-render/help_text.h"
#include "orvane-render/morph.h"
#include "orvane-render/render_picture.h"
#include "orvane-render/standard_output.h"
#include "orvane-render/stop_signals.h"
#include "orvane-render/turntable.h"
#include "text/printable_text.h"

#include <iostream>
#include <sstream>

namespace {

// What the time limit ended, in the words of the message that says so.
std::string StoppedText(const TToolCommand& command)
{
    std::ostringstream text;
    const bool eval = command.Do == TToolAction::Eval;
    const bool mesh = command.Do == TToolAction::Export && MeshFormatOf(command.Format);
    text << (eval   ? "the evaluation"
             : mesh ? "the mesh"
                    : "the render")
         << " ran longer than --timeout " << *command.TimeoutSeconds << " s and was stopped";
    if (!eval)
        text << (mesh ? "; no mesh is written" : "; no picture is written");
    return text.str();
}

// Does what the command asks. Every kind of output polls the stop request that
// SIGINT, SIGTERM and --timeout make, in every phase; the RenderStopped it throws
// unwinds every file being written, temporary ones included, before it lands here.
int Run(const TToolCommand& command, const TStopSignals& stops)
{
    try {
        switch (command.Do) {
        case TToolAction::Eval:
            return EvaluateFormula(command);
        case TToolAction::Turntable:
            return RenderTurntable(command);
        case TToolAction::Morph:
            return RenderMorph(command);
        case TToolAction::Export:
            return ExportSurface(command);
        default:
            return RenderPicture(command);
        }
    } catch (const RenderStopped&) {
        ClearFaultFlags();
        if (stops.Signal() == 0)
            std::cerr << "orvane-render: " << StoppedText(command) << '\n';
        return kExitStopped;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    TToolCommand command;
    try {
        command = ParseCommand(argc, argv);
    } catch (const TUsageError& error) {
        // The problem may quote an argument, which may carry a terminal's commands.
        std::cerr << "orvane-render: " << PrintableText(error.Problem) << '\n' << kUsageLine << '\n';
        return kExitUsageError;
    }
    if (command.Do == TToolAction::Help)
        return WriteStandardOutput(kHelpText, kExitDone);
    if (command.Do == TToolAction::Version)
        return WriteStandardOutput("orvane-render " ORVANE_VERSION "\n", kExitDone);
    TStopSignals stops(command.TimeoutSeconds);
    const int status = Run(command, stops);
    if (stops.Signal() != 0)
        stops.EndBySignal();  // as the signal would have ended the tool, its files gone
    return status;
}
