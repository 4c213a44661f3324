/*
 * Fills the frame buffer with one colour, row by row, storing each pixel as blue, green, red.
 */
#include "view3d.h"

void TView3D::ClearImage(std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue)
{
    for (int y = 0; y < Frame().Height(); ++y) {
        std::uint8_t* pixel = Frame().ScanLine(y);
        for (int x = 0; x < Frame().Width(); ++x, pixel += 3) {
            pixel[0] = Blue;
            pixel[1] = Green;
            pixel[2] = Red;
        }
    }
}
