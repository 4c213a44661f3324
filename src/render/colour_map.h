#pragma once
// The perceptual colour maps (viridis, cividis) as the frame buffer's colours: the
// published tables' 256 entries, each component rounded to the nearest byte.

#include "render/geometry_types.h"
#include "render/picture_options.h"

inline constexpr int kColourMapEntries = 256;

// The map's entry index, darkest first; index is clamped to 0 .. 255.
TRgb ColourMapEntry(TColourMap map, int index);

// The map's entry nearest to position along it: 0 the darkest end, 1 the
// brightest. A position below 0, or NaN, takes the first entry; above 1 the last.
// Compares quietly: no floating-point flag is raised, whatever position is.
TRgb ColourMapAt(TColourMap map, long double position);
