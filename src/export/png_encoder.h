#pragma once
// The frame buffer as PNG bytes, made for pictures of flat areas: every row is stored
// unfiltered and compressed by repeating the pixel to the left or the row above, which
// is what flat shading leaves, without searching for other matches.

#include "render/bitmap.h"

#include <cstdint>
#include <vector>

// The PNG (8-bit RGB, not interlaced) of frame: lossless, read back pixel for pixel.
std::vector<std::uint8_t> EncodePng(const TBitmap& frame);
