/*
 * Checks a view that turns world points into painted pixels, one stage at a time, against values
 * worked out independently of it. The stages run in the order in which a triangle passes through
 * them: camera angles give an eye and two axes, the central projection gives plane coordinates,
 * the window scales these to columns and rows, and the filler paints. A view paints into the
 * bitmap it was constructed with, so the tests draw through the view and read the bytes back from
 * the bitmap. The window and the camera are set before world triangles are drawn, while fills and
 * lines take pixel positions and need neither. Line drawing is held against a second
 * implementation over a full grid of end points, and the row-by-row walk against the pixel walk.
 */
#include "render/view3d.h"
#include "render/line_walk.h"
#include "support/raised_fault.h"

#include "numbers/float_fault.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The expected camera values are known to six decimal places.
constexpr double kSixPlaces = 5e-7;
// Geometric identities that hold apart from rounding error.
constexpr double kRounding = 1e-12;

// Reference axes and projections are computed in long double, so where that type is wider than
// double their own rounding stays well below the tolerances.
constexpr long double kPi = 3.14159265358979323846264338327950288L;

using Pixel = std::pair<int, int>;  // column, row
using PixelSet = std::set<Pixel>;

// A blank (black) frame buffer of the given size.
TBitmap BlankFrame(int width, int height)
{
    // The fill tests count untouched pixels as 0, 0, 0, so the resized buffer has to start out
    // zeroed.
    TBitmap frame;
    frame.SetWidth(width);
    frame.SetHeight(height);
    return frame;
}

// Bytes blue, green, red of pixel (x, y).
std::vector<int> BytesAt(TBitmap& frame, int x, int y)
{
    // Pixel x starts at byte 3 * x of its row, so column 2 starts at byte 6. The bytes are
    // returned as int, which makes a failed comparison print plain numbers.
    const std::uint8_t* pixel = frame.ScanLine(y) + 3 * x;
    return {pixel[0], pixel[1], pixel[2]};
}

// Calls visit(x, y) for every pixel whose bytes are blue, green, red.
template <class Visit>
void ForEachPixelOfColour(TBitmap& frame, std::uint8_t red, std::uint8_t green, std::uint8_t blue, Visit visit)
{
    // The row pointer is fetched again for each y, so nothing here depends on how one row follows
    // another in memory. Inside a row the pointer moves with x in the loop header, whether or not
    // the pixel matched.
    for (int y = 0; y < frame.Height(); ++y) {
        const std::uint8_t* pixel = frame.ScanLine(y);
        for (int x = 0; x < frame.Width(); ++x, pixel += 3)
            if (pixel[0] == blue && pixel[1] == green && pixel[2] == red)
                visit(x, y);
    }
}

PixelSet PixelsOfColour(TBitmap& frame, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    // The set holds column first, so iterating it goes through the columns from left to right and,
    // within one column, down the rows. The random line test relies on that order.
    PixelSet pixels;
    ForEachPixelOfColour(frame, red, green, blue, [&](int x, int y) { pixels.insert({x, y}); });
    return pixels;
}

std::size_t CountOfColour(TBitmap& frame, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    // Counting needs no set, which matters when nearly all of a 600 by 600 frame has the colour
    // asked for.
    std::size_t count = 0;
    ForEachPixelOfColour(frame, red, green, blue, [&](int, int) { ++count; });
    return count;
}

bool SameContents(TBitmap& a, TBitmap& b)
{
    // The size is taken from a alone, so b must have at least as many rows and columns. Three
    // bytes per pixel are compared and padding at the end of a row is ignored.
    for (int y = 0; y < a.Height(); ++y)
        if (!std::equal(a.ScanLine(y), a.ScanLine(y) + 3 * a.Width(), b.ScanLine(y)))
            return false;
    return true;
}

void ExpectVectorNear(const TVector3& actual, const TVector3& expected, double tolerance)
{
    // A tolerance of 0 asks for equal values, though 0 and -0 still count as equal.
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// --- World window and frame buffer ---

class View3DWindow : public ::testing::Test {
protected:
    // The frame is declared before the view because members are initialised in declaration order
    // and the view is constructed from the frame.
    TBitmap frame = BlankFrame(600, 600);
    TView3D view{frame};
};

TEST_F(View3DWindow, ClearImageStoresBlueGreenRed)
{
    // Red 255 and blue 230 differ, so swapping those two channels would show up: the bytes of a
    // pixel must read 230, 255, 255.
    view.ClearImage(255, 255, 230);
    for (int y = 0; y < frame.Height(); ++y) {
        const std::uint8_t* row = frame.ScanLine(y);
        for (int i = 0; i < 3 * frame.Width(); i += 3) {
            ASSERT_EQ(row[i], 230) << "row " << y;
            ASSERT_EQ(row[i + 1], 255) << "row " << y;
            ASSERT_EQ(row[i + 2], 255) << "row " << y;
        }
    }
}

TEST_F(View3DWindow, WindowMapsToPixels)
{
    // Twenty world units over 600 pixels give a scale of 30 with the origin at pixel 300, so a
    // column is 300 + 30u and a row is 300 - 30v, as rows count downwards.
    view.SetWindow(-10, 10, -10, 10);
    EXPECT_EQ(view.ScaleX, 30.0);
    EXPECT_EQ(view.ScaleY, 30.0);
    EXPECT_EQ(view.OffsetX, 300.0);
    EXPECT_EQ(view.OffsetY, 300.0);
    struct Case {
        double plane;
        std::int32_t col, row;
    };
    // The value 0.1 gives column 303 and row 297. For -9.99 the exact results are 0.3 and 599.7,
    // which round to 0 and 600. The bound 10 maps to column 600, one past the last column 599, so
    // the mapping itself does not clamp to the buffer.
    const Case cases[] = {{0, 300, 300}, {-10, 0, 600}, {10, 600, 0}, {0.1, 303, 297}, {-9.99, 0, 600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plane);
        EXPECT_EQ(view.ColOf(c.plane), c.col);
        EXPECT_EQ(view.RowOf(c.plane), c.row);
    }
}

TEST_F(View3DWindow, ReversedWindowMirrors)
{
    // The first bound maps to column 0 and the second to column 600 whichever is larger; here the
    // scale is 600 / (-10 - 10) = -30.
    view.SetWindow(10, -10, -10, 10);
    EXPECT_EQ(view.ColOf(10), 0);
    EXPECT_EQ(view.ColOf(-10), 600);
}

TEST_F(View3DWindow, HalfwayGoesToEven)
{
    // One pixel per world unit, u = 0 at column 0 and v = 0 at row 600.
    view.SetWindow(0, 600, 0, 600);
    struct Case {
        double u;
        std::int32_t col;
    };
    // Ties go to the even neighbour: 2.5 to 2 but 3.5 to 4, and -1.5 to -2. The last rows are the
    // ends of the 32-bit range, where -2147483648.5 still fits because its tie goes to the even
    // -2147483648.
    const Case cases[] = {{2.5, 2},
                          {3.5, 4},
                          {-0.5, 0},
                          {-1.5, -2},
                          {2.4999999, 2},
                          {2.5000001, 3},
                          {2147483646.5, 2147483646},
                          {2147483647, 2147483647},
                          {-2147483648.5, -2147483648}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.u);
        EXPECT_EQ(view.ColOf(c.u), c.col);
    }
    // The tie lies in the row itself: 2.5 goes to 2, and 3.5 on the next line goes to 4.
    EXPECT_EQ(view.RowOf(597.5), 2);  // 600 - 597.5
    EXPECT_EQ(view.RowOf(596.5), 4);
}

