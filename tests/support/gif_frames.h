/*
 * Decodes the whole file with giflib, then paints its frames in file order onto one running canvas
 * and keeps a copy of it after each. A fault found on the way ends the loop but leaves the frames
 * gathered so far, so callers must check Read before they use the rest.
 */
#pragma once
// An animated GIF as a viewer shows it: every frame drawn over the ones before it
// (as their disposal leaves them), in the pixel order of render_test_support.h.

#include "support/render_test_support.h"

#include <gif_lib.h>

#include <string>
#include <vector>

struct GifFrames {
    bool Read = false;  // false when the file cannot be decoded
    int Width = 0;
    int Height = 0;
    std::vector<Pixels> Shown;  // the picture after each frame
    std::vector<int> Delays;    // hundredths of a second
};

inline GifFrames ReadGifFrames(const std::string& path)
{
    GifFrames frames;
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    if (!gif)
        return frames;
    // The global colour map is required because frames without their own map fall back on it.
    if (DGifSlurp(gif) != GIF_OK || !gif->SColorMap) {
        DGifCloseFile(gif, &error);
        return frames;
    }
    frames.Width = gif->SWidth;
    frames.Height = gif->SHeight;
    Pixels canvas(static_cast<std::size_t>(frames.Width) * static_cast<std::size_t>(frames.Height) * 3, 0);
    bool inside = true;
    for (int i = 0; i < gif->ImageCount && inside; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        const GifImageDesc& desc = image.ImageDesc;
        GraphicsControlBlock control{};
        // Set beforehand because a frame without a graphics control block leaves control as it is,
        // and a zero here would make entry 0 transparent.
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        DGifSavedExtensionToGCB(gif, i, &control);
        const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
        // Disposal to the background or to the previous picture is refused, since the canvas is
        // carried over unchanged.
        inside = desc.Left >= 0 && desc.Top >= 0 && desc.Left + desc.Width <= frames.Width &&
                 desc.Top + desc.Height <= frames.Height && control.DisposalMode <= DISPOSE_DO_NOT;
        for (int y = 0; inside && y < desc.Height; ++y) {
            for (int x = 0; x < desc.Width; ++x) {
                const int entry = image.RasterBits[y * desc.Width + x];
                if (entry == control.TransparentColor)
                    continue;
                inside = inside && entry < map->ColorCount;
                // An index beyond the map fails the read, yet borrows entry 0 so that the lookup
                // stays within the table.
                const GifColorType colour = map->Colors[entry < map->ColorCount ? entry : 0];
                // On a canvas 10 wide, the first pixel of a frame at Left 2, Top 1 starts at byte
                // 3 * (1 * 10 + 2) = 36.
                std::uint8_t* pixel =
                    canvas.data() + 3 * (static_cast<std::size_t>(desc.Top + y) * frames.Width + desc.Left + x);
                pixel[0] = colour.Blue;
                pixel[1] = colour.Green;
                pixel[2] = colour.Red;
            }
        }
        frames.Shown.push_back(canvas);
        frames.Delays.push_back(control.DelayTime);
    }
    DGifCloseFile(gif, &error);
    frames.Read = inside;
    return frames;
}
