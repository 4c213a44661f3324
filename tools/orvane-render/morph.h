#pragma once
// --morph N: the surface as its parameter t runs over its range, as a looping GIF
// of N frames (export/morph_frames.h), each frame the full render with its --t.

#include "orvane-render/command_line.h"

// Draws and writes the morph; reports on standard error what went wrong and
// returns the exit status.
int RenderMorph(const TToolCommand& command);
