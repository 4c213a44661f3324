#pragma once
// The status line's words for a finished render: the render reports what happened
// as data, and this is where it becomes a sentence for a person.

#include "render/surface_render.h"

#include <string>

// How a status text tells a formula error: the engine's text alone (orvane-render's
// messages), or explained for a reader of the panel: the text's English meaning in
// parentheses after it, and no point for a formula that cannot be read at all.
enum class TStatusStyle { EngineText, Explained };

// The status line for a finished render: where a formula first failed and/or that
// the facet buffer filled up; empty when all went well.
std::string RenderStatusText(const TRenderReport& report, TStatusStyle style = TStatusStyle::EngineText);
