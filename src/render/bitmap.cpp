/*
 * Changing either dimension builds a fresh zeroed buffer, copies the overlapping part of each row
 * and swaps it in, so pointers from ScanLine or Bits do not survive a resize.
 */
#include "render/bitmap.h"

#include "numbers/fresh_pages.h"

#include <algorithm>
#include <cstring>

namespace {
// Rounds up to a multiple of 4: width 5 gives 15 + 3 = 18, masked to 16.
std::size_t AlignedRowBytes(int width) { return (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3}; }
}  // namespace

void TBitmap::SetWidth(int width) { Resize(width, height_); }

void TBitmap::SetHeight(int height) { Resize(width_, height); }

void TBitmap::Resize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    const std::size_t rowBytes = AlignedRowBytes(width);
    decltype(pixels_) pixels(rowBytes * static_cast<std::size_t>(height));  // zero from calloc
    PrepareForWriting(pixels.data(), pixels.size());                        // every render writes it all
    const std::size_t keptBytes = std::min(rowBytes, bytesPerLine_);
    for (int y = 0; y < std::min(height, height_); ++y)
        std::memcpy(pixels.data() + y * rowBytes, pixels_.data() + y * bytesPerLine_, keptBytes);
    // The old buffer goes to the local, which frees it on return.
    pixels_.swap(pixels);
    width_ = width;
    height_ = height;
    bytesPerLine_ = rowBytes;
}