TEST_F(View3DWindow, PixelOutside32BitsIsInvalid)
{
    view.SetWindow(0, 600, 0, 600);
    // The first value is less than one above the largest 32-bit integer, yet its tie goes to the
    // even 2147483648, which no longer fits. Infinity and NaN have no integer at all and must end
    // in the same fault.
    const double outside[] = {2147483647.5,
                              2147483648.0,
                              -2147483649.0,
                              1e300,
                              -1e300,
                              std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()};
    for (double u : outside) {
        SCOPED_TRACE(u);
        EXPECT_EQ(RaisedKind([&] { view.ColOf(u); }), FaultKind::InvalidOperation);
        // Rows are 600 - v in this window, so passing 600 - u brings the row back to u and both
        // directions meet the same out-of-range value.
        EXPECT_EQ(RaisedKind([&] { view.RowOf(600 - u); }), FaultKind::InvalidOperation);
    }
}

TEST(View3DWindowFaults, EmptyWindowFaults)
{
    struct Case {
        const char* name;
        int size;
        double x1, x2, y1, y2;
        FaultKind fault;
    };
    // The scale is the frame size divided by the window's extent. With 600 pixels an extent of 0
    // gives 600 / 0, a division by zero, while an empty frame gives 0 / 0, which is an invalid
    // operation instead.
    const Case cases[] = {
        {"no width", 600, 5, 5, -10, 10, FaultKind::DivisionByZero},
        {"no height", 600, -10, 10, 3, 3, FaultKind::DivisionByZero},
        {"no width on an empty frame", 0, 5, 5, -10, 10, FaultKind::InvalidOperation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBitmap frame = BlankFrame(c.size, c.size);
        TView3D view(frame);
        EXPECT_EQ(RaisedKind([&] { view.SetWindow(c.x1, c.x2, c.y1, c.y2); }), c.fault);
    }
}

// --- Camera, light and projection ---

struct CameraCase {
    // An expected camera for one pair of angles in degrees. The eye is viewDir times the distance
    // 40, for instance 40 * 0.422618 = 16.904730 in z. The matrix has a row for each of x, y and
    // z, with the right axis in column 0 and the up axis in column 1.
    std::string name;
    double alfa, beta;
    TVector3 eye, viewDir;
    double matrix[3][2];
};

class View3DCamera : public ::testing::TestWithParam<CameraCase> {};

TEST_P(View3DCamera, SetsEyeViewDirAndMatrix)
{
    const CameraCase& c = GetParam();
    TBitmap frame = BlankFrame(600, 600);
    TView3D view(frame);
    ClearFaultFlags();
    // The view's own Eye is passed as the output, so the call both places the eye and sets the
    // direction and matrix checked below.
    view.SetCamera(view.Eye, c.alfa, c.beta, 40);
    ExpectVectorNear(view.Eye, c.eye, kSixPlaces);
    ExpectVectorNear(view.ViewDir, c.viewDir, kSixPlaces);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 2; ++col)
            EXPECT_NEAR(view.ProjMatrix[row][col], c.matrix[row][col], kSixPlaces) << row << ", " << col;
}

// For 30 and 25 degrees the right axis is (-sin 30, cos 30, 0) = (-0.5, 0.866025, 0), and the up
// axis is (-cos 30 sin 25, -sin 30 sin 25, cos 25) = (-0.365998, -0.211309, 0.906308); they are
// read down the two columns. The name becomes part of the test's name, so it must be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Angles, View3DCamera,
    ::testing::Values(CameraCase{"Alfa30Beta25",
                                 30,
                                 25,
                                 {31.395423, 18.126156, 16.904730},
                                 {0.784886, 0.453154, 0.422618},
                                 {{-0.500000, -0.365998}, {0.866025, -0.211309}, {0, 0.906308}}},
                      CameraCase{"Alfa120Beta25",
                                 120,
                                 25,
                                 {-18.126156, 31.395423, 16.904730},
                                 {-0.453154, 0.784886, 0.422618},
                                 {{-0.866025, 0.211309}, {-0.500000, -0.365998}, {0, 0.906308}}},
                      // The steps meet 90 without a reduction and give the true axes.
                      CameraCase{"Alfa90Beta25",
                                 90,
                                 25,
                                 {0, 36.252311, 16.904730},
                                 {0, 0.906308, 0.422618},
                                 {{-1, 0}, {0, -0.422618}, {0, 0.906308}}},
                      // 180 is reduced once to 90, then turned back twice: the axes of azimuth 270.
                      CameraCase{"Alfa180Beta25",
                                 180,
                                 25,
                                 {-36.252311, 0, 16.904730},
                                 {-0.906308, 0, 0.422618},
                                 {{1, 0}, {0, 0.422618}, {0, 0.906308}}},
                      // Two quarter turns back.
                      CameraCase{"Alfa210Beta25",
                                 210,
                                 25,
                                 {-31.395423, -18.126156, 16.904730},
                                 {-0.784886, -0.453154, 0.422618},
                                 {{0.500000, 0.365998}, {-0.866025, 0.211309}, {0, 0.906308}}},
                      // Above 270: the two reductions leave 120 and two entries change sign.
                      CameraCase{"Alfa300Beta25",
                                 300,
                                 25,
                                 {18.126156, -31.395423, 16.904730},
                                 {0.453154, -0.784886, 0.422618},
                                 {{0.866025, -0.211309}, {0.500000, 0.365998}, {0, 0.906308}}}),
    [](const ::testing::TestParamInfo<CameraCase>& info) { return info.param.name; });

