#pragma once
// The render: the given panel texts, the full render or the animation, the picture
// written.

#include "orvane-render/command_line.h"

// Reports on standard error what went wrong; returns the exit status.
int RenderPicture(const TToolCommand& command);
