#pragma once
// The picture as the window system draws it fastest: the bitmap's 24-bit rows
// copied into a 32-bit image, so that painting it is a plain copy rather than
// Qt's general conversion of every pixel on every repaint.

#include <QImage>

// Makes shown a Format_RGB32 image of picture's size holding picture's pixels
// (picture: Format_BGR888); shown's memory is reused when its size is right.
void CopyAsShownPicture(const QImage& picture, QImage& shown);
