#pragma once
// --turntable N: the surface turned once round about the vertical axis, as a looping
// GIF of N frames (export/turntable_frames.h), each frame the full render of the panel
// with its horizontal angle.

#include "orvane-render/command_line.h"

// Draws and writes the turntable; reports on standard error what went wrong and
// returns the exit status.
int RenderTurntable(const TToolCommand& command);
