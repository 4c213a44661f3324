#pragma once
// The turntable: the surface turned once round about the vertical axis, each frame
// the full render of a fresh panel with its horizontal angle, as orvane-render
// draws it with that --alfa.

#include "export/gif_writer.h"
#include "panel/headless_panel.h"
#include "panel/panel_texts.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The frames a turntable may have: at most one a degree.
inline constexpr int kTurntableMinFrames = 1;
inline constexpr int kTurntableMaxFrames = 360;

// An angle whose render faults is passed over for the next whole degree, at most
// this many times.
inline constexpr int kTurntableDetours = 4;

// The number of frames text gives: a whole decimal number from kTurntableMinFrames
// to kTurntableMaxFrames, nothing else around it; nullopt otherwise.
std::optional<int> TurntableFramesOfText(std::string_view text);

// The horizontal angle text of frame k (from 0) of frames, passed over detour times:
// the angle that alfa reads as in the spin edit plus 360 * k / frames degrees rounded
// to the nearest whole degree (halves up), plus detour, written as a decimal integer.
// Angles that would pass the spin edit's 32 bits turn the other way round instead.
std::string TurntableAngleText(std::string_view alfa, int k, int frames, int detour);

// How long each of frames frames is held: one turn in about six seconds.
TGifTiming TurntableTiming(int frames);

// One frame of the turntable as drawn.
struct TTurntableFrame {
    const THeadlessPanel& Panel;  // its texts (Alfa the angle drawn) and its frame buffer
    std::string Y2Fault;          // the fault that ended SetY2 ("" if none)
    TPanelRunResult Run;          // the render's fault (after the last detour) and status
};

// Draws the frames of texts' turntable in order, drawn as picture asks, each handed to onFrame while its
// panel lives; onFrame returns false to have no more drawn. Precondition: frames
// within kTurntableMinFrames..kTurntableMaxFrames.
void DrawTurntable(const TGivenTexts& texts, const TPictureOptions& picture, int frames,
                   const std::function<bool(const TTurntableFrame&)>& onFrame);
