#pragma once
// The arithmetic of the view's vector helpers, central projection and pixel
// conversion, without the fault tests. TView3D's operations test the flags after
// each step; the fast paint pass once per facet. Both run these same expressions,
// so both give the same bits: every intermediate in extended precision, rounded to
// double where the view's operations store a double.

#include "render/geometry_types.h"

#include <cmath>
#include <cstdint>
#include <limits>

// a - b, the vector from b to a.
inline TVector3 Difference(TVector3 a, TVector3 b)
{
    TVector3 out;
    out.x = static_cast<long double>(a.x) - b.x;
    out.y = static_cast<long double>(a.y) - b.y;
    out.z = static_cast<long double>(a.z) - b.z;
    return out;
}

// a x b, right-handed.
inline TVector3 CrossProduct(TVector3 a, TVector3 b)
{
    TVector3 cross;
    cross.x = static_cast<long double>(a.y) * b.z - static_cast<long double>(b.y) * a.z;
    cross.y = static_cast<long double>(a.z) * b.x - static_cast<long double>(a.x) * b.z;
    cross.z = static_cast<long double>(a.x) * b.y - static_cast<long double>(b.x) * a.y;
    return cross;
}

// a . b, summed x, y, z.
inline double DotProduct(TVector3 a, TVector3 b)
{
    return static_cast<long double>(a.x) * b.x + static_cast<long double>(a.y) * b.y +
           static_cast<long double>(a.z) * b.z;
}

inline double Length(TVector3 a)
{
    return sqrtl(static_cast<long double>(a.x) * a.x + static_cast<long double>(a.y) * a.y +
                 static_cast<long double>(a.z) * a.z);
}

// Vectors shorter than this have no direction worth a cosine.
inline constexpr long double kShortestDirected = 1e-25L;

// The cosine from a dot product and two lengths, both at least kShortestDirected.
inline double CosineOf(double dot, double lengthA, double lengthB)
{
    const long double cosine = dot / static_cast<long double>(lengthA) / lengthB;
    return static_cast<double>(cosine);
}

// The cosine of the angle between a and b, 0 when either is shorter than
// kShortestDirected; check(value) follows each value the steps store.
template <class Check>
double CosAngleOf(TVector3 a, TVector3 b, Check check)
{
    double lengthA = Length(a);
    check(lengthA);
    if (lengthA < kShortestDirected)
        return 0;
    double lengthB = Length(b);
    check(lengthB);
    if (lengthB < kShortestDirected)
        return 0;
    double dot = DotProduct(a, b);
    check(dot);
    return CosineOf(dot, lengthA, lengthB);
}

// CosAngleOf(a, b) from lengths already computed, without fault tests.
inline double CosAngleOfLengths(TVector3 a, double lengthA, TVector3 b, double lengthB)
{
    if (lengthA < kShortestDirected || lengthB < kShortestDirected)
        return 0;
    return CosineOf(DotProduct(a, b), lengthA, lengthB);
}

// Minus the eye's distance along the view direction: the numerator of every
// central projection's line parameter.
inline double ProjectionNumerator(TVector3 eye, TVector3 viewDir)
{
    return -(static_cast<long double>(viewDir.x) * eye.x) - static_cast<long double>(viewDir.y) * eye.y -
           static_cast<long double>(viewDir.z) * eye.z;
}

// A point relative to the eye, in extended precision, not stored.
struct TEyeRay {
    long double x;
    long double y;
    long double z;
};

inline TEyeRay RayTo(TVector3 eye, TVector3 point)
{
    return {static_cast<long double>(point.x) - eye.x, static_cast<long double>(point.y) - eye.y,
            static_cast<long double>(point.z) - eye.z};
}

// The line parameter where the ray meets the projection plane: numerator / depth.
inline double RayParameter(TEyeRay ray, TVector3 viewDir, double numerator)
{
    const long double depth = ray.x * viewDir.x + ray.y * viewDir.y + ray.z * viewDir.z;
    return numerator / depth;
}

inline TVector3 PointOnRay(TEyeRay ray, double t, TVector3 eye)
{
    TVector3 point;
    point.x = ray.x * t + eye.x;
    point.y = ray.y * t + eye.y;
    point.z = ray.z * t + eye.z;
    return point;
}

// The plane coordinates of a point of the projection plane; rows of matrix world
// x, y, z, columns u, v.
inline TPlanePoint PlaneCoordinates(const double (&matrix)[3][2], TVector3 point)
{
    TPlanePoint plane;
    plane.u = static_cast<long double>(matrix[0][0]) * point.x + static_cast<long double>(matrix[1][0]) * point.y +
              static_cast<long double>(matrix[2][0]) * point.z;
    plane.v = static_cast<long double>(matrix[0][1]) * point.x + static_cast<long double>(matrix[1][1]) * point.y +
              static_cast<long double>(matrix[2][1]) * point.z;
    return plane;
}

inline long double ColumnPosition(double scaleX, double offsetX, double u)
{
    return static_cast<long double>(scaleX) * u + offsetX;
}

inline long double RowPosition(double offsetY, double scaleY, double v)
{
    return offsetY - static_cast<long double>(scaleY) * v;
}

// Rounds a pixel position to the nearest integer, ties to even (the default
// rounding mode). False for a NaN or a value outside the 32-bit range, tested
// before converting so that the conversion itself is always defined. rintl rounds
// exactly as nearbyintl does in the default mode, and the inexact flag it may
// raise is ignored; nearbyintl saves and restores the whole floating-point
// environment on every call, which made it the most expensive step of a paint pass.
inline bool RoundsToPixel(long double position, std::int32_t& pixel)
{
    const long double rounded = std::rintl(position);
    constexpr long double kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr long double kHighest = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(rounded) || rounded < kLowest || rounded > kHighest)
        return false;
    // Through double, exact for a whole number in this range: the SSE conversion
    // needs no switch of the x87 rounding mode, which stalls the pipeline.
    pixel = static_cast<std::int32_t>(static_cast<double>(rounded));
    return true;
}
