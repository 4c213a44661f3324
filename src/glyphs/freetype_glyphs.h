#pragma once
// The glyph source over FreeType: one font file, loaded once, its glyphs rendered
// anti-aliased with FreeType's default hinting, so equal texts give equal masks in
// every process.

#include "glyphs/glyph_source.h"

#include <memory>
#include <mutex>
#include <string>

class TFreeTypeGlyphs : public TGlyphSource {
public:
    // Loads fontFile; a file missing or unreadable leaves the source without a font.
    explicit TFreeTypeGlyphs(const std::string& fontFile);
    ~TFreeTypeGlyphs() override;
    TFreeTypeGlyphs(const TFreeTypeGlyphs&) = delete;
    TFreeTypeGlyphs& operator=(const TFreeTypeGlyphs&) = delete;

    bool HasFont() const override;
    TTextMask MaskOf(std::string_view text, int pixelSize) const override;

private:
    struct TFont;
    std::unique_ptr<TFont> font_;
    // A face sizes and renders one glyph at a time: renders from two threads (a GIF's
    // frames beside the window) take turns.
    mutable std::mutex mutex_;
};
