#pragma once
// The status line's words for a render that did not finish: a fault ended it, or the
// user stopped it. The render hands out what happened as data (the fault's kind and
// place, which render it was); this is where it becomes a sentence.

#include "numbers/float_fault.h"
#include "render/fault_place.h"

#include <optional>
#include <string>

// What cut a render short, and which render it was.
struct TRenderEnding {
    std::optional<FaultKind> Fault = std::nullopt;    // the fault that ended it; empty when the user stopped it
    std::optional<TFaultPlace> Place = std::nullopt;  // where the fault happened, when the render knows
    bool Animate = false;                             // Start's build-up animation rather than the full render
};

// The status line after ending: which fault ended what (with its place) or that the
// render stopped, then which picture is shown:
//   Floating point overflow ended the render: the picture shown is from before it.
//   Floating point overflow ended Start in the camera: the picture shown is the last frame before it.
//   Render stopped: the picture shown is from before it.
std::string RenderEndingText(const TRenderEnding& ending);
