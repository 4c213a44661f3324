// The triangle rasteriser: world triangles to pixels, outlined in the marker
// colour and filled row by row between the outermost marker pixels. Pixels are
// read and written in the frame buffer's row memory (bytes blue, green, red).

#include "render/view3d.h"

#include "render/line_walk.h"

#include <algorithm>
#include <cstdint>

namespace {

// The outline colour; a pixel whose three bytes are all this is an outline pixel.
constexpr std::uint8_t kMarker = 254;

bool IsMarker(const std::uint8_t* row, std::int64_t x)
{
    const std::uint8_t* pixel = row + 3 * x;
    return pixel[0] == kMarker && pixel[1] == kMarker && pixel[2] == kMarker;
}

void Paint(std::uint8_t* row, std::int64_t x, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    std::uint8_t* pixel = row + 3 * x;
    pixel[0] = blue;
    pixel[1] = green;
    pixel[2] = red;
}

bool IsInside(const TBitmap& frame, TPixelPos k)
{
    return k.x >= 0 && k.x < frame.Width() && k.y >= 0 && k.y < frame.Height();
}

// Sets pixels along a path in one colour, fetching a row's address only when the
// path moves to another row.
class LinePen {
public:
    LinePen(TBitmap& frame, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
        : frame_(frame), red_(red), green_(green), blue_(blue)
    {
    }

    // Precondition: (x, y) lies inside the frame buffer.
    void Set(std::int64_t x, std::int64_t y)
    {
        if (row_ == nullptr || y != y_) {
            y_ = y;
            row_ = frame_.ScanLine(static_cast<int>(y));
        }
        Paint(row_, x, red_, green_, blue_);
    }

private:
    TBitmap& frame_;
    std::uint8_t red_, green_, blue_;
    std::int64_t y_ = 0;
    std::uint8_t* row_ = nullptr;
};

} // namespace

void TView3D::DrawTriangle(TVector3 P1, TVector3 P2, TVector3 P3, std::uint8_t Red, std::uint8_t Green,
                           std::uint8_t Blue)
{
    // Each vertex by itself, so a vertex shared by two triangles lands on one pixel.
    TVector3 Q1, Q2, Q3;  // on the projection plane, world space
    CentralProject(P1, Q1);
    CentralProject(P2, Q2);
    CentralProject(P3, Q3);
    TPlanePoint plane1, plane2, plane3;  // plane coordinates u, v
    PlaneTo2D(Q1, plane1);
    PlaneTo2D(Q2, plane2);
    PlaneTo2D(Q3, plane3);
    TPixelPos K1, K2, K3;
    K1.x = ColOf(plane1.u);
    K1.y = RowOf(plane1.v);
    K2.x = ColOf(plane2.u);
    K2.y = RowOf(plane2.v);
    K3.x = ColOf(plane3.u);
    K3.y = RowOf(plane3.v);
    FillTriangle(K1, K2, K3, Red, Green, Blue);
}

void TView3D::FillTriangle(TPixelPos K1, TPixelPos K2, TPixelPos K3, std::uint8_t Red, std::uint8_t Green,
                           std::uint8_t Blue)
{
    TBitmap& frame = Frame();
    const std::int32_t xmin = std::min({K1.x, K2.x, K3.x});
    const std::int32_t xmax = std::max({K1.x, K2.x, K3.x});
    const std::int32_t ymin = std::min({K1.y, K2.y, K3.y});
    const std::int32_t ymax = std::max({K1.y, K2.y, K3.y});
    if (xmin < 0 || xmax >= frame.Width() || ymin < 0 || ymax >= frame.Height()) return;

    DrawLine(K1, K2, kMarker, kMarker, kMarker);
    DrawLine(K2, K3, kMarker, kMarker, kMarker);
    DrawLine(K1, K3, kMarker, kMarker, kMarker);

    // The edge from the highest to the lowest vertex has a pixel in every row, so
    // every row of the box finds a left end.
    for (std::int32_t y = ymin; y <= ymax; ++y) {
        std::uint8_t* row = frame.ScanLine(y);
        std::int32_t left = xmin;
        while (left <= xmax && !IsMarker(row, left)) ++left;
        if (left > xmax) continue;
        std::int32_t right = xmax;
        while (right > left && !IsMarker(row, right)) --right;
        for (std::int32_t x = left; x <= right; ++x) Paint(row, x, Red, Green, Blue);
    }
}

void TView3D::DrawLine(TPixelPos P, TPixelPos Q, std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue)
{
    TBitmap& frame = Frame();
    if (!IsInside(frame, P) || !IsInside(frame, Q)) return;
    LinePen pen(frame, Red, Green, Blue);
    WalkLine(P, Q, [&pen](std::int64_t x, std::int64_t y) { pen.Set(x, y); });
}
