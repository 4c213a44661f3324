#pragma once
// An animation's frames kept until its palette is known: each frame as the rectangle
// of pixels that changed from the frame before (the first frame whole), its pixels as
// colour ids, the colours counted as they are met.

#include "export/colour_ids.h"
#include "render/bitmap.h"

#include <cstdint>
#include <vector>

struct TStoredFrame {
    int Left = 0;
    int Top = 0;
    int Width = 0;  // 0 when no pixel changed
    int Height = 0;
    std::vector<std::uint16_t> Ids;  // row by row
};

class TGifFrameStore {
public:
    // Adds frame; false when its size differs from the first frame's or its colours
    // are too many.
    bool Add(const TBitmap& frame);
    // Counts the pixels of the last frame once more: the picture the animation ends on
    // weighs most in the palette.
    bool CountLastFrame();

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<TStoredFrame>& Frames() const { return frames_; }
    const TColourIds& Colours() const { return colours_; }

private:
    bool Store(const TBitmap& frame, TStoredFrame stored);

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> last_;  // the last frame's pixels, rows of blue, green, red without padding
    std::vector<TStoredFrame> frames_;
    TColourIds colours_;
};
