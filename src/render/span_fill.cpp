#include "render/span_fill.h"

#include "render/line_walk.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// The outline's extent in each row of the box: columns first to last. Kept between
// calls, since a render fills thousands of triangles.
struct TRowExtent {
    std::int32_t First;
    std::int32_t Last;
};
std::vector<TRowExtent> rowExtents;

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
    std::fill_n(rowExtents.begin(), rows,
                TRowExtent{std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()});
    const auto widen = [ymin](std::int64_t x, std::int64_t y) {
        TRowExtent& extent = rowExtents[static_cast<std::size_t>(y - ymin)];
        extent.First = std::min(extent.First, static_cast<std::int32_t>(x));
        extent.Last = std::max(extent.Last, static_cast<std::int32_t>(x));
    };
    WalkLine(K1, K2, widen);
    WalkLine(K2, K3, widen);
    WalkLine(K1, K3, widen);

    for (std::size_t r = 0; r < rows; ++r) {
        const TRowExtent extent = rowExtents[r];
        if (extent.First > extent.Last) continue;  // no outline pixel in this row
        std::uint8_t* pixel = frame.ScanLine(ymin + static_cast<int>(r)) + 3 * static_cast<std::size_t>(extent.First);
        for (std::int32_t x = extent.First; x <= extent.Last; ++x, pixel += 3) {
            pixel[0] = Blue;
            pixel[1] = Green;
            pixel[2] = Red;
        }
    }
}
