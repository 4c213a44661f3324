#pragma once
// Points, positions and colours shared by the camera, the rasteriser and the renders.

#include <cstdint>

// A point or direction in world space.
struct TVector3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

// A point of the picture plane in world units: u to the right, v upward.
struct TPlanePoint {
    double u = 0;
    double v = 0;
};

// A pixel of the frame buffer: x the column (0 at the left), y the row (0 at the top).
struct TPixelPos {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// A colour as the drawing operations take it: red, green, blue.
struct TRgb {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
    friend bool operator==(const TRgb&, const TRgb&) = default;
};
