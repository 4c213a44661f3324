// The triangle rasteriser: world triangles to pixels, outlined in the marker
// colour and filled row by row between the outermost marker pixels. Pixels are
// read and written in the frame buffer's row memory (bytes blue, green, red).

#include "render/view3d.h"

#include "render/line_walk.h"
#include "render/span_fill.h"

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

}  // namespace

bool TriangleFits(const TBitmap& frame, TPixelPos K1, TPixelPos K2, TPixelPos K3)
{
    return std::min({K1.x, K2.x, K3.x}) >= 0 && std::max({K1.x, K2.x, K3.x}) < frame.Width() &&
           std::min({K1.y, K2.y, K3.y}) >= 0 && std::max({K1.y, K2.y, K3.y}) < frame.Height();
}

void TView3D::DrawTriangle(TVector3 P1, TVector3 P2, TVector3 P3, std::uint8_t Red, std::uint8_t Green,
                           std::uint8_t Blue)
{
    TPlanePoint plane[3];
    TPixelPos K[3];
    ProjectTriangle(P1, P2, P3, plane, K);
    FillTriangle(K[0], K[1], K[2], Red, Green, Blue);
}

void TView3D::ProjectTriangle(TVector3 P1, TVector3 P2, TVector3 P3, TPlanePoint (&plane)[3], TPixelPos (&K)[3])
{
    // Each vertex by itself, so a vertex shared by two triangles lands on one pixel.
    const TVector3 P[3] = {P1, P2, P3};
    TVector3 Q[3];  // on the projection plane, world space
    for (int i = 0; i < 3; ++i)
        CentralProject(P[i], Q[i]);
    for (int i = 0; i < 3; ++i)
        PlaneTo2D(Q[i], plane[i]);
    for (int i = 0; i < 3; ++i) {
        K[i].x = ColOf(plane[i].u);
        K[i].y = RowOf(plane[i].v);
    }
}

void TView3D::FillTriangle(TPixelPos K1, TPixelPos K2, TPixelPos K3, std::uint8_t Red, std::uint8_t Green,
                           std::uint8_t Blue)
{
    TBitmap& frame = Frame();
    if (!(Raster == TRasterFrame{})) {
        // Clipped or in bands: the outline rule's spans, found without markers, since
        // the outline may run far outside the frame buffer.
        FillTriangleIn(frame, Raster, K1, K2, K3, Red, Green, Blue);
        return;
    }
    const std::int32_t xmin = std::min({K1.x, K2.x, K3.x});
    const std::int32_t xmax = std::max({K1.x, K2.x, K3.x});
    const std::int32_t ymin = std::min({K1.y, K2.y, K3.y});
    const std::int32_t ymax = std::max({K1.y, K2.y, K3.y});
    if (!TriangleFits(frame, K1, K2, K3))
        return;

    DrawLine(K1, K2, kMarker, kMarker, kMarker);
    DrawLine(K2, K3, kMarker, kMarker, kMarker);
    DrawLine(K1, K3, kMarker, kMarker, kMarker);

    // The edge from the highest to the lowest vertex has a pixel in every row, so
    // every row of the box finds a left end.
    for (std::int32_t y = ymin; y <= ymax; ++y) {
        std::uint8_t* row = frame.ScanLine(y);
        std::int32_t left = xmin;
        while (left <= xmax && !IsMarker(row, left))
            ++left;
        if (left > xmax)
            continue;
        std::int32_t right = xmax;
        while (right > left && !IsMarker(row, right))
            --right;
        for (std::int32_t x = left; x <= right; ++x)
            Paint(row, x, Red, Green, Blue);
    }
}

void TView3D::DrawLine(TPixelPos P, TPixelPos Q, std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue)
{
    TBitmap& frame = Frame();
    if (!IsInside(frame, P) || !IsInside(frame, Q))
        return;
    LinePen pen(frame, Red, Green, Blue);
    WalkLine(P, Q, [&pen](std::int64_t x, std::int64_t y) { pen.Set(x, y); });
}
