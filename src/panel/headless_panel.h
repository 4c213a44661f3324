#pragma once
// The control panel without a screen: its texts and a render state (a 600 x 600
// view and the formula variables), set up as the program's start-up leaves them, and the panel's events
// run from texts in the same fault guard the windows give them. The command-line
// renderer draws with this, so what it draws is what the program draws.

#include "panel/panel_render.h"
#include "panel/panel_texts.h"
#include "panel/render_state.h"
#include "render/bitmap.h"
#include "render/view3d.h"

#include <functional>
#include <string>

// What one render from texts left behind.
struct TPanelRunResult {
    std::string FaultMessage;  // the fault that ended the render, as the box shows it; "" if none
    std::string Status;        // the status line after the run
    int FramesShown = 0;       // frames put on the screen
    bool Stopped = false;      // a stop was requested (run/stop_request.h) and ended the render early
};

class THeadlessPanel {
public:
    // The panel at start-up: default texts, the frame buffer cleared to the background.
    THeadlessPanel();
    THeadlessPanel(const THeadlessPanel&) = delete;
    THeadlessPanel& operator=(const THeadlessPanel&) = delete;

    // Puts every given text in the panel, then, unless Y2 is given, runs SetY2 as
    // leaving EditY1 does. Returns the message of the fault that ended SetY2 as
    // the box shows it ("" if none); the Y2 text then keeps its value.
    std::string Apply(const TGivenTexts& given);

    // The renders follow options from now on; the frame buffer becomes options.Size
    // pixels square, cleared to the background.
    void SetPicture(const TPictureOptions& options);

    // Runs Plocha (animate false) or Sroubuj (animate true) on the panel's texts,
    // without the animation's pause. onFrameShown (may be empty) receives every
    // frame shown; what it does to the floating-point flags does not reach the render.
    // A stop request ends it early (Stopped); the request is left for the caller to withdraw.
    TPanelRunResult Run(bool animate, const std::function<void(const TBitmap& frame)>& onFrameShown);

    const TPanelTexts& Texts() const { return texts_; }
    const TBitmap& Frame() const { return state_.View.Frame(); }
    const TView3D& View() const { return state_.View; }
    const TPictureOptions& Picture() const { return state_.Picture; }

private:
    TPanelTexts texts_;
    TRenderState state_;
};
