#pragma once
// --turntable N: the surface turned once round about the vertical axis, as a looping
// GIF of N frames (export/turntable_frames.h), each frame the full render of the panel
// with its horizontal angle.

#include "orvane-render/command_line.h"

#include <string>

// Checks that an animation of whole renders writes a GIF: throws TUsageError naming
// option ("--turntable") when the output is none.
void CheckAnimationOutput(const TToolCommand& command, const std::string& option);

// Checks what goes with --turntable and sets command.Do; throws TUsageError.
void CheckTurntableCommand(TToolCommand& command);

// Draws and writes the turntable; reports on standard error what went wrong and
// returns the exit status.
int RenderTurntable(const TToolCommand& command);
