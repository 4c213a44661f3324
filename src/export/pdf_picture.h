#pragma once
// The painted scene as a one-page PDF document.

#include "export/painted_scene.h"

#include <string>

// Writes scene as a PDF document into bytes: a page of one point a pixel, the
// background filling it, then each facet as one path filled and stroked (one point
// wide, round joins) in its exact colour, far to near; the axes' far lines before
// the facets, their near lines and labels (text in the standard Helvetica) after.
// The page's drawing is a FlateDecode stream. Returns false with error set when the compressor cannot be had.
bool WritePdfPicture(const TPaintedScene& scene, std::string& bytes, std::string& error);
