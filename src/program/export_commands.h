#pragma once
// The export commands of the panel's File menu, on values: the panel's texts
// taken elsewhere through the export layer, as orvane-render takes them. Each
// returns what the status line says afterwards ("" when cancelled or refused: a
// refusal is told in a warning box).

#include "export/output_format.h"
#include "panel/panel_texts.h"
#include "render/picture_options.h"

#include <string>
#include <vector>

class TControl;
class TStaticText;

// The file dialog's filters for the types SaveVectorPictureAs writes.
std::vector<std::string> VectorPictureFilters();

// Writes the full render of texts, drawn as picture asks, as a vector picture of the format to path:
// one polygon a facet, in painting order. The file appears whole or not at all. It is drawn and written beside the
// user-interface thread: after half a second status tells the bands sampled, and
// Esc, or a Stop button over stopOver, ends it with nothing written.
std::string SaveVectorPictureAs(const TPanelTexts& texts, const TPictureOptions& picture, const std::string& path,
                                TVectorFormat format, TStaticText& status, TControl* stopOver);

// Asks for a mesh file (OBJ, STL or PLY by its ending; ".obj" appended when it
// names none) and for the grid ("R x S"; empty for 80 x 20 over the exact
// ranges; "painted" for the picture's own facets), samples the surface of texts
// and writes the mesh named after the file, beside the user-interface thread as
// SaveVectorPictureAs does. A fault during the sampling, and a mesh MeshRefusal
// refuses, write nothing and say why in a warning box.
std::string ExportMesh(const TPanelTexts& texts, TStaticText& status, TControl* stopOver);
