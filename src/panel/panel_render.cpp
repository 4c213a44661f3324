#include "panel/panel_render.h"

#include "panel/panel_reading.h"
#include "panel/render_status.h"
#include "render/surface_render.h"

std::string RenderPanel(const TPanelTexts& texts, bool animate, TView3D& view, TFormulaVariables& variables,
                        const TPanelScreen& screen)
{
    return RenderStatusText(RenderPanelReport(texts, animate, view, variables, screen));
}

TRenderReport RenderPanelReport(const TPanelTexts& texts, bool animate, TView3D& view, TFormulaVariables& variables,
                                const TPanelScreen& screen)
{
    TSurfaceInputs inputs;
    ReadPanel(texts, view, inputs);
    if (screen.ShowView)
        screen.ShowView();
    auto showFrame = [&] {
        if (screen.ShowFrame)
            screen.ShowFrame(view.Frame());
    };
    if (!animate) {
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
