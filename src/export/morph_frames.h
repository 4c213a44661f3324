#pragma once
// The morph: the surface as its parameter t runs over its range, each frame the
// full render of a fresh panel with its t, as orvane-render draws it with that --t.

#include "export/gif_writer.h"
#include "panel/headless_panel.h"
#include "panel/panel_texts.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

inline constexpr int kMorphMinFrames = 2;  // the range's two ends at least
inline constexpr int kMorphMaxFrames = 3600;
inline constexpr int kDefaultMorphFrames = 60;

// Each frame held 1/25 s: 60 frames run over the range in 2.4 s.
inline constexpr TGifTiming kMorphTiming{4, 4, 4};

// The number of frames text gives: a whole decimal number from kMorphMinFrames to
// kMorphMaxFrames, nothing else around it; nullopt otherwise.
std::optional<int> MorphFramesOfText(std::string_view text);

// The text of t in frame k (from 0) of frames over from .. to: from + (to - from)
// k / (frames - 1), formed in extended precision, rounded to a six-byte real as the
// panel holds a parameter, written as the shortest text the panel reads back to it.
// Throws FloatFault when the value passes the double's range.
std::string MorphValueText(double from, double to, int k, int frames);

// One frame of the morph as drawn.
struct TMorphFrame {
    const THeadlessPanel& Panel;  // its texts (T the value drawn) and its frame buffer
    std::string Y2Fault;          // the fault that ended SetY2 ("" if none)
    TPanelRunResult Run;          // the render's fault and status
};

// Draws the frames of texts' morph in order, t over the range texts' T1 .. T2 read
// as the panel reads a limit, each drawn by picture and handed to onFrame while its
// panel lives; onFrame
// returns false to have no more drawn. Returns the fault that ended reading the
// range ("" if none: then every frame was offered). Precondition: frames within
// kMorphMinFrames..kMorphMaxFrames.
std::string DrawMorph(const TGivenTexts& texts, const TPictureOptions& picture, int frames,
                      const std::function<bool(const TMorphFrame&)>& onFrame);
