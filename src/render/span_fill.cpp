#include "render/span_fill.h"

#include "render/line_walk.h"

#include <algorithm>
#include <cstring>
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

struct TBox {
    std::int32_t xmin, xmax, ymin, ymax;
};

TBox BoxOf(TPixelPos a, TPixelPos b, TPixelPos c)
{
    return {std::min({a.x, b.x, c.x}), std::max({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::max({a.y, b.y, c.y})};
}

TBox Union(const TBox& a, const TBox& b)
{
    return {std::min(a.xmin, b.xmin), std::max(a.xmax, b.xmax), std::min(a.ymin, b.ymin), std::max(a.ymax, b.ymax)};
}

bool Inside(const TBitmap& frame, const TBox& box)
{
    return box.xmin >= 0 && box.xmax < frame.Width() && box.ymin >= 0 && box.ymax < frame.Height();
}

// perRow empty extents for each row of the box, row after row.
TRowExtent* ExtentsFor(const TBox& box, std::size_t perRow)
{
    const std::size_t count = perRow * (static_cast<std::size_t>(box.ymax - box.ymin) + 1);
    if (rowExtents.size() < count)
        rowExtents.resize(count);
    std::fill_n(rowExtents.begin(), count, TRowExtent{box.xmax + 1, box.xmin - 1});
    return rowExtents.data();
}

void Widen(TRowExtent& extent, std::int64_t first, std::int64_t last)
{
    extent.First = std::min(extent.First, static_cast<std::int32_t>(first));
    extent.Last = std::max(extent.Last, static_cast<std::int32_t>(last));
}

// One colour as the bytes of four pixels in a row.
struct TSpanColour {
    std::uint8_t FourPixels[12];
};

TSpanColour SpanColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    TSpanColour colour{};
    for (int i = 0; i < 4; ++i) {
        colour.FourPixels[3 * i] = blue;
        colour.FourPixels[3 * i + 1] = green;
        colour.FourPixels[3 * i + 2] = red;
    }
    return colour;
}

// Pixels first to last of a row in one colour, by stores of whole pixels that may
// overlap one another but write no byte outside the span: four pixels at a time and a
// last four ending at the span's end, or for short spans two or one. Few branches,
// since span widths vary from row to row beyond any prediction.
void FillSpan(std::uint8_t* row, std::int32_t first, std::int32_t last, const TSpanColour& colour)
{
    std::uint8_t* const begin = row + 3 * static_cast<std::size_t>(first);
    std::uint8_t* const end = row + 3 * (static_cast<std::size_t>(last) + 1);
    const std::size_t bytes = static_cast<std::size_t>(end - begin);
    if (bytes < 12) {
        if (bytes == 3) {
            std::memcpy(begin, colour.FourPixels, 3);
        } else {  // two or three pixels: the first two and the last two
            std::memcpy(begin, colour.FourPixels, 6);
            std::memcpy(end - 6, colour.FourPixels, 6);
        }
        return;
    }
    for (std::uint8_t* pixel = begin; pixel < end - 12; pixel += 12)
        std::memcpy(pixel, colour.FourPixels, 12);
    std::memcpy(end - 12, colour.FourPixels, 12);
}

// Whether the frame buffer is the whole picture, as always.
bool WholePicture(const TBitmap& frame, const TRasterFrame& raster)
{
    return raster.BandTop == 0 && (raster.PictureHeight == 0 || raster.PictureHeight == frame.Height());
}

bool InsidePicture(const TBitmap& frame, const TRasterFrame& raster, const TBox& box)
{
    const std::int32_t height = raster.PictureHeight > 0 ? raster.PictureHeight : frame.Height();
    return box.xmin >= 0 && box.xmax < frame.Width() && box.ymin >= 0 && box.ymax < height;
}

// A clipped triangle's extent in each row it draws, 64-bit: its columns may lie
// anywhere in the 32-bit range and beyond it by one. Kept between calls.
struct TWideExtent {
    std::int64_t First;
    std::int64_t Last;
};
std::vector<TWideExtent> wideExtents;

// The rows of the triangle between picture rows top and bottom, each from the
// leftmost to the rightmost outline pixel, cut to the frame buffer's columns. An
// edge whose rows all lie between them is walked as FillTriangleSpans walks it;
// one reaching beyond is asked row by row for the rows between.
void FillRowsBetween(TBitmap& frame, std::int32_t bandTop, std::int64_t top, std::int64_t bottom,
                     const TPixelPos (&K)[3], const TSpanColour& colour)
{
    const std::size_t rows = static_cast<std::size_t>(bottom - top) + 1;
    if (wideExtents.size() < rows)
        wideExtents.resize(rows);
    std::fill_n(wideExtents.begin(), rows,
                TWideExtent{std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()});
    const auto widen = [&](std::int64_t y, std::int64_t first, std::int64_t last) {
        TWideExtent& extent = wideExtents[static_cast<std::size_t>(y - top)];
        extent.First = std::min(extent.First, first);
        extent.Last = std::max(extent.Last, last);
    };
    const int ends[3][2] = {{0, 1}, {1, 2}, {0, 2}};
    for (const auto& end : ends) {
        const TPixelPos A = K[end[0]];
        const TPixelPos B = K[end[1]];
        const std::int64_t edgeTop = std::min(A.y, B.y);
        const std::int64_t edgeBottom = std::max(A.y, B.y);
        if (edgeTop >= top && edgeBottom <= bottom) {
            WalkLineRows(A, B, widen);
            continue;
        }
        for (std::int64_t y = std::max(edgeTop, top); y <= std::min(edgeBottom, bottom); ++y) {
            std::int64_t first = 0;
            std::int64_t last = 0;
            LineColumnsInRow(A, B, y, first, last);
            widen(y, first, last);
        }
    }
    const std::int64_t lastColumn = frame.Width() - 1;
    for (std::int64_t y = top; y <= bottom; ++y) {
        const TWideExtent extent = wideExtents[static_cast<std::size_t>(y - top)];
        const std::int64_t first = std::max<std::int64_t>(extent.First, 0);
        const std::int64_t last = std::min(extent.Last, lastColumn);
        if (first <= last)
            FillSpan(frame.ScanLine(static_cast<int>(y - bandTop)), static_cast<std::int32_t>(first),
                     static_cast<std::int32_t>(last), colour);
    }
}

}  // namespace

