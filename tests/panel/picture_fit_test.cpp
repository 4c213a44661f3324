// The picture scaled into a window of any size, and the window's pixels taken
// back to the picture's.

#include "panel/picture_fit.h"

#include <gtest/gtest.h>

namespace {

// Checks how a 600 x 600 picture is placed in a client area and how a window pixel is taken back
// to picture coordinates. FitPicture yields the scale and the placed rectangle, and PictureAt
// inverts that placement for a single pixel.
TEST(PictureFit, FitsKeepingProportionsSharpAtWholeMultiples)
{
    struct Case {
        int ClientWidth;
        int ClientHeight;
        double Scale;
        int Left, Top, Width, Height;
    };
    // The tighter side sets the scale, and one just above a whole multiple drops to it: 1201 / 600
    // gives 2, while 700 / 600 is kept. Spare space is halved, rounding down: (1300 - 1200) / 2 =
    // 50, but (1201 - 1200) / 2 = 0. A client of zero width gives scale 0.
    const Case cases[] = {
        {600, 600, 1, 0, 0, 600, 600},      {1200, 1200, 2, 0, 0, 1200, 1200},
        {1201, 1300, 2, 0, 50, 1200, 1200}, {900, 700, 700.0 / 600, 100, 0, 700, 700},
        {300, 600, 0.5, 0, 150, 300, 300},  {1800, 1201, 2, 300, 0, 1200, 1200},
        {0, 600, 0, 0, 300, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ClientWidth << " x " << c.ClientHeight);
        const TPictureFit fit = FitPicture(c.ClientWidth, c.ClientHeight, 600, 600);
        EXPECT_EQ(fit.Scale, c.Scale);
        EXPECT_EQ(fit.Left, c.Left);
        EXPECT_EQ(fit.Top, c.Top);
        EXPECT_EQ(fit.Width, c.Width);
        EXPECT_EQ(fit.Height, c.Height);
    }
}

TEST(PictureFit, WindowPixelsMapBackToThePictures)
{
    struct Case {
        int ClientWidth, ClientHeight;
        int X, Y;
        double PictureX, PictureY;
    };
    // Pixels are mapped by their centres: at scale 2, pixel 0 gives 0.5 / 2 - 0.5 = -0.25, so a
    // result can lie slightly outside the picture.
    const Case cases[] = {
        {600, 600, 0, 0, 0, 0},
        {600, 600, 599, 17, 599, 17},
        {1200, 1200, 0, 1, -0.25, 0.25},
        {1200, 1200, 1199, 600, 599.25, 299.75},
        {1201, 1300, 0, 50, -0.25, -0.25},
        {300, 600, 150, 150, 300.5, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.X << "," << c.Y << " in " << c.ClientWidth << " x " << c.ClientHeight);
        const TPicturePoint at = PictureAt(FitPicture(c.ClientWidth, c.ClientHeight, 600, 600), c.X, c.Y);
        EXPECT_EQ(at.X, c.PictureX);
        EXPECT_EQ(at.Y, c.PictureY);
    }
}

}  // namespace
