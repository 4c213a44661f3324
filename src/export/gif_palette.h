#pragma once
// One palette for all frames of an animation: the colours themselves when they fit,
// otherwise libimagequant's choice from the pixels counted in each colour.

#include "export/colour_ids.h"

#include <cstdint>
#include <string>
#include <vector>

// Palette entries for colours; the entry after the last colour is the transparent one.
inline constexpr int kGifMaxColours = 255;

struct TGifPalette {
    std::vector<TPackedColour> Entries;   // at most kGifMaxColours
    std::vector<std::uint8_t> EntryOfId;  // the entry nearest to each colour id
    std::uint8_t FixedEntry = 0;          // the entry of the fixed colour
};

// The palette for the counted colours; fixed is one of them and gets an entry of its
// own colour exactly. False (with error) when the quantiser fails.
bool MakeGifPalette(const TColourIds& colours, TPackedColour fixed, TGifPalette& palette, std::string& error);