void FillTriangleSpans(TBitmap& frame, TPixelPos K1, TPixelPos K2, TPixelPos K3, std::uint8_t Red, std::uint8_t Green,
                       std::uint8_t Blue)
{
    const TBox box = BoxOf(K1, K2, K3);
    if (!Inside(frame, box))
        return;
    TRowExtent* const extents = ExtentsFor(box, 1);
    const auto widen = [extents, &box](std::int64_t y, std::int64_t first, std::int64_t last) {
        Widen(extents[y - box.ymin], first, last);
    };
    WalkLineRows(K1, K2, widen);
    WalkLineRows(K2, K3, widen);
    WalkLineRows(K1, K3, widen);
    const TSpanColour colour = SpanColour(Red, Green, Blue);
    for (std::int32_t y = box.ymin; y <= box.ymax; ++y) {
        const TRowExtent extent = extents[y - box.ymin];
        if (extent.First <= extent.Last)
            FillSpan(frame.ScanLine(y), extent.First, extent.Last, colour);
    }
}

void FillFacetSpans(TBitmap& frame, const TPixelPos (&K)[4], std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue)
{
    const TBox first = BoxOf(K[0], K[1], K[2]);
    const TBox second = BoxOf(K[2], K[3], K[0]);
    if (!Inside(frame, first) || !Inside(frame, second)) {
        FillTriangleSpans(frame, K[0], K[1], K[2], Red, Green, Blue);
        FillTriangleSpans(frame, K[2], K[3], K[0], Red, Green, Blue);
        return;
    }
    // Both triangles are drawn in one colour, so the facet's pixels are the union
    // of theirs: per row, each triangle's span, merged where they meet.
    const TBox box = Union(first, second);
    TRowExtent* const extents = ExtentsFor(box, 2);  // per row: the first triangle's, the second's
    const auto widenFirst = [extents, &box](std::int64_t y, std::int64_t first, std::int64_t last) {
        Widen(extents[2 * (y - box.ymin)], first, last);
    };
    const auto widenSecond = [extents, &box](std::int64_t y, std::int64_t first, std::int64_t last) {
        Widen(extents[2 * (y - box.ymin) + 1], first, last);
    };
    const auto widenBoth = [extents, &box](std::int64_t y, std::int64_t first, std::int64_t last) {
        Widen(extents[2 * (y - box.ymin)], first, last);
        Widen(extents[2 * (y - box.ymin) + 1], first, last);
    };
    WalkLineRows(K[0], K[1], widenFirst);
    WalkLineRows(K[1], K[2], widenFirst);
    WalkLineRows(K[0], K[2], widenBoth);  // the shared diagonal: the same pixels from either end
    WalkLineRows(K[2], K[3], widenSecond);
    WalkLineRows(K[3], K[0], widenSecond);
    const TSpanColour colour = SpanColour(Red, Green, Blue);
    for (std::int32_t y = box.ymin; y <= box.ymax; ++y) {
        const TRowExtent a = extents[2 * (y - box.ymin)];
        const TRowExtent b = extents[2 * (y - box.ymin) + 1];
        std::uint8_t* row = frame.ScanLine(y);
        const bool hasA = a.First <= a.Last;
        const bool hasB = b.First <= b.Last;
        if (hasA && hasB && a.First <= b.Last + 1 && b.First <= a.Last + 1) {
            FillSpan(row, std::min(a.First, b.First), std::max(a.Last, b.Last), colour);
        } else {
            if (hasA)
                FillSpan(row, a.First, a.Last, colour);
            if (hasB)
                FillSpan(row, b.First, b.Last, colour);
        }
    }
}

