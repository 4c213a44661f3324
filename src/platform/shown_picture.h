#pragma once
// The picture as the window system draws it fastest: the bitmap's 24-bit rows
// copied into a 32-bit image, so that painting it is a plain copy rather than
// Qt's general conversion of every pixel on every repaint.

#include <QImage>

// How a row of pixels is widened: by the processor's byte shuffle where it has
// one, or by shifts that every x86-64 processor has (both give the same pixels).
enum class TRowWidening { Fastest, Shifts };

// Makes shown a Format_RGB32 image of picture's size holding picture's pixels
// (picture: Format_BGR888); shown's memory is reused when its size is right.
void CopyAsShownPicture(const QImage& picture, QImage& shown, TRowWidening widening = TRowWidening::Fastest);

// The reverse: shown's pixels written as B, G, R bytes into rows of bytesPerLine
// bytes each, as many rows as shown has (such as the frame buffer's).
void CopyShownPictureBack(const QImage& shown, uchar* rows, qsizetype bytesPerLine);
