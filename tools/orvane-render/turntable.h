#pragma once
// --turntable N: the surface turned once round about the vertical axis, as a looping
// GIF of N frames, each frame the full render of the panel with its horizontal angle.

#include "orvane-render/command_line.h"

#include <cstdint>
#include <string>
#include <string_view>

// The frames a turntable may have: at most one a degree.
inline constexpr int kTurntableMinFrames = 1;
inline constexpr int kTurntableMaxFrames = 360;

// An angle whose render faults is passed over for the next whole degree, at most
// this many times.
inline constexpr int kTurntableDetours = 4;

// The horizontal angle text of frame k (from 0) of frames, passed over detour times:
// the angle that alfa reads as in the spin edit plus 360 * k / frames degrees rounded
// to the nearest whole degree (halves up), plus detour, written as a decimal integer.
// Angles that would pass the spin edit's 32 bits turn the other way round instead.
std::string TurntableAngleText(std::string_view alfa, int k, int frames, int detour);

// Checks what goes with --turntable and sets command.Do; throws TUsageError.
void CheckTurntableCommand(TToolCommand& command);

// Draws and writes the turntable; reports on standard error what went wrong and
// returns the exit status.
int RenderTurntable(const TToolCommand& command);