// Right axis (-sin a, cos a, 0) and up axis (-cos a sin b, -sin a sin b, cos b).
void AxesOf(double alfa, double beta, TVector3& right, TVector3& up)
{
    // Both axes have length 1 and are perpendicular to the view direction (cos a cos b, sin a cos
    // b, sin b). They come straight from sines and cosines, without any division or quarter turn,
    // so they hold for angles in every quadrant.
    const long double a = alfa * kPi / 180, b = beta * kPi / 180;
    right = {static_cast<double>(-sinl(a)), static_cast<double>(cosl(a)), 0};
    up = {static_cast<double>(-cosl(a) * sinl(b)), static_cast<double>(-sinl(a) * sinl(b)),
          static_cast<double>(cosl(b))};
}

TEST(View3DCameraAxes, MatrixHoldsRightAndUpAxes)
{
    // The azimuths lie close on both sides of 90, 180 and 270, and the elevations on both sides of
    // 90, so a wrong sign after a quarter turn cannot hide. Azimuth 0 is left out because it
    // faults.
    const double alfas[] = {10, 60, 89, 91, 150, 179, 181, 200, 269, 271, 300, 350};
    const double betas[] = {5, 45, 85, 95, 135, 175};
    for (double alfa : alfas)
        for (double beta : betas) {
            SCOPED_TRACE(::testing::Message() << alfa << ", " << beta);
            TBitmap frame = BlankFrame(1, 1);
            TView3D view(frame);
            ClearFaultFlags();
            view.SetCamera(view.Eye, alfa, beta, 40);
            TVector3 right, up, viewDir;
            AxesOf(alfa, beta, right, up);
            view.AnglesToVector(viewDir, alfa, beta);
            // Equality is exact here: the camera has to store the very direction that
            // AnglesToVector gives for the same angles, not one that agrees up to rounding.
            EXPECT_EQ(view.ViewDir.x, viewDir.x);
            EXPECT_EQ(view.ViewDir.y, viewDir.y);
            EXPECT_EQ(view.ViewDir.z, viewDir.z);
            // The permitted error grows with the distance: 40 times the unit rounding tolerance,
            // or 4e-11.
            ExpectVectorNear(view.Eye, {40 * viewDir.x, 40 * viewDir.y, 40 * viewDir.z}, 40 * kRounding);
            // An axis is a column of the matrix, so its x, y and z are gathered from the three
            // rows.
            ExpectVectorNear({view.ProjMatrix[0][0], view.ProjMatrix[1][0], view.ProjMatrix[2][0]}, right, 1e-9);
            ExpectVectorNear({view.ProjMatrix[0][1], view.ProjMatrix[1][1], view.ProjMatrix[2][1]}, up, 1e-9);
        }
}

TEST(View3DCameraAxes, NegativeAnglesGiveTheMatrixOfTheirAbsoluteValues)
{
    TBitmap frame = BlankFrame(1, 1);
    TView3D reference(frame);
    // The reference uses the positive angles 30 and 25. The mirrored cameras must repeat its
    // matrix exactly, although their eyes stand elsewhere.
    reference.SetCamera(reference.Eye, 30, 25, 40);
    const std::pair<double, double> mirrored[] = {{-30, 25}, {30, -25}, {-30, -25}};
    for (const auto& [alfa, beta] : mirrored) {
        SCOPED_TRACE(::testing::Message() << alfa << ", " << beta);
        TView3D view(frame);
        ClearFaultFlags();
        view.SetCamera(view.Eye, alfa, beta, 40);
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 2; ++col)
                EXPECT_EQ(view.ProjMatrix[row][col], reference.ProjMatrix[row][col]);
        // The eye follows the signed angles.
        EXPECT_EQ(view.Eye.x, reference.Eye.x);
        // A cosine ignores the sign of its angle, so x stays the same, while y takes the sign of
        // the azimuth and z that of the elevation. Azimuth -30 moves the eye from y = 18.126156 to
        // -18.126156. The reference values are positive, so copysign only has to apply the sign.
        EXPECT_EQ(view.Eye.y, std::copysign(reference.Eye.y, alfa));
        EXPECT_EQ(view.Eye.z, std::copysign(reference.Eye.z, beta));
    }
}

TEST(View3DCameraAxes, PanelLimitAnglesAreFinite)
{
    // These angles sit 0.05 degrees away from 0 and 90. At 0 exactly the camera divides by zero,
    // so a divisor close to that case is small but must still give usable numbers.
    const double limits[] = {0.05, 89.95};
    for (double alfa : limits)
        for (double beta : limits) {
            SCOPED_TRACE(::testing::Message() << alfa << ", " << beta);
            TBitmap frame = BlankFrame(1, 1);
            TView3D view(frame);
            ClearFaultFlags();
            // A fault would leave the view partly set, so the test stops here instead of examining
            // values that may never have been written.
            ASSERT_NO_THROW(view.SetCamera(view.Eye, alfa, beta, 40));
            const double values[] = {view.Eye.x,
                                     view.Eye.y,
                                     view.Eye.z,
                                     view.ViewDir.x,
                                     view.ViewDir.y,
                                     view.ViewDir.z,
                                     view.ProjMatrix[0][0],
                                     view.ProjMatrix[0][1],
                                     view.ProjMatrix[1][0],
                                     view.ProjMatrix[1][1],
                                     view.ProjMatrix[2][0],
                                     view.ProjMatrix[2][1]};
            for (double value : values)
                EXPECT_TRUE(std::isfinite(value));
        }
}

