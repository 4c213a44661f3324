// orvane-render: draws a surface as the program's control panel does, without a
// screen, and writes the frame buffer to a picture file; or evaluates one formula.

#include "orvane-render/command_line.h"
#include "orvane-render/export_command.h"
#include "orvane-render/exit_status.h"
#include "orvane-render/formula_eval.h"
#include "orvane-render/render_picture.h"
#include "orvane-render/turntable.h"
#include "orvane-render/standard_output.h"
#include "panel/printable_text.h"

#include <iostream>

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
    switch (command.Do) {
    case TToolAction::Help:
        return WriteStandardOutput(kHelpText, kExitDone);
    case TToolAction::Version:
        return WriteStandardOutput("orvane-render " ORVANE_VERSION "\n", kExitDone);
    case TToolAction::Eval:
        return EvaluateFormula(command);
    case TToolAction::Turntable:
        return RenderTurntable(command);
    case TToolAction::Render:
        break;
    }
    if (IsExportFileName(*command.Output))
        return ExportSurface(command);
    return RenderPicture(command);
}
