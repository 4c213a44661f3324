#pragma once
// The panel's renders as the program runs them: beside the user-interface thread,
// so that a long one shows its progress and can be stopped.

#include "panel/panel_texts.h"
#include "panel/render_state.h"
#include "render/surface_render.h"

class TControl;
class TDraw3D;
class TStaticText;

// RenderPanelReport of texts into state, whose frame buffer is window's picture:
// window shown and every frame repainted on the user-interface thread. A render that ends within half a
// second is seen exactly as one run inside the handler. A longer one tells in
// status how many bands it has sampled, with a Stop button over stopOver; Esc or
// Stop end it by throwing RenderStopped (the stop request withdrawn again), the
// frame buffer holding the picture from before it. A FloatFault propagates as
// from the render itself.
TRenderReport RunPanelRender(const TPanelTexts& texts, bool animate, TRenderState& state, TDraw3D& window,
                             TStaticText& status, TControl* stopOver);
