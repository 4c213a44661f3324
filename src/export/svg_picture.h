#pragma once
// The painted scene as an SVG document.

#include "export/painted_scene.h"

#include <string>

// Writes scene as an SVG document into bytes: a page of one unit a pixel, the
// background filling it, then each facet as one path filled and stroked (one pixel
// wide, round joins) in its exact colour, far to near; the axes' far lines before
// the facets, their near lines and labels (as text) after.
void WriteSvgPicture(const TPaintedScene& scene, std::string& bytes);
