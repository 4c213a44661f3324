#pragma once
// The panel's two commands from its texts: the full render (Plocha, a change of a
// viewing angle) and the build-up animation (Sroubuj, Start), with the screen
// reached through hooks, so that the widget panel and the command-line renderer
// run the same steps.

#include "panel/panel_texts.h"
#include "panel/render_state.h"
#include "render/bitmap.h"
#include "render/surface_render.h"

#include <functional>
#include <string>

// The view window's client area and frame buffer, in pixels.
inline constexpr int kViewWidth = 600;
inline constexpr int kViewHeight = 600;

// How a render reaches a screen; an empty hook does nothing.
struct TPanelScreen {
    std::function<void()> ShowView;                       // after ReadPanel: make the view visible
    std::function<void(const TBitmap& frame)> ShowFrame;  // the frame buffer is a finished frame: show it now
    std::function<void(int milliseconds)> Pause;          // the animation's pause after its first frame
};

// ReadPanel into state's view, then the full render (animate false) or the
// animation into its frame buffer with its variables, every frame handed to
// screen.ShowFrame. Returns the status text (the first formula error, a full
// facet buffer; "" when all went well). A
// floating-point fault throws FloatFault and ends it at once, the frame buffer
// keeping what was painted.
std::string RenderPanel(const TPanelTexts& texts, bool animate, TRenderState& state, const TPanelScreen& screen);

// As RenderPanel, but returns what the render did, for a caller that words the
// status itself.
TRenderReport RenderPanelReport(const TPanelTexts& texts, bool animate, TRenderState& state,
                                const TPanelScreen& screen);
