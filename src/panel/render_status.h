#pragma once
// The status line's words for a finished render: the render reports what happened
// as data, and this is where it becomes a sentence for a person.

#include "render/fault_place.h"
#include "render/surface_render.h"

#include <string>

// How a status text tells a formula error: the engine's text alone (orvane-render's
// messages), or explained for a reader of the panel: the text's English meaning in
// parentheses after it, and no point for a formula that cannot be read at all.
enum class TStatusStyle { EngineText, Explained };

// The status line for a finished render: where a formula first failed and/or that
// the facet buffer filled up; empty when all went well.
std::string RenderStatusText(const TRenderReport& report, TStatusStyle style = TStatusStyle::EngineText);

// Where a fault happened, as words that follow "Floating point overflow ended the
// render": "while evaluating z(r,s) at r = 1, s = 2", "in the world window, whose
// width x2 - x1 is zero", "in the camera", "in the camera's projection of the facets".
std::string FaultPlaceText(const TFaultPlace& place);