TEST(View3DCameraFaults, FaultsOfTheCamera)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        double alfa, beta;
        FaultKind fault;
    };
    // An angle of exactly 0 makes one component of the view direction 0, and that component is a
    // divisor. Infinities and NaN fail earlier, with an invalid operation, so the kind of fault
    // tells the two causes apart.
    const Case cases[] = {
        {"azimuth 0 puts the view direction in the xz-plane", 0, 25, FaultKind::DivisionByZero},
        {"elevation 0 puts the view direction in the xy-plane", 30, 0, FaultKind::DivisionByZero},
        {"infinite azimuth has no sine", inf, 25, FaultKind::InvalidOperation},
        {"infinite elevation has no sine", 30, -inf, FaultKind::InvalidOperation},
        {"NaN azimuth has no order", std::numeric_limits<double>::quiet_NaN(), 25, FaultKind::InvalidOperation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBitmap frame = BlankFrame(1, 1);
        TView3D view(frame);
        EXPECT_EQ(RaisedKind([&] { view.SetCamera(view.Eye, c.alfa, c.beta, 40); }), c.fault);
    }
    TBitmap frame = BlankFrame(1, 1);
    TView3D view(frame);
    TVector3 light;
    // The conversion is called by itself, so this fault has to come from taking the sine or cosine
    // of infinity and not from building a matrix.
    EXPECT_EQ(RaisedKind([&] { view.AnglesToVector(light, inf, 0); }), FaultKind::InvalidOperation);
}

TEST(View3DProjection, AnglesToVector)
{
    TBitmap frame = BlankFrame(1, 1);
    TView3D view(frame);
    TVector3 light;
    // The expected vector is (cos 60 cos 30, sin 60 cos 30, sin 30) = (0.433013, 0.75, 0.5):
    // azimuth first, elevation second.
    view.AnglesToVector(light, 60, 30);
    ExpectVectorNear(light, {0.433013, 0.750000, 0.500000}, kSixPlaces);
}

// A view with a 20 by 20 window on 600 by 600 pixels and the eye 40 units from the origin at
// azimuth 30 and elevation 25. The axes right and up are computed apart from the view's matrix, so
// tests can use them as an independent reference.
class View3DDefaultCamera : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearFaultFlags();
        view.SetWindow(-10, 10, -10, 10);
        view.SetCamera(view.Eye, 30, 25, 40);
        AxesOf(30, 25, right, up);
    }

    TPlanePoint PlaneOf(TVector3 P)
    {
        // The two calls belong in this order: the first moves the point along its ray into the
        // plane through the origin, the second expresses that point in plane coordinates. The
        // result is in world units, before the window scales it to pixels.
        TVector3 Q;
        TPlanePoint S;
        view.CentralProject(P, Q);
        view.PlaneTo2D(Q, S);
        return S;
    }

    TBitmap frame = BlankFrame(600, 600);
    TView3D view{frame};
    TVector3 right, up;
};

TEST_F(View3DDefaultCamera, LineOfSightProjectsToTheCentre)
{
    const TVector3 E = view.Eye;
    // The points are the origin, one between it and the eye, one on the far side of the origin and
    // one behind the eye. For the last the depth is 40 - 120 = -80, yet its sideways parts are
    // zero, so it still falls on the centre.
    const TVector3 onLineOfSight[] = {
        {0, 0, 0}, {0.5 * E.x, 0.5 * E.y, 0.5 * E.z}, {-E.x, -E.y, -E.z}, {3 * E.x, 3 * E.y, 3 * E.z}};
    for (const TVector3& P : onLineOfSight) {
        SCOPED_TRACE(::testing::Message() << P.x << ", " << P.y << ", " << P.z);
        const TPlanePoint S = PlaneOf(P);
        EXPECT_NEAR(S.u, 0, kRounding);
        EXPECT_NEAR(S.v, 0, kRounding);
    }
    // With all coordinates zero no rounding can occur, so the centre is required exactly.
    const TPlanePoint origin = PlaneOf({0, 0, 0});
    EXPECT_EQ(origin.u, 0);
    EXPECT_EQ(origin.v, 0);
}

TEST_F(View3DDefaultCamera, PointsLandWhereTheCentralProjectionPutsThem)
{
    // The first point lies in the projection plane at 3 right and 2 up, so its depth is 40 and it
    // must come out as u = 3, v = 2. The last lies far beyond the plane at a depth of about 81.7,
    // which shrinks its offsets to roughly half.
    const TVector3 points[] = {{3 * right.x + 2 * up.x, 3 * right.y + 2 * up.y, 3 * right.z + 2 * up.z},
                               {0, 0, 5},
                               {2, 1, 0},
                               {-1, 3, 4},
                               {-60, 10, 2}};
    for (const TVector3& P : points) {
        SCOPED_TRACE(::testing::Message() << P.x << ", " << P.y << ", " << P.z);
        // Depth is the distance from the eye measured along the line of sight: 40 less the point's
        // own share of the view direction. A point nearer to the eye has a smaller depth and is
        // spread further from the centre.
        const long double depth =
            40 - (static_cast<long double>(P.x) * view.ViewDir.x + P.y * view.ViewDir.y + P.z * view.ViewDir.z);
        const long double u = 40 * (static_cast<long double>(P.x) * right.x + P.y * right.y + P.z * right.z) / depth;
        const long double v = 40 * (static_cast<long double>(P.x) * up.x + P.y * up.y + P.z * up.z) / depth;
        const TPlanePoint S = PlaneOf(P);
        EXPECT_NEAR(S.u, u, 1e-9);
        EXPECT_NEAR(S.v, v, 1e-9);
    }
}

TEST(View3DProjectionFaults, PointAtTheEyesDepth)
{
    TBitmap frame = BlankFrame(1, 1);
    TView3D view(frame);
    // Direction and eye are set by hand, without a camera call, to get round numbers whose
    // difference in depth is exactly zero.
    view.ViewDir = {0, 0, 1};
    TVector3 Q;
    view.Eye = {0, 0, 10};
    // Point and eye both lie 10 along the view direction, so the divisor is 0 while the eye's
    // distance from the plane is not: a nonzero number over zero.
    EXPECT_EQ(RaisedKind([&] { view.CentralProject({5, 3, 10}, Q); }), FaultKind::DivisionByZero);
    // Eye at the origin: a point of the projection plane gives 0 / 0.
    view.Eye = {0, 0, 0};
    EXPECT_EQ(RaisedKind([&] { view.CentralProject({5, 3, 0}, Q); }), FaultKind::InvalidOperation);
}

