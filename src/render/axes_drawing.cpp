/*
 * Draws the axes onto a rendered view: the lines through the view's own DrawLine, the labels as
 * text masks blended straight into its frame. Layout positions are fractional and are rounded to
 * whole pixels here. Lines and labels share one colour, kAxesColour.
 */
#include "render/axes_drawing.h"

#include "render/fault_flags_kept.h"

#include <cmath>
#include <cstdint>

namespace {

TPixelPos PixelOf(const TPixelPoint& point)
{
    // lround takes halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
    return {static_cast<std::int32_t>(std::lround(point.x)), static_cast<std::int32_t>(std::lround(point.y))};
}

// coverage / 255 of colour over what a pixel holds, rounded to nearest.
std::uint8_t Blend(std::uint8_t beneath, std::uint8_t colour, std::uint8_t coverage)
{
    // Adding 127 before the division rounds instead of cutting off: 200 beneath, colour 0 and
    // coverage 128 give 25527 / 255 = 100, where 25400 / 255 would give 99. Coverage 0 returns
    // beneath and 255 returns colour.
    return static_cast<std::uint8_t>((beneath * (255 - coverage) + colour * coverage + 127) / 255);
}

void DrawMask(TBitmap& frame, const TTextMask& mask, int left, int top)
{
    for (int row = 0; row < mask.Height; ++row) {
        const int y = top + row;
        // Rows and columns outside the frame are skipped one by one, so a label that crosses the
        // edge is cut there and nothing is written outside the bitmap.
        if (y < 0 || y >= frame.Height())
            continue;
        std::uint8_t* line = frame.ScanLine(y);
        for (int column = 0; column < mask.Width; ++column) {
            const int x = left + column;
            const std::uint8_t coverage =
                mask.Coverage[static_cast<std::size_t>(row) * static_cast<std::size_t>(mask.Width) +
                              static_cast<std::size_t>(column)];
            if (x < 0 || x >= frame.Width() || coverage == 0)
                continue;
            std::uint8_t* pixel = line + 3 * x;  // blue, green, red
            pixel[0] = Blend(pixel[0], kAxesColour.Blue, coverage);
            pixel[1] = Blend(pixel[1], kAxesColour.Green, coverage);
            pixel[2] = Blend(pixel[2], kAxesColour.Red, coverage);
        }
    }
}

}  // namespace

void DrawAxesLines(TView3D& view, std::span<const TAxesLine> lines)
{
    const TFaultFlagsKept flagsKept;
    for (const TAxesLine& line : lines)
        view.DrawLine(PixelOf(line.From), PixelOf(line.To), kAxesColour.Red, kAxesColour.Green, kAxesColour.Blue);
}

void DrawAxesLabels(TView3D& view, const TAxesLayout& layout, const TGlyphSource& glyphs)
{
    // Without a font the labels are left out; the lines do not depend on it.
    if (!glyphs.HasFont())
        return;
    // Declared before the loop so that it covers the mask making, rounding and blending of every
    // label.
    const TFaultFlagsKept flagsKept;
    for (const TAxesLabel& label : layout.Labels) {
        const TTextMask mask = glyphs.MaskOf(label.Text, layout.LabelSize);
        if (mask.Empty())
            continue;
        const double baseline = label.Centre.y + kLabelBaselineDrop * layout.LabelSize;
        // Centres the text by its advance: a centre of 100 and an advance of 31 give 84.5, so the
        // mask starts at 85.
        const int left = static_cast<int>(std::lround(label.Centre.x - mask.Advance / 2.0));
        // The baseline is rounded first and the mask's whole rows above it are taken off after:
        // 50.4 with a Baseline of 9 gives a top of 41.
        const int top = static_cast<int>(std::lround(baseline)) - mask.Baseline;
        DrawMask(view.Frame(), mask, left, top);
    }
}
