#include "panel/picture_fit.h"

#include <algorithm>
#include <cmath>

TPictureFit FitPicture(int clientWidth, int clientHeight, int pictureWidth, int pictureHeight)
{
    TPictureFit fit;
    const double across = static_cast<double>(std::max(clientWidth, 0)) / pictureWidth;
    const double down = static_cast<double>(std::max(clientHeight, 0)) / pictureHeight;
    fit.Scale = std::min(across, down);
    // Within a window pixel of a whole multiple: the multiple, every picture
    // pixel the same square of window pixels.
    const double whole = std::floor(fit.Scale);
    if (whole >= 1 && (fit.Scale - whole) * std::max(pictureWidth, pictureHeight) < 1)
        fit.Scale = whole;
    fit.Width = static_cast<int>(std::lround(pictureWidth * fit.Scale));
    fit.Height = static_cast<int>(std::lround(pictureHeight * fit.Scale));
    fit.Left = (std::max(clientWidth, 0) - fit.Width) / 2;
    fit.Top = (std::max(clientHeight, 0) - fit.Height) / 2;
    return fit;
}

TPicturePoint PictureAt(const TPictureFit& fit, int x, int y)
{
    // From the pixel's centre in the window to the picture, whose pixel centres
    // lie half a picture pixel in from its edges.
    return {(x + 0.5 - fit.Left) / fit.Scale - 0.5, (y + 0.5 - fit.Top) / fit.Scale - 0.5};
}
