#include "glyphs/label_glyphs.h"

#include "glyphs/freetype_glyphs.h"

const TGlyphSource& LabelGlyphs()
{
    // One font for the process: loading it takes longer than a render's labels.
    static const TFreeTypeGlyphs glyphs(ORVANE_LABEL_FONT);
    return glyphs;
}
