#pragma once
// A panel's render caught as an animated GIF: every frame it shows goes into the
// GIF, as the build-up animation shows them band by band.

#include "export/gif_writer.h"
#include "panel/headless_panel.h"

#include <functional>

// Runs panel's render (the build-up when animate) with every frame shown added to gif
// and handed to alsoShown (may be empty). A render that showed no frame (a fault
// before the first) adds the panel's frame buffer as it stood. The GIF is left to
// the caller to finish.
TPanelRunResult RunIntoGif(THeadlessPanel& panel, bool animate, TGifWriter& gif,
                           const std::function<void(const TBitmap& frame)>& alsoShown);
