// The frame buffer and the mapping from plane coordinates (world units, v upward)
// to pixel columns and rows (v = Y2 at row 0).

#include "render/view3d.h"

#include "numbers/float_fault.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Rounds a pixel coordinate formed in extended precision to the nearest integer,
// ties to even (the default rounding mode). A NaN or a value outside the 32-bit
// range is the invalid-operation fault, tested before converting so that the
// conversion itself is always defined. rintl rounds exactly as nearbyintl does in
// the default mode, and the inexact flag it may raise is ignored; nearbyintl saves
// and restores the whole floating-point environment on every call, which made it
// the most expensive step of a paint pass.
std::int32_t RoundToPixel(long double position)
{
    const long double rounded = std::rintl(position);
    constexpr long double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr long double highest = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(rounded) || rounded < lowest || rounded > highest)
        throw FloatFault(FaultKind::InvalidOperation);
    return static_cast<std::int32_t>(rounded);
}

} // namespace

void TView3D::ClearImage(std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue)
{
    TBitmap& frame = Frame();
    const int width = frame.Width();
    for (int y = 0; y < frame.Height(); ++y) {
        std::uint8_t* pixel = frame.ScanLine(y);
        for (int x = 0; x < width; ++x, pixel += 3) {
            pixel[0] = Blue;
            pixel[1] = Green;
            pixel[2] = Red;
        }
    }
}

void TView3D::SetWindow(double X1, double X2, double Y1, double Y2)
{
    const TBitmap& frame = Frame();
    // Pixels per world unit; an empty window divides by zero (0 / 0 on an empty
    // frame buffer is the invalid operation).
    double scaleX = frame.Width() / (static_cast<long double>(X2) - X1);
    CheckFault(scaleX);
    ScaleX = scaleX;
    double scaleY = frame.Height() / (static_cast<long double>(Y2) - Y1);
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

std::int32_t TView3D::ColOf(double u)
{
    return RoundToPixel(static_cast<long double>(ScaleX) * u + OffsetX);
}

std::int32_t TView3D::RowOf(double v)
{
    return RoundToPixel(OffsetY - static_cast<long double>(ScaleY) * v);
}
