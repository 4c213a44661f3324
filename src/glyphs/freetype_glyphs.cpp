/*
 * Renders a text into one 8-bit coverage mask with FreeType. The constructor opens the library and
 * the font file's first face, and keeps them only when both succeed and the face is scalable;
 * otherwise MaskOf returns empty masks. MaskOf sizes the shared face under the mutex, walks the
 * text once to add up the advances, allocates the mask, then walks the text again to draw the
 * glyphs.
 */
#include "glyphs/freetype_glyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace {

// Pixel sizes beyond this are no label's and would only make huge masks.
constexpr int kLargestPixelSize = 512;

// FreeType's 26.6 fixed point to whole pixels, rounded up.
int PixelsCeil(FT_Pos value) { return static_cast<int>((value + 63) >> 6); }

}  // namespace

struct TFreeTypeGlyphs::TFont {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // The face goes first: FT_Done_FreeType also destroys the faces still open in the library, so
    // the reverse order would release this one twice.
    ~TFont()
    {
        if (face != nullptr)
            FT_Done_Face(face);
        if (library != nullptr)
            FT_Done_FreeType(library);
    }
};

TFreeTypeGlyphs::TFreeTypeGlyphs(const std::string& fontFile)
{
    auto font = std::make_unique<TFont>();
    if (FT_Init_FreeType(&font->library) != 0)
        return;
    if (FT_New_Face(font->library, fontFile.c_str(), 0, &font->face) != 0)
        return;
    if ((font->face->face_flags & FT_FACE_FLAG_SCALABLE) == 0)
        return;
    font_ = std::move(font);
}

TFreeTypeGlyphs::~TFreeTypeGlyphs() = default;

bool TFreeTypeGlyphs::HasFont() const { return font_ != nullptr; }

TTextMask TFreeTypeGlyphs::MaskOf(std::string_view text, int pixelSize) const
{
    TTextMask mask;
    if (!font_ || pixelSize < 1 || pixelSize > kLargestPixelSize)
        return mask;
    const std::lock_guard lock(mutex_);
    FT_Face face = font_->face;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0)
        return mask;
    const int ascender = PixelsCeil(face->size->metrics.ascender);
    // FreeType's descender is normally negative, hence the minus: -250 in 26.6 units gives (250 +
    // 63) >> 6 = 4 rows below the baseline.
    const int descender = PixelsCeil(-face->size->metrics.descender);
    // First the advance, which sizes the mask; then each glyph into it.
    int advance = 0;
    for (const char c : text) {
        if (c < ' ' || c > '~' || FT_Load_Char(face, static_cast<FT_ULong>(c), FT_LOAD_DEFAULT) != 0)
            continue;
        advance += PixelsCeil(face->glyph->advance.x);
    }
    mask.Width = advance;
    mask.Height = ascender + descender;
    mask.Baseline = ascender;
    mask.Advance = advance;
    if (mask.Empty())
        return mask;
    mask.Coverage.assign(static_cast<std::size_t>(mask.Width) * static_cast<std::size_t>(mask.Height), 0);
    int penX = 0;
    for (const char c : text) {
        if (c < ' ' || c > '~' || FT_Load_Char(face, static_cast<FT_ULong>(c), FT_LOAD_RENDER) != 0)
            continue;
        const FT_GlyphSlot glyph = face->glyph;
        const FT_Bitmap& bitmap = glyph->bitmap;
        if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
            for (unsigned row = 0; row < bitmap.rows; ++row) {
                // bitmap_top counts upwards from the baseline, mask rows downwards: with Baseline
                // 12 and bitmap_top 9, row 0 lands on y = 3.
                const int y = mask.Baseline - glyph->bitmap_top + static_cast<int>(row);
                if (y < 0 || y >= mask.Height)
                    continue;
                // Rows are pitch bytes apart, which can be more than width.
                const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
                for (unsigned column = 0; column < bitmap.width; ++column) {
                    const int x = penX + glyph->bitmap_left + static_cast<int>(column);
                    if (x < 0 || x >= mask.Width)
                        continue;
                    std::uint8_t& covered =
                        mask.Coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(mask.Width) +
                                      static_cast<std::size_t>(x)];
                    // Glyph boxes can overlap, so the larger coverage wins; plain assignment would
                    // let a later glyph's blank pixels erase earlier ink.
                    covered = std::max(covered, static_cast<std::uint8_t>(source[column]));
                }
            }
        }
        // Rounded per glyph as in the sizing loop, so the pen stays in step with the mask's width.
        penX += PixelsCeil(glyph->advance.x);
    }
    return mask;
}
