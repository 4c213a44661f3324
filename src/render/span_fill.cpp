#include "render/span_fill.h"

#include "render/line_walk.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The outline's extent in each row of the box: columns first to last. Kept between
// calls, since a render fills thousands of triangles.
struct TRowExtent {
    std::int32_t First;
    std::int32_t Last;
};
std::vector<TRowExtent> rowExtents;

// Pixels first to last of a row in one colour: four bytes at a time, each store
// overwriting the spare byte of the one before, the last pixel three bytes alone.
void FillSpan(std::uint8_t* row, std::int32_t first, std::int32_t last, std::uint32_t colourWord)
{
    std::uint8_t* pixel = row + 3 * static_cast<std::size_t>(first);
    for (std::int32_t x = first; x < last; ++x, pixel += 3) std::memcpy(pixel, &colourWord, 4);
    pixel[0] = static_cast<std::uint8_t>(colourWord);
    pixel[1] = static_cast<std::uint8_t>(colourWord >> 8);
    pixel[2] = static_cast<std::uint8_t>(colourWord >> 16);
}

}  // namespace

void FillTriangleSpans(TBitmap& frame, TPixelPos K1, TPixelPos K2, TPixelPos K3, std::uint8_t Red,
                       std::uint8_t Green, std::uint8_t Blue)
{
    const std::int32_t xmin = std::min({K1.x, K2.x, K3.x});
    const std::int32_t xmax = std::max({K1.x, K2.x, K3.x});
    const std::int32_t ymin = std::min({K1.y, K2.y, K3.y});
    const std::int32_t ymax = std::max({K1.y, K2.y, K3.y});
    if (xmin < 0 || xmax >= frame.Width() || ymin < 0 || ymax >= frame.Height()) return;

    const std::size_t rows = static_cast<std::size_t>(ymax - ymin) + 1;
    if (rowExtents.size() < rows) rowExtents.resize(rows);
    TRowExtent* const extents = rowExtents.data();
    for (std::size_t r = 0; r < rows; ++r) extents[r] = {xmax + 1, xmin - 1};
    const auto widen = [extents, ymin](std::int64_t x, std::int64_t y) {
        TRowExtent& extent = extents[y - ymin];
        extent.First = std::min(extent.First, static_cast<std::int32_t>(x));
        extent.Last = std::max(extent.Last, static_cast<std::int32_t>(x));
    };
    WalkLine(K1, K2, widen);
    WalkLine(K2, K3, widen);
    WalkLine(K1, K3, widen);

    const std::uint32_t colourWord = Blue | static_cast<std::uint32_t>(Green) << 8 | static_cast<std::uint32_t>(Red) << 16;
    for (std::size_t r = 0; r < rows; ++r) {
        const TRowExtent extent = extents[r];
        if (extent.First > extent.Last) continue;  // no outline pixel in this row
        FillSpan(frame.ScanLine(ymin + static_cast<int>(r)), extent.First, extent.Last, colourWord);
    }
}
