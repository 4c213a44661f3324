#pragma once
// The glyph source every render draws its labels through: the font the package
// depends on, loaded on first use and kept for the process.

#include "glyphs/glyph_source.h"

// The labels' glyph source; without its font file it has no font, and the labels
// are left out.
const TGlyphSource& LabelGlyphs();
