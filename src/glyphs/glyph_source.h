#pragma once
// Where the picture's label texts get their pixels: the coverage of a text's
// glyphs as an 8-bit mask at a pixel size. Drawing code knows only this interface,
// so the font library behind it can change without touching the renders.

#include <cstdint>
#include <string_view>
#include <vector>

// A text's glyphs as coverage, 0 (none) to 255 (full), Width x Height row by row.
struct TTextMask {
    int Width = 0;
    int Height = 0;
    int Baseline = 0;  // rows from the mask's top to the text's baseline
    int Advance = 0;   // pixels the pen moves over the whole text
    std::vector<std::uint8_t> Coverage;

    bool Empty() const { return Width == 0 || Height == 0; }
};

class TGlyphSource {
public:
    virtual ~TGlyphSource() = default;

    // Whether a font is loaded; without one every mask is empty.
    virtual bool HasFont() const = 0;
    // The mask of text (printable ASCII; other bytes are left out) with an em of
    // pixelSize pixels; empty without a font or for a pixel size below 1.
    virtual TTextMask MaskOf(std::string_view text, int pixelSize) const = 0;
};
