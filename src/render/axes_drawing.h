#pragma once
// The axes' layout (axes_layout.h) drawn into the frame buffer: lines through the
// rasteriser's own line, labels as glyph coverage blended over what lies beneath.

#include "glyphs/glyph_source.h"
#include "render/axes_layout.h"
#include "render/view3d.h"

#include <span>

// Each line's ends rounded to their pixels and joined by TView3D::DrawLine, in
// kAxesColour.
void DrawAxesLines(TView3D& view, std::span<const TAxesLine> lines);

// Each label of layout in kAxesColour, centred on its point, clipped to the frame
// buffer. Without a font in glyphs nothing is drawn.
void DrawAxesLabels(TView3D& view, const TAxesLayout& layout, const TGlyphSource& glyphs);
