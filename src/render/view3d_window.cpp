// The frame buffer and the mapping from plane coordinates (world units, v upward)
// to pixel columns and rows (v = Y2 at row 0).

#include "render/view3d.h"

#include "numbers/float_fault.h"
#include "render/view3d_arithmetic.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// A pixel column or row from its position; a NaN or a value outside the 32-bit
// range is the invalid-operation fault.
std::int32_t RoundToPixel(long double position)
{
    std::int32_t pixel = 0;
    if (!RoundsToPixel(position, pixel))
        throw FloatFault(FaultKind::InvalidOperation);
    return pixel;
}

}  // namespace

void TView3D::ClearImage(std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue)
{
    TBitmap& frame = Frame();
    if (frame.Height() == 0)
        return;
    // One row pixel by pixel, then copies of it: every row holds the same bytes.
    std::uint8_t* first = frame.ScanLine(0);
    for (int x = 0; x < frame.Width(); ++x) {
        first[3 * x] = Blue;
        first[3 * x + 1] = Green;
        first[3 * x + 2] = Red;
    }
    const std::size_t rowBytes = 3 * static_cast<std::size_t>(frame.Width());
    for (int y = 1; y < frame.Height(); ++y)
        std::memcpy(frame.ScanLine(y), first, rowBytes);
}

void TView3D::SetWindow(double X1, double X2, double Y1, double Y2)
{
    const TBitmap& frame = Frame();
    // Pixels per world unit; an empty window divides by zero (0 / 0 on an empty
    // frame buffer is the invalid operation).
    double scaleX = frame.Width() / (static_cast<long double>(X2) - X1);
    CheckFault(scaleX);
    ScaleX = scaleX;
    const int pictureHeight = Raster.PictureHeight > 0 ? Raster.PictureHeight : frame.Height();
    double scaleY = pictureHeight / (static_cast<long double>(Y2) - Y1);
    CheckFault(scaleY);
    ScaleY = scaleY;
    // The offsets use the scales as stored.
    double offsetX = -static_cast<long double>(X1) * ScaleX;
    CheckFault(offsetX);
    OffsetX = offsetX;
    double offsetY = static_cast<long double>(Y2) * ScaleY;
    CheckFault(offsetY);
    OffsetY = offsetY;
}

std::int32_t TView3D::ColOf(double u) { return RoundToPixel(ColumnPosition(ScaleX, OffsetX, u)); }

std::int32_t TView3D::RowOf(double v) { return RoundToPixel(RowPosition(OffsetY, ScaleY, v)); }
