#include "platform/shown_picture.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include <tmmintrin.h>

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;

// Four pixels of B, G, R bytes (three little-endian words) as four B, G, R, 0xFF
// words: the 32-bit pixel is the 24-bit one with an opaque fourth byte.
int WidenByShifts(const std::uint8_t* from, std::uint32_t* to, int width)
{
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
    return x;
}

// The same four pixels by one byte shuffle. Each load reads sixteen bytes for the
// twelve it uses, so it stops while six pixels are left: never a byte past the row.
[[gnu::target("ssse3")]] int WidenByShuffle(const std::uint8_t* from, std::uint32_t* to, int width)
{
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(kOpaque));
    int x = 0;
    for (; x + 6 <= width; x += 4, from += 12, to += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_or_si128(_mm_shuffle_epi8(pixels, spread), opaque));
    }
    return x;
}

// Where two runs of bytes first differ: the offset, or bytes if nowhere; eight bytes
// at a time, as a figure's edge may lie hundreds of pixels into its row.
std::size_t FirstDifference(const uchar* a, const uchar* b, std::size_t bytes)
{
    std::size_t at = 0;
    for (; at + 8 <= bytes; at += 8) {
        std::uint64_t x;
        std::uint64_t y;
        std::memcpy(&x, a + at, 8);
        std::memcpy(&y, b + at, 8);
        if (x != y)
            return at + static_cast<std::size_t>(std::countr_zero(x ^ y) / 8);
    }
    for (; at < bytes && a[at] == b[at]; ++at) {
    }
    return at;
}

// Where two runs of bytes last differ, counted from their start: the offset plus one,
// or 0 if nowhere.
std::size_t LastDifference(const uchar* a, const uchar* b, std::size_t bytes)
{
    std::size_t end = bytes;
    for (; end >= 8; end -= 8) {
        std::uint64_t x;
        std::uint64_t y;
        std::memcpy(&x, a + end - 8, 8);
        std::memcpy(&y, b + end - 8, 8);
        if (x != y)
            return end - static_cast<std::size_t>(std::countl_zero(x ^ y) / 8);
    }
    for (; end > 0 && a[end - 1] == b[end - 1]; --end) {
    }
    return end;
}

bool HasByteShuffle()
{
    static const bool has = __builtin_cpu_supports("ssse3");
    return has;
}

void CopyRow(const std::uint8_t* from, std::uint32_t* to, int width, TRowWidening widening)
{
    int x = widening == TRowWidening::Fastest && HasByteShuffle() ? WidenByShuffle(from, to, width) : 0;
    x += WidenByShifts(from + 3 * x, to + x, width - x);
    for (from += 3 * x, to += x; x < width; ++x, from += 3, ++to)
        *to = std::uint32_t{from[0]} | std::uint32_t{from[1]} << 8 | std::uint32_t{from[2]} << 16 | kOpaque;
}

}  // namespace

void CopyAsShownPicture(const QImage& picture, QImage& shown, TRowWidening widening)
{
    if (shown.size() != picture.size() || shown.format() != QImage::Format_RGB32)
        shown = QImage(picture.size(), QImage::Format_RGB32);
    CopyAsShownPicture(picture, shown, picture.rect(), widening);
}

void CopyAsShownPicture(const QImage& picture, QImage& shown, QRect within, TRowWidening widening)
{
    within &= picture.rect();
    for (int y = within.top(); y <= within.bottom(); ++y)
        CopyRow(picture.constScanLine(y) + 3 * static_cast<std::size_t>(within.left()),
                reinterpret_cast<std::uint32_t*>(shown.scanLine(y)) + within.left(), within.width(), widening);
}

TPictureFigure FigureOf(const QImage& picture)
{
    TPictureFigure figure;
    const int width = picture.width();
    if (width <= 0 || picture.height() <= 0)
        return figure;
    std::memcpy(figure.Ground.data(), picture.constScanLine(0), 3);
    std::vector<uchar> groundRow(3 * static_cast<std::size_t>(width));
    for (std::size_t i = 0; i < groundRow.size(); ++i)
        groundRow[i] = figure.Ground[i % 3];
    // Columns left of first and right of last are all ground in the rows seen so far:
    // a row of the figure is searched only outside them.
    int first = width;
    int last = -1;
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        const uchar* row = picture.constScanLine(y);
        if (std::memcmp(row, groundRow.data(), groundRow.size()) == 0)
            continue;
        if (top < 0)
            top = y;
        bottom = y;
        const std::size_t left = 3 * static_cast<std::size_t>(first);
        first = static_cast<int>(FirstDifference(row, groundRow.data(), left) / 3);
        const std::size_t right = 3 * static_cast<std::size_t>(last + 1);
        if (const std::size_t at = LastDifference(row + right, groundRow.data(), groundRow.size() - right))
            last = static_cast<int>((right + at - 1) / 3);
    }
    if (top >= 0)
        figure.Bounds = QRect(QPoint(first, top), QPoint(last, bottom));
    return figure;
}

void CopyShownPictureBack(const QImage& shown, uchar* rows, qsizetype bytesPerLine)
{
    for (int y = 0; y < shown.height(); ++y) {
        const auto* from = reinterpret_cast<const std::uint32_t*>(shown.constScanLine(y));
        std::uint8_t* to = rows + y * bytesPerLine;
        for (int x = 0; x < shown.width(); ++x, to += 3) {
            to[0] = static_cast<std::uint8_t>(from[x]);
            to[1] = static_cast<std::uint8_t>(from[x] >> 8);
            to[2] = static_cast<std::uint8_t>(from[x] >> 16);
        }
    }
}
