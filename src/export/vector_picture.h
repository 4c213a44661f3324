#pragma once
// The painted scene as a vector picture, SVG or PDF, written by our own small
// writers (the few shapes and colours need no drawing library, and loading one
// would slow every run of the tool): the page is the frame buffer (one unit a
// pixel, a PDF point each), the background fills it, and each facet is one filled
// polygon in its exact colour, corners exact, far to near, as the painter fills
// it. The SVG asks its viewers for crisp edges (no anti-aliasing), so that at its
// own size it shows the frame buffer's pixels.

#include "export/output_format.h"
#include "export/painted_scene.h"

#include <string>

// Writes scene as a document of the format into bytes. Returns false with error
// set to a one-line reason when the document cannot be made.
bool DrawVectorPicture(const TPaintedScene& scene, TVectorFormat format, std::string& bytes, std::string& error);
