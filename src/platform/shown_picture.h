#pragma once
// The picture as the window system draws it fastest: the bitmap's 24-bit rows
// copied into a 32-bit image, so that painting it is a plain copy rather than
// Qt's general conversion of every pixel on every repaint.

#include <QImage>
#include <QRect>

#include <array>

// How a row of pixels is widened: by the processor's byte shuffle where it has
// one, or by shifts that every x86-64 processor has (both give the same pixels).
enum class TRowWidening { Fastest, Shifts };

// Makes shown a Format_RGB32 image of picture's size holding picture's pixels
// (picture: Format_BGR888); shown's memory is reused when its size is right.
void CopyAsShownPicture(const QImage& picture, QImage& shown, TRowWidening widening = TRowWidening::Fastest);
// The same for the pixels within only (a rectangle inside picture; shown already
// has picture's size): the rest of shown stays as it was.
void CopyAsShownPicture(const QImage& picture, QImage& shown, QRect within,
                        TRowWidening widening = TRowWidening::Fastest);

// Where a picture's figure stands on its ground: the ground is the colour of the
// top-left pixel, the bounds the smallest rectangle holding every pixel of another
// colour (empty for a plain picture). Two pictures with one ground differ only
// within the union of their bounds, so a repaint need copy no more (picture:
// Format_BGR888).
struct TPictureFigure {
    std::array<uchar, 3> Ground{};
    QRect Bounds;
};
TPictureFigure FigureOf(const QImage& picture);

// The reverse: shown's pixels written as B, G, R bytes into rows of bytesPerLine
// bytes each, as many rows as shown has (such as the frame buffer's).
void CopyShownPictureBack(const QImage& shown, uchar* rows, qsizetype bytesPerLine);
