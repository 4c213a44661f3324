#pragma once
// What the render tests share: the panel's start-up texts and the pixels of a
// frame buffer or of a picture read back, in one comparable order.

#include "panel/panel_texts.h"
#include "render/bitmap.h"
#include "support/widget_panel.h"

#include <QImage>

#include <cstdint>
#include <vector>

// Pixels row after row as B, G, R bytes, without the rows' padding.
using Pixels = std::vector<std::uint8_t>;

inline Pixels PixelsOf(const TBitmap& frame)
{
    Pixels pixels;
    for (int y = 0; y < frame.Height(); ++y) {
        const std::uint8_t* row = frame.ScanLine(y);
        pixels.insert(pixels.end(), row, row + 3 * frame.Width());
    }
    return pixels;
}

inline Pixels PixelsOf(const QImage& image)
{
    Pixels pixels;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            pixels.insert(pixels.end(),
                          {static_cast<std::uint8_t>(qBlue(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
                           static_cast<std::uint8_t>(qRed(pixel))});
        }
    }
    return pixels;
}

// The panel as the program starts, every text given (EditY2 as designed, "10").
inline TGivenTexts DefaultTexts()
{
    const TPanelTexts defaults;
    TGivenTexts texts;
    for (const TPanelField& field : kPanelFields)
        texts.*field.Given = defaults.*field.Text;
    return texts;
}