TEST(View3DProjection, EyeAtTheOriginSendsEveryPointToTheCentre)
{
    TBitmap frame = BlankFrame(1, 1);
    TView3D view(frame);
    ClearFaultFlags();
    // With distance 0 the eye lies in the projection plane, so the factor that scales a point is 0
    // over a nonzero depth. None of the points below lies in the plane itself, where the quotient
    // would be 0 / 0.
    view.SetCamera(view.Eye, 30, 25, 0);
    const TVector3 points[] = {{1, 2, 3}, {-7, 0.5, 0}, {100, -100, 1}};
    for (const TVector3& P : points) {
        TVector3 Q;
        TPlanePoint S;
        view.CentralProject(P, Q);
        view.PlaneTo2D(Q, S);
        EXPECT_EQ(S.u, 0);
        EXPECT_EQ(S.v, 0);
    }
}

TEST(View3DVectors, Helpers)
{
    TBitmap frame = BlankFrame(1, 1);
    TView3D view(frame);
    ClearFaultFlags();
    TVector3 out;
    // The first argument is subtracted from the second: 4 - 1, 6 - 2 and 8 - 3. The result points
    // from the first to the second.
    view.VecSub({1, 2, 3}, {4, 6, 8}, out);
    ExpectVectorNear(out, {3, 4, 5}, 0);
    view.Cross({1, 0, 0}, {0, 1, 0}, out);
    ExpectVectorNear(out, {0, 0, 1}, 0);
    view.Cross({0, 1, 0}, {1, 0, 0}, out);
    ExpectVectorNear(out, {0, 0, -1}, 0);
    // The parts are 3*7 - 4*6 = -3, 4*5 - 2*7 = 6 and 2*6 - 3*5 = -3. The unit vectors above fix
    // the sign, and this case involves all components.
    view.Cross({2, 3, 4}, {5, 6, 7}, out);
    ExpectVectorNear(out, {-3, 6, -3}, 0);
    EXPECT_EQ(view.Dot({1, 2, 3}, {4, -5, 6}), 12);
    EXPECT_EQ(view.VecLen({3, 4, 12}), 13);
    // An output may name an input.
    TVector3 a{1, 2, 3};
    view.VecSub(a, {4, 6, 8}, a);
    ExpectVectorNear(a, {3, 4, 5}, 0);
    TVector3 b{0, 1, 0};
    // The result needs the old b.y for its z part. Writing y = 0 into b before z is formed would
    // give z = 0 instead of 1, so the inputs must be read before the output is stored.
    view.Cross({1, 0, 0}, b, b);
    ExpectVectorNear(b, {0, 0, 1}, 0);
}

