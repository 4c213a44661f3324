/*
 * Takes the texts to finished frames in a fixed order: ReadPanel fills the view and the inputs,
 * the picture options join them, the view is shown, and the surface is drawn once or animated. A
 * fault in ReadPanel therefore leaves before ShowView is called.
 */
#include "panel/panel_render.h"

#include "panel/panel_reading.h"
#include "panel/render_status.h"
#include "render/surface_render.h"

std::string RenderPanel(const TPanelTexts& texts, bool animate, TRenderState& state, const TPanelScreen& screen)
{
    return RenderStatusText(RenderPanelReport(texts, animate, state, screen));
}

TRenderReport RenderPanelReport(const TPanelTexts& texts, bool animate, TRenderState& state, const TPanelScreen& screen)
{
    TView3D& view = state.View;
    TFormulaVariables& variables = state.Variables;
    TSurfaceInputs inputs;
    ReadPanel(texts, view, inputs);
    inputs.Picture = state.Picture;
    if (screen.ShowView)
        screen.ShowView();
    auto showFrame = [&] {
        if (screen.ShowFrame)
            screen.ShowFrame(view.Frame());
    };
    if (!animate) {
        // The frame is shown only after RenderSurface returns, so a fault in it skips showFrame.
        const TRenderReport report = RenderSurface(view, variables, inputs);
        showFrame();
        return report;
    }
    TAnimationCallbacks callbacks;
    callbacks.ShowFrame = [&](const TRenderReport&) { showFrame(); };
    callbacks.Pause = [&](int milliseconds) {
        if (screen.Pause)
            screen.Pause(milliseconds);
    };
    return AnimateSurface(view, variables, inputs, callbacks);
}
