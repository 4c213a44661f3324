#pragma once
// The view state and drawing operations that every render works on: the
// world-window mapping, the camera, the light, the central projection and the
// triangle rasteriser, drawing into a 24-bit frame buffer. Plain computation: no
// windowing here, so renders, tests and benchmarks can run it on any TBitmap.
//
// Every intermediate is formed in extended precision (long double) and rounded
// to double where a field or a result is stored. Operations that can fault test
// the floating-point flags at once (float_fault.h).

#include "render/bitmap.h"
#include "render/geometry_types.h"
#include "render/raster_frame.h"

#include <cstdint>

// Whether FillTriangle draws the triangle K1 K2 K3 at all: its bounding box lies
// inside the frame buffer.
bool TriangleFits(const TBitmap& frame, TPixelPos K1, TPixelPos K2, TPixelPos K3);

// The background colour every render clears the frame buffer to, red, green, blue.
inline constexpr std::uint8_t kBackgroundRed = 255;
inline constexpr std::uint8_t kBackgroundGreen = 255;
inline constexpr std::uint8_t kBackgroundBlue = 230;

class TView3D {
public:
    explicit TView3D(TBitmap& frame) : frame_(&frame) {}
    virtual ~TView3D() = default;

    // The frame buffer: W by H pixels of bytes blue, green, red.
    TBitmap& Frame() { return *frame_; }
    const TBitmap& Frame() const { return *frame_; }
    // Draws into frame from now on; frame must outlive the view's drawing.
    void AttachFrame(TBitmap& frame) { frame_ = &frame; }

    // --- World window and frame buffer ---

    // Every pixel becomes the bytes B, G, R (colours are passed red first).
    void ClearImage(std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue);
    // Maps the world window to the picture: the frame buffer, or Raster.PictureHeight
    // rows of its width. X2 = X1 or Y2 = Y1 throws FloatFault(DivisionByZero).
    void SetWindow(double X1, double X2, double Y1, double Y2);
    // ScaleX * u + OffsetX, rounded to nearest (ties to even); a result outside the
    // 32-bit range throws FloatFault(InvalidOperation).
    std::int32_t ColOf(double u);
    // OffsetY - ScaleY * v, rounded as ColOf.
    std::int32_t RowOf(double v);

    // --- Camera, light and projection (angles in degrees) ---

    // Writes Eye (the output), ViewDir and ProjMatrix from the viewing angles and
    // the eye distance. A zero component of the view direction throws
    // FloatFault(DivisionByZero).
    void SetCamera(TVector3& Eye, double Alfa, double Beta, double Dist);
    // V := (cos A cos B, sin A cos B, sin B).
    void AnglesToVector(TVector3& V, double A, double B);
    // Q := where the line from Eye through P meets the plane through the origin
    // normal to ViewDir. d = 0 throws DivisionByZero (InvalidOperation if n = 0 too).
    void CentralProject(TVector3 P, TVector3& Q);
    // S := the plane coordinates of P through ProjMatrix.
    void PlaneTo2D(TVector3 P, TPlanePoint& S);

    // Out := B - A, the vector from A to B.
    void VecSub(TVector3 A, TVector3 B, TVector3& Out);
    double Dot(TVector3 A, TVector3 B);
    // Out := A x B, right-handed.
    void Cross(TVector3 A, TVector3 B, TVector3& Out);
    double VecLen(TVector3 A);
    // Cosine of the angle between A and B; 0 when either is shorter than 1e-25.
    double CosAngle(TVector3 A, TVector3 B);

    // --- Triangle rasteriser (colours red, green, blue) ---

    // Projects the three world points (ProjectTriangle) and fills the triangle
    // between their pixels.
    void DrawTriangle(TVector3 P1, TVector3 P2, TVector3 P3, std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue);
    // DrawTriangle's projection: each point centrally projected, then its plane
    // coordinates, then its pixel (K[i] from plane[i]), in that order, so the same
    // fault comes first. FloatFault propagates.
    void ProjectTriangle(TVector3 P1, TVector3 P2, TVector3 P3, TPlanePoint (&plane)[3], TPixelPos (&K)[3]);
    // Outlines the triangle in the marker colour 254, 254, 254 and fills each row of
    // its bounding box between the outermost marker pixels. A box reaching outside
    // the frame buffer, even by one pixel, draws nothing. Under a Raster other than
    // the default: the same rows' spans, drawn where they fall on the frame buffer's
    // rows of the picture, for a box inside the picture or with ClipEdges any box.
    void FillTriangle(TPixelPos K1, TPixelPos K2, TPixelPos K3, std::uint8_t Red, std::uint8_t Green,
                      std::uint8_t Blue);
    // Sets the pixels of the line from P to Q (the same set from either end); draws
    // nothing when an end point lies outside the frame buffer.
    void DrawLine(TPixelPos P, TPixelPos Q, std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue);

    // How the rasteriser meets the picture's edge and which rows it draws.
    TRasterFrame Raster;

    // --- View state, in the view window's declaration order ---

    std::uint8_t ColorR = 0;  // current fill colour, set by the shading of each facet
    std::uint8_t ColorG = 0;
    std::uint8_t ColorB = 0;
    double AlfaLight = 0;          // light azimuth, degrees
    double BetaLight = 0;          // light elevation, degrees
    TVector3 LightDir;             // unit vector from the origin toward the light
    double CenterDist = 0;         // eye distance from the origin, world units
    TVector3 Eye;                  // centre of the central projection, world space
    TVector3 ViewDir;              // unit vector from the origin toward the eye
    double ScaleX = 0;             // pixels per world unit across: W / (X2 - X1)
    double ScaleY = 0;             // pixels per world unit down the picture: H / (Y2 - Y1)
    double OffsetX = 0;            // column of u = 0
    double OffsetY = 0;            // row of v = 0
    double ProjMatrix[3][2] = {};  // rows world x, y, z; columns plane u, v
    double X1 = 0;                 // world window: left, right, bottom, top (plane units)
    double X2 = 0;
    double Y1 = 0;
    double Y2 = 0;
    double R1 = 0;  // parameter r: limits and sampling step
    double R2 = 0;
    double RStep = 0;
    double S1 = 0;  // parameter s: limits and sampling step
    double S2 = 0;
    double SStep = 0;

private:
    TBitmap* frame_ = nullptr;
};
