#include "platform/shown_picture.h"

#include <cstdint>
#include <cstring>

namespace {

// Four pixels of B, G, R bytes (three little-endian words) as four B, G, R, 0xFF
// words: the 32-bit pixel is the 24-bit one with an opaque fourth byte.
void CopyRow(const std::uint8_t* from, std::uint32_t* to, int width)
{
    constexpr std::uint32_t kOpaque = 0xFF000000u;
    constexpr std::uint32_t kColour = 0x00FFFFFFu;
    int x = 0;
    for (; x + 4 <= width; x += 4, from += 12, to += 4) {
        std::uint32_t word[3];
        std::memcpy(word, from, sizeof word);
        to[0] = word[0] | kOpaque;
        to[1] = ((word[0] >> 24 | word[1] << 8) & kColour) | kOpaque;
        to[2] = ((word[1] >> 16 | word[2] << 16) & kColour) | kOpaque;
        to[3] = word[2] >> 8 | kOpaque;
    }
    for (; x < width; ++x, from += 3, ++to)
        *to = std::uint32_t{from[0]} | std::uint32_t{from[1]} << 8 | std::uint32_t{from[2]} << 16 | kOpaque;
}

}  // namespace

void CopyAsShownPicture(const QImage& picture, QImage& shown)
{
    if (shown.size() != picture.size() || shown.format() != QImage::Format_RGB32)
        shown = QImage(picture.size(), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        CopyRow(picture.constScanLine(y), reinterpret_cast<std::uint32_t*>(shown.scanLine(y)), picture.width());
}