void FillTriangleIn(TBitmap& frame, const TRasterFrame& raster, TPixelPos K1, TPixelPos K2, TPixelPos K3,
                    std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue)
{
    const TBox box = BoxOf(K1, K2, K3);
    const bool whole = WholePicture(frame, raster);
    if (whole && Inside(frame, box)) {
        FillTriangleSpans(frame, K1, K2, K3, Red, Green, Blue);
        return;
    }
    if (!raster.ClipEdges && !InsidePicture(frame, raster, box))
        return;
    // The picture's rows that both the triangle and the frame buffer hold.
    const std::int64_t pictureBottom =
        std::int64_t{raster.PictureHeight > 0 ? raster.PictureHeight : frame.Height()} - 1;
    const std::int64_t top = std::max<std::int64_t>({box.ymin, raster.BandTop, 0});
    const std::int64_t bottom =
        std::min<std::int64_t>({box.ymax, std::int64_t{raster.BandTop} + frame.Height() - 1, pictureBottom});
    if (top > bottom || box.xmax < 0 || box.xmin >= frame.Width())
        return;
    const TPixelPos K[3] = {K1, K2, K3};
    FillRowsBetween(frame, raster.BandTop, top, bottom, K, SpanColour(Red, Green, Blue));
}

void FillFacetIn(TBitmap& frame, const TRasterFrame& raster, const TPixelPos (&K)[4], std::uint8_t Red,
                 std::uint8_t Green, std::uint8_t Blue)
{
    if (WholePicture(frame, raster) && Inside(frame, BoxOf(K[0], K[1], K[2])) &&
        Inside(frame, BoxOf(K[2], K[3], K[0]))) {
        FillFacetSpans(frame, K, Red, Green, Blue);
        return;
    }
    FillTriangleIn(frame, raster, K[0], K[1], K[2], Red, Green, Blue);
    FillTriangleIn(frame, raster, K[2], K[3], K[0], Red, Green, Blue);
}
