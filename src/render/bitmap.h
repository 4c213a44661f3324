#pragma once
// The frame buffer's memory: a 24-bit bitmap whose rows the program reads and
// writes directly. Pixels are three bytes in the order blue, green, red; row 0 is
// the top row. Rows start on 4-byte boundaries so that the screen can show the
// memory as it is, without a copy.

#include "render/zeroed_allocator.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class TBitmap {
public:
    int Width() const { return width_; }
    int Height() const { return height_; }

    // The bitmap keeps its pixels where they fit the new size; new ones are black.
    void SetWidth(int width);
    void SetHeight(int height);

    // The first byte of row y; precondition 0 <= y < Height().
    std::uint8_t* ScanLine(int y) { return pixels_.data() + static_cast<std::size_t>(y) * bytesPerLine_; }
    const std::uint8_t* ScanLine(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * bytesPerLine_; }
    std::size_t BytesPerLine() const { return bytesPerLine_; }
    const std::uint8_t* Bits() const { return pixels_.data(); }

private:
    void Resize(int width, int height);

    int width_ = 0;
    int height_ = 0;
    std::size_t bytesPerLine_ = 0;
    std::vector<std::uint8_t, TZeroedAllocator<std::uint8_t>> pixels_;  // only ever grown by a fresh one
};
