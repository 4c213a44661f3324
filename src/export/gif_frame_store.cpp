/*
 * Keeps an animation's frames as the rectangles that changed, each pixel reduced to a colour id.
 * Add finds the rectangle by comparing the new frame with last_; Store turns its pixels into ids,
 * counts the changed ones and brings last_ up to date for the next comparison. CountLastFrame
 * reads last_ alone, so it belongs after the final Add.
 */
#include "export/gif_frame_store.h"

#include <algorithm>
#include <cstring>

bool TGifFrameStore::Add(const TBitmap& frame)
{
    TStoredFrame stored;
    if (frames_.empty()) {
        width_ = frame.Width();
        height_ = frame.Height();
        last_.resize(static_cast<std::size_t>(width_) * 3 * static_cast<std::size_t>(height_));
        stored = {0, 0, width_, height_, {}};
        return Store(frame, std::move(stored));
    }
    if (frame.Width() != width_ || frame.Height() != height_)
        return false;
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * 3;
    // The box starts inside out, so the first differing row replaces every limit; bottom still at
    // -1 after the loop means nothing changed.
    int top = height_;
    int bottom = -1;
    int left = width_;
    int right = -1;
    for (int y = 0; y < height_; ++y) {
        const std::uint8_t* row = frame.ScanLine(y);
        const std::uint8_t* before = last_.data() + static_cast<std::size_t>(y) * rowBytes;
        if (std::memcmp(row, before, rowBytes) == 0)
            continue;
        top = std::min(top, y);
        bottom = y;
        int first = 0;
        // Neither search needs a bound, because the row is known to differ somewhere. Differences
        // at x = 3 in one row and x = 6 in another give left 3 and width 6 - 3 + 1 = 4.
        while (std::memcmp(row + 3 * first, before + 3 * first, 3) == 0)
            ++first;
        int last = width_ - 1;
        while (std::memcmp(row + 3 * last, before + 3 * last, 3) == 0)
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    if (bottom >= 0)
        stored = {left, top, right - left + 1, bottom - top + 1, {}};
    // An unchanged frame is stored too, 0 by 0 with no ids, so it keeps its place in the sequence.
    return Store(frame, std::move(stored));
}

bool TGifFrameStore::Store(const TBitmap& frame, TStoredFrame stored)
{
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * 3;
    stored.Ids.resize(static_cast<std::size_t>(stored.Width) * static_cast<std::size_t>(stored.Height));
    std::uint16_t* ids = stored.Ids.data();
    for (int y = stored.Top; y < stored.Top + stored.Height; ++y) {
        const std::uint8_t* row = frame.ScanLine(y) + 3 * stored.Left;
        std::uint8_t* before = last_.data() + static_cast<std::size_t>(y) * rowBytes + 3 * stored.Left;
        for (int x = 0; x < stored.Width; ++x, row += 3, before += 3) {
            const int id = colours_.IdOf(PackedColourAt(row));
            if (id < 0)
                return false;
            *ids++ = static_cast<std::uint16_t>(id);
            // Only pixels that change count: a colour weighs as much as it is painted.
            if (frames_.empty() || std::memcmp(row, before, 3) != 0)
                colours_.Count(id, 1);
        }
        // Has to follow the loop over the row, which still compares with the old pixels.
        std::memcpy(last_.data() + static_cast<std::size_t>(y) * rowBytes + 3 * stored.Left,
                    frame.ScanLine(y) + 3 * stored.Left, 3 * static_cast<std::size_t>(stored.Width));
    }
    frames_.push_back(std::move(stored));
    return true;
}

bool TGifFrameStore::CountLastFrame()
{
    for (std::size_t pixel = 0; pixel < last_.size(); pixel += 3) {
        const int id = colours_.IdOf(PackedColourAt(last_.data() + pixel));
        if (id < 0)
            return false;
        colours_.Count(id, 1);
    }
    return true;
}