TEST(View3DVectors, CosAngle)
{
    TBitmap frame = BlankFrame(1, 1);
    TView3D view(frame);
    ClearFaultFlags();
    struct Case {
        const char* name;
        TVector3 a, b;
        double cosine;
    };
    // A zero vector has no direction and the answer is then 0, not a fault from 0 / 0. The last
    // two rows enclose the cut-off for short vectors: one with x = 1e-26 counts as having no
    // direction, while one with x = 2e-25 still gives the full cosine 1.
    const Case cases[] = {
        {"opposite", {1, 0, 0}, {-2, 0, 0}, -1},
        {"perpendicular", {0, 3, 0}, {0, 0, 4}, 0},
        {"zero first", {0, 0, 0}, {1, 2, 3}, 0},
        {"zero second", {1, 2, 3}, {0, 0, 0}, 0},
        {"too short to have a direction", {1e-26, 0, 0}, {1, 0, 0}, 0},
        {"short but directed", {2e-25, 0, 0}, {3, 0, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(view.CosAngle(c.a, c.b), c.cosine);
    }
}

// --- Triangle rasteriser ---

constexpr std::uint8_t kRed = 10, kGreen = 20, kBlue = 30;

// A run of pixels in one row, columns first to last.
struct Span {
    int row, first, last;
};

PixelSet PixelsOfSpans(const std::vector<Span>& spans)
{
    PixelSet pixels;
    // Both ends of a span belong to it, so a single pixel has first equal to last, and a span with
    // last below first adds nothing.
    for (const Span& s : spans)
        for (int x = s.first; x <= s.last; ++x)
            pixels.insert({x, s.row});
    return pixels;
}

// Rows ymin to ymax, each from left(y) to right(y).
template <class Left, class Right>
std::vector<Span> SpansOf(int ymin, int ymax, Left left, Right right)
{
    // The rows include both ymin and ymax. For the right triangle in the table below, row 10 runs
    // from 10 to 20 and row 20 holds column 10 alone.
    std::vector<Span> spans;
    for (int y = ymin; y <= ymax; ++y)
        spans.push_back({y, left(y), right(y)});
    return spans;
}

// One triangle given by its pixel corners, with the pixels to mark beforehand and the spans it
// must paint. The count is written out separately from the spans, so a slip in the span functions
// does not go unnoticed.
struct FillCase {
    std::string name;
    TPixelPos k1, k2, k3;
    std::vector<Pixel> markersBefore;
    std::vector<Span> painted;
    std::size_t count;
};

class View3DFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(View3DFill, PaintsTheRowsBetweenOutlinePixels)
{
    const FillCase& c = GetParam();
    TBitmap frame = BlankFrame(600, 600);
    TView3D view(frame);
    // Pixels with the bytes 254, 254, 254 act as outline markers for the fill. A case can plant
    // one beforehand, and the checks below require that none is left in the frame.
    for (const auto& [x, y] : c.markersBefore)
        std::fill_n(frame.ScanLine(y) + 3 * x, 3, 254);
    view.FillTriangle(c.k1, c.k2, c.k3, kRed, kGreen, kBlue);
    // Comparing sets of positions finds a missing pixel as well as a surplus one, which a count
    // alone could not tell apart if both occurred.
    const PixelSet painted = PixelsOfColour(frame, kRed, kGreen, kBlue);
    EXPECT_EQ(painted.size(), c.count);
    EXPECT_EQ(painted, PixelsOfSpans(c.painted));
    EXPECT_TRUE(PixelsOfColour(frame, 254, 254, 254).empty());
    // Nothing else changed.
    EXPECT_EQ(CountOfColour(frame, 0, 0, 0), 600u * 600u - c.count);
}

// Eleven rows of 11 down to 1 pixels make the 66 of the right triangle, and 600 rows of 1 up to
// 600 make 180300 for the corner. The corner triangle touches the last row and column, and moving
// one vertex a single pixel further drops the whole triangle instead of clipping it. The planted
// marker at column 18 extends row 15 from 10..15 to 10..18, three pixels more, hence 69.
INSTANTIATE_TEST_SUITE_P(Triangles, View3DFill,
                         ::testing::Values(FillCase{"RightTriangle",
                                                    {10, 10},
                                                    {20, 10},
                                                    {10, 20},
                                                    {},
                                                    SpansOf(
                                                        10, 20, [](int) { return 10; }, [](int y) { return 30 - y; }),
                                                    66},
                                           FillCase{"ThreeEqualVertices", {7, 9}, {7, 9}, {7, 9}, {}, {{9, 7, 7}}, 1},
                                           FillCase{"Flat", {10, 5}, {20, 5}, {15, 5}, {}, {{5, 10, 20}}, 11},
                                           FillCase{"Corner",
                                                    {599, 0},
                                                    {0, 599},
                                                    {599, 599},
                                                    {},
                                                    SpansOf(
                                                        0, 599, [](int y) { return 599 - y; }, [](int) { return 599; }),
                                                    180300},
                                           FillCase{"CornerOnePixelRight", {600, 0}, {0, 599}, {599, 599}, {}, {}, 0},
                                           FillCase{"CornerOnePixelDown", {599, 0}, {0, 600}, {599, 599}, {}, {}, 0},
                                           FillCase{"OnePixelLeft", {-1, 10}, {20, 10}, {10, 20}, {}, {}, 0},
                                           FillCase{"OnePixelUp", {10, 10}, {20, -1}, {10, 20}, {}, {}, 0},
                                           // A marker pixel already in the box widens its row to it.
                                           FillCase{"MarkerInTheBox",
                                                    {10, 10},
                                                    {20, 10},
                                                    {10, 20},
                                                    {{18, 15}},
                                                    SpansOf(
                                                        10, 20, [](int) { return 10; },
                                                        [](int y) { return y == 15 ? 18 : 30 - y; }),
                                                    69}),
                         [](const ::testing::TestParamInfo<FillCase>& info) { return info.param.name; });

TEST(View3DFillOutside, DroppedTriangleKeepsOutsideMarkers)
{
    // A marker pixel outside the box is not part of the triangle.
    TBitmap frame = BlankFrame(40, 40);
    TView3D view(frame);
    // The marker shares row 15 with the triangle but stands at column 35, while the triangle's box
    // ends at column 20. It must neither widen the row nor lose its own colour.
    std::fill_n(frame.ScanLine(15) + 3 * 35, 3, 254);
    view.FillTriangle({10, 10}, {20, 10}, {10, 20}, kRed, kGreen, kBlue);
    EXPECT_EQ(PixelsOfColour(frame, kRed, kGreen, kBlue).size(), 66u);
    EXPECT_EQ(PixelsOfColour(frame, 254, 254, 254), PixelSet({{35, 15}}));
}

PixelSet LinePixels(TBitmap& frame, TPixelPos P, TPixelPos Q)
{
    // The frame is reused between calls, so it is cleared first or the pixels of the previous line
    // would be counted too. Clearing from row 0 in one run expects the rows to lie one after
    // another from there.
    std::fill_n(frame.ScanLine(0), frame.BytesPerLine() * frame.Height(), 0);
    TView3D view(frame);
    view.DrawLine(P, Q, kRed, kGreen, kBlue);
    return PixelsOfColour(frame, kRed, kGreen, kBlue);
}

TEST(View3DLine, SetsTheStatedPixelsFromEitherEnd)
{
    struct Case {
        const char* name;
        TPixelPos p, q;
        PixelSet pixels;
    };
    // Half steps are fixed by these rows: in the shallow line from (0, 0) to (4, 2) the exact y at
    // column 1 is 0.5, and the pixel stays in row 0. A line with one end outside the buffer sets
    // no pixel at all, even where part of it would be visible.
    const Case cases[] = {
        {"shallow", {0, 0}, {4, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        {"steep", {0, 0}, {2, 4}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}}},
        {"shallow rising", {0, 2}, {4, 0}, {{0, 2}, {1, 2}, {2, 1}, {3, 1}, {4, 0}}},
        {"steep rising", {0, 4}, {2, 0}, {{0, 4}, {0, 3}, {1, 2}, {1, 1}, {2, 0}}},
        {"vertical", {3, 1}, {3, 4}, {{3, 1}, {3, 2}, {3, 3}, {3, 4}}},
        {"horizontal", {1, 3}, {4, 3}, {{1, 3}, {2, 3}, {3, 3}, {4, 3}}},
        {"diagonal", {1, 1}, {3, 3}, {{1, 1}, {2, 2}, {3, 3}}},
        {"antidiagonal", {1, 3}, {3, 1}, {{1, 3}, {2, 2}, {3, 1}}},
        {"point", {5, 5}, {5, 5}, {{5, 5}}},
        {"end left of the buffer", {-1, 0}, {4, 2}, {}},
        {"end below the buffer", {0, 0}, {4, 10}, {}},
        {"end right of the buffer", {0, 0}, {10, 2}, {}},
    };
    TBitmap frame = BlankFrame(10, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LinePixels(frame, c.p, c.q), c.pixels);
        // Exchanging the ends must not move the half steps, or two triangles sharing an edge could
        // differ along it.
        EXPECT_EQ(LinePixels(frame, c.q, c.p), c.pixels);
    }
}

TEST(View3DLine, RandomLinesAreTheSameFromEitherEndWithoutGaps)
{
    TBitmap frame = BlankFrame(64, 48);
    // The fixed seed makes a run repeat the same lines with the same standard library, so a
    // reported failure can be reproduced.
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> column(0, 63), row(0, 47);
    for (int i = 0; i < 500; ++i) {
        const TPixelPos p{column(random), row(random)};
        const TPixelPos q{column(random), row(random)};
        SCOPED_TRACE(::testing::Message() << p.x << "," << p.y << " to " << q.x << "," << q.y);
        const PixelSet forward = LinePixels(frame, p, q);
        ASSERT_EQ(forward, LinePixels(frame, q, p));
        const int dx = std::abs(q.x - p.x), dy = std::abs(q.y - p.y);
        ASSERT_EQ(forward.size(), static_cast<std::size_t>(std::max(dx, dy) + 1));
        ASSERT_TRUE(forward.count({p.x, p.y}) && forward.count({q.x, q.y}));
        // One pixel per step along the major axis, each touching the one before.
        std::vector<Pixel> ordered(forward.begin(), forward.end());
        // The set is ordered by column, which already follows a shallow or diagonal line. A steep
        // line has several pixels in one column and may rise, so it is put in row order before
        // neighbours are compared.
        if (dy > dx)
            std::sort(ordered.begin(), ordered.end(),
                      [](const Pixel& a, const Pixel& b) { return a.second < b.second; });
        for (std::size_t k = 1; k < ordered.size(); ++k) {
            const int stepX = std::abs(ordered[k].first - ordered[k - 1].first);
            const int stepY = std::abs(ordered[k].second - ordered[k - 1].second);
            // A larger step of 1 means that the two pixels touch, at a side or at a corner; 2 or
            // more would be a gap.
            ASSERT_EQ(std::max(stepX, stepY), 1);
        }
    }
}

// The line as a table of cases: vertical down and up, horizontal, both diagonals,
// then the midpoint steps for steep and shallow lines. The rasteriser has only the
// midpoint loops; this table is what it must equal.
std::vector<Pixel> LineByCases(TPixelPos P, TPixelPos Q)
{
    // Starting from the left end makes x never decrease and gives the same pixels for both orders
    // of the ends. With equal columns the given order stays, so a vertical line may run either
    // way.
    if (Q.x < P.x)
        std::swap(P, Q);
    const int dx = Q.x - P.x, dy = Q.y - P.y;
    int x = P.x, y = P.y;
    // The first pixel is stored here and the loops below add the others. When both ends coincide,
    // the second branch is taken, its loop does not run and this pixel is the whole line.
    std::vector<Pixel> pixels{{x, y}};
    if (dx == 0 && dy > 0) {
        while (y < Q.y)
            pixels.push_back({x, ++y});
    } else if (dx == 0) {
        while (y > Q.y)
            pixels.push_back({x, --y});
    } else if (dy == 0) {
        while (x < Q.x)
            pixels.push_back({++x, y});
    } else if (dy == dx || dy == -dx) {
        for (int k = 1; k <= dx; ++k)
            pixels.push_back({P.x + k, dy > 0 ? P.y + k : P.y - k});
    } else if (std::abs(dy) > dx) {
        // The sign of e tells whether the next step also moves a column to the right. From (0, 0)
        // to (2, 4) it starts at 4 - 4 = 0, so the first step stays in column 0 and e becomes 4;
        // the second moves to column 1 and e returns to 0. This gives (0,1), (1,2), (1,3), (2,4).
        // A tie, e = 0, stays in the column.
        int e = 2 * dx - std::abs(dy);
        for (int i = 0; i < std::abs(dy); ++i) {
            y += dy > 0 ? 1 : -1;
            if (e > 0) {
                ++x;
                e += 2 * (dx - std::abs(dy));
            } else {
                e += 2 * dx;
            }
            pixels.push_back({x, y});
        }
    } else {
        // The same rule with the directions exchanged: x advances in every step and e decides
        // about y. A tie again stays, so the line from (0, 0) to (4, 2) passes (1, 0) before it
        // reaches (2, 1).
        int e = 2 * std::abs(dy) - dx;
        for (int i = 0; i < dx; ++i) {
            ++x;
            if (e > 0) {
                y += dy > 0 ? 1 : -1;
                e += 2 * (std::abs(dy) - dx);
            } else {
                e += 2 * std::abs(dy);
            }
            pixels.push_back({x, y});
        }
    }
    return pixels;
}

TEST(View3DLine, EqualsTheTableOfCasesOnEveryPairOfEndPointsInAGrid)
{
    constexpr int kGrid = 24;
    TBitmap drawn = BlankFrame(kGrid, kGrid);
    TBitmap expected = BlankFrame(kGrid, kGrid);
    TView3D view(drawn);
    // Whole rows are cleared and compared, including any padding, so a write past the last column
    // would be noticed as well.
    const std::size_t bytes = drawn.BytesPerLine() * kGrid;
    int mismatches = 0;
    for (int p = 0; p < kGrid * kGrid; ++p)
        for (int q = 0; q < kGrid * kGrid; ++q) {
            // One number encodes a position, column by remainder and row by quotient: 25 is column
            // 1, row 1. The two loops thus cover all 576 * 576 ordered pairs, including equal ends
            // and both directions of each line.
            const TPixelPos P{p % kGrid, p / kGrid}, Q{q % kGrid, q / kGrid};
            std::fill_n(drawn.ScanLine(0), bytes, 0);
            std::fill_n(expected.ScanLine(0), bytes, 0);
            view.DrawLine(P, Q, kRed, kGreen, kBlue);
            for (const auto& [x, y] : LineByCases(P, Q)) {
                std::uint8_t* pixel = expected.ScanLine(y) + 3 * x;
                pixel[0] = kBlue;
                pixel[1] = kGreen;
                pixel[2] = kRed;
            }
            // The counter is reached only after a difference, because && stops at the first false
            // operand. All mismatches are counted, but the first five alone are printed, so a
            // general error does not flood the output.
            if (!std::equal(drawn.ScanLine(0), drawn.ScanLine(0) + bytes, expected.ScanLine(0)) && ++mismatches <= 5)
                ADD_FAILURE() << P.x << "," << P.y << " to " << Q.x << "," << Q.y;
        }
    EXPECT_EQ(mismatches, 0);
}

// The span fill takes a line row by row: each row the line crosses comes once, in
// order from the left end's row, with the columns of the pixels the walk visits there.
TEST(LineRows, AreTheWalkedPixelsRowByRow)
{
    constexpr int kGrid = 24;
    int mismatches = 0;
    for (int p = 0; p < kGrid * kGrid; ++p)
        for (int q = 0; q < kGrid * kGrid; ++q) {
            const TPixelPos P{p % kGrid, p / kGrid}, Q{q % kGrid, q / kGrid};
            // Rows are kept as a flat list of triples. A walk over (0,0), (1,0), (2,1), (3,1),
            // (4,2) gives 0,0,1 then 1,2,3 then 2,4,4.
            std::vector<std::int64_t> expected;  // per row in order: y, first, last
            WalkLine(P, Q, [&expected](std::int64_t x, std::int64_t y) {
                // The y of the latest triple is third from the end. The test for an empty list has
                // to come first, as the first pixel has no triple before it.
                if (!expected.empty() && expected[expected.size() - 3] == y) {
                    std::int64_t& first = expected[expected.size() - 2];
                    std::int64_t& last = expected.back();
                    // Taking the minimum and the maximum keeps the span right whichever way the
                    // walk crosses the row.
                    first = std::min(first, x);
                    last = std::max(last, x);
                } else {
                    // A pixel in a new row opens a triple whose first and last column are both its
                    // own.
                    expected.insert(expected.end(), {y, x, x});
                }
            });
            std::vector<std::int64_t> rows;
            WalkLineRows(P, Q, [&rows](std::int64_t y, std::int64_t first, std::int64_t last) {
                rows.insert(rows.end(), {y, first, last});
            });
            // Comparing the lists also compares the order of the rows, so a row reported twice or
            // out of turn is a mismatch even if its columns are right.
            if (rows != expected && ++mismatches <= 5)
                ADD_FAILURE() << P.x << "," << P.y << " to " << Q.x << "," << Q.y;
        }
    EXPECT_EQ(mismatches, 0);
}

// Triangles of known shape through the whole road: projection, pixels, fill.
class View3DDrawTriangle : public View3DDefaultCamera {
protected:
    // The pixel of world point P by the central projection u = D (P.R) / (D - P.V),
    // v = D (P.U) / (D - P.V), away from any halfway case.
    TPixelPos ExpectedPixel(TVector3 P)
    {
        const long double depth =
            40 - (static_cast<long double>(P.x) * view.ViewDir.x + P.y * view.ViewDir.y + P.z * view.ViewDir.z);
        const long double u = 40 * (static_cast<long double>(P.x) * right.x + P.y * right.y + P.z * right.z) / depth;
        const long double v = 40 * (static_cast<long double>(P.x) * up.x + P.y * up.y + P.z * up.z) / depth;
        // The default window has 30 pixels per unit with its centre at (300, 300), and rows grow
        // downwards, hence the minus sign.
        const long double col = 30 * u + 300, row = 300 - 30 * v;
        // lround takes a half away from zero while the view takes it to the even neighbour, and
        // rounding errors could tip a value lying close to a half. Points that near are rejected,
        // so both must give the same pixel.
        EXPECT_GT(std::fabs(col - std::floor(col) - 0.5L), 0.01L) << "column too close to halfway";
        EXPECT_GT(std::fabs(row - std::floor(row) - 0.5L), 0.01L) << "row too close to halfway";
        return {static_cast<std::int32_t>(std::lround(col)), static_cast<std::int32_t>(std::lround(row))};
    }

    TVector3 InPlane(double u, double v)
    {
        // Such a point lies in the projection plane through the origin, so the projection leaves
        // it where it is: (-0.5, -0.4) becomes column 300 - 15 = 285 and row 300 + 12 = 312.
        return {u * right.x + v * up.x, u * right.y + v * up.y, u * right.z + v * up.z};
    }
};

TEST_F(View3DDrawTriangle, LandsOnTheProjectedPixels)
{
    struct Case {
        const char* name;
        TVector3 p1, p2, p3;
        TPixelPos k1, k2, k3;  // where the projection puts the corners
    };
    // The second case shows the perspective: (0, 0, 5) lies nearer to the eye than the plane and
    // lands in row 156, where a parallel projection would give row 164. The third reaches the last
    // column, as 9.98 gives 599.4 and rounds to 599.
    const Case cases[] = {
        {"in the plane around the origin",
         InPlane(-0.5, -0.4),
         InPlane(0.6, -0.3),
         InPlane(0.1, 0.7),
         {285, 312},
         {318, 309},
         {303, 279}},
        {"off the plane", {0, 0, 5}, {2, 1, 0}, {-1, 3, 4}, {300, 156}, {296, 330}, {399, 193}},
        {"near the right edge",
         InPlane(9.98, 0.1),
         InPlane(5, 0.1),
         InPlane(7.2, 3.2),
         {599, 297},
         {450, 297},
         {516, 204}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TPixelPos k1 = ExpectedPixel(c.p1), k2 = ExpectedPixel(c.p2), k3 = ExpectedPixel(c.p3);
        // The computed corners are first held against the written ones, so an error in the
        // reference formula is reported as such and not as a wrong picture.
        EXPECT_EQ(std::make_pair(k1.x, k1.y), std::make_pair(c.k1.x, c.k1.y));
        EXPECT_EQ(std::make_pair(k2.x, k2.y), std::make_pair(c.k2.x, c.k2.y));
        EXPECT_EQ(std::make_pair(k3.x, k3.y), std::make_pair(c.k3.x, c.k3.y));
        view.ClearImage(255, 255, 230);
        view.DrawTriangle(c.p1, c.p2, c.p3, 200, 100, 50);

        // The expected picture is filled directly from pixel corners. The filler is the same on
        // both sides, so a difference points to the projection or to the rounding before it.
        TBitmap expectedFrame = BlankFrame(600, 600);
        TView3D expected(expectedFrame);
        expected.ClearImage(255, 255, 230);
        expected.FillTriangle(k1, k2, k3, 200, 100, 50);
        EXPECT_TRUE(SameContents(frame, expectedFrame));
        for (const TPixelPos& k : {k1, k2, k3})
            EXPECT_EQ(BytesAt(frame, k.x, k.y), (std::vector<int>{50, 100, 200}));
    }
}

TEST_F(View3DDrawTriangle, CornerOnTheRightEdgeDropsTheTriangle)
{
    // u = 9.99 rounds to column 600, one past the buffer.
    view.ClearImage(255, 255, 230);
    // Apart from 9.99 in place of 9.98 these are the corners of the case near the right edge,
    // which is painted. One corner that rounds to column 600 is enough to leave the frame
    // untouched.
    view.DrawTriangle(InPlane(9.99, 0.1), InPlane(5, 0.1), InPlane(7.2, 3.2), 200, 100, 50);
    EXPECT_EQ(CountOfColour(frame, 255, 255, 230), 600u * 600u);
}

TEST_F(View3DDrawTriangle, VertexAtTheEyeFaultsBeforePainting)
{
    view.ClearImage(255, 255, 230);
    // The vertex at the eye comes last, after two that project without trouble. The untouched
    // background below shows that nothing is painted before all three corners are known.
    EXPECT_EQ(RaisedKind([&] {
                  view.DrawTriangle({0, 0, 0}, {1, 0, 0}, view.Eye, 200, 100, 50);
              }),
              FaultKind::DivisionByZero);
    EXPECT_EQ(CountOfColour(frame, 255, 255, 230), 600u * 600u);
}

}  // namespace
