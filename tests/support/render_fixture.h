#pragma once
// What the render tests share: the default scene on a 600 x 600 frame buffer with
// its camera or an animation that records its frames, and facets and pixels compared.

#include "numbers/float_fault.h"
#include "render/facets.h"
#include "render/shading.h"
#include "render/surface_render.h"
#include "render/view3d.h"
#include "support/default_scene.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

// Two facet records alike to the last bit.
inline bool SameFacet(const TFacet& a, const TFacet& b) { return std::memcmp(&a, &b, sizeof(TFacet)) == 0; }

// The pixels of frame in colour.
inline int CountPixels(const TBitmap& frame, TRgb colour)
{
    int count = 0;
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x) {
            const std::uint8_t* pixel = frame.ScanLine(y) + 3 * x;
            count += pixel[0] == colour.Blue && pixel[1] == colour.Green && pixel[2] == colour.Red;
        }
    return count;
}

// The view and variables with the panel's default texts, as the panel reads them.
class RenderTest : public ::testing::Test {
protected:
    RenderTest() : view(frame)
    {
        frame.SetWidth(kDefaultFrameSize);
        frame.SetHeight(kDefaultFrameSize);
        inputs = SetDefaultView(view);
        ClearFaultFlags();
    }

    // Camera, light and window as a render sets them, without sampling.
    void SetUpCamera()
    {
        view.SetWindow(view.X1, view.X2, view.Y1, view.Y2);
        view.SetCamera(view.Eye, inputs.Alfa, inputs.Beta, view.CenterDist);
        view.AnglesToVector(view.LightDir, view.AlfaLight, view.BetaLight);
    }

    // An animation that records its frames and pauses instead of showing and waiting.
    TRenderReport Animate()
    {
        shownFrames.clear();
        pauses.clear();
        TAnimationCallbacks callbacks;
        callbacks.ShowFrame = [this](const TRenderReport& progress) { shownFrames.push_back(progress); };
        callbacks.Pause = [this](int milliseconds) { pauses.push_back({milliseconds, shownFrames}); };
        return AnimateSurface(view, variables, inputs, callbacks);
    }

    struct PauseRecord {
        int Milliseconds;
        std::vector<TRenderReport> FramesBefore;
    };

    TBitmap frame;
    TView3D view;
    TFormulaVariables variables;
    TSurfaceInputs inputs;
    std::vector<TRenderReport> shownFrames;
    std::vector<PauseRecord> pauses;
};
