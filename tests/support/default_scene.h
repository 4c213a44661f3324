#pragma once
// The panel's default inputs as a render takes them: what ReadPanel gives from
// the texts the panel starts with (a default-made TPanelTexts), into the view's
// fields and the render's inputs. Tests, benchmarks and fuzz targets start from
// this one scene; a program test checks it against the widget panel's reading.

#include "panel/panel_reading.h"
#include "panel/panel_texts.h"
#include "render/surface_render.h"
#include "render/view3d.h"

// The size of the view window's frame buffer, in pixels both ways.
inline constexpr int kDefaultFrameSize = 600;

// Sets the view's window, limits, light angles and eye distance as ReadPanel does
// from the default texts (r from -3.14 to 3.14 and s from 3.14 to 6.28, each
// limit rounded as the panel stores it); returns the formulas and viewing angles.
inline TSurfaceInputs SetDefaultView(TView3D& view)
{
    TSurfaceInputs inputs;
    ReadPanel(TPanelTexts{}, view, inputs);
    return inputs;
}

// The formulas and viewing angles ReadPanel delivers from the default texts.
inline TSurfaceInputs DefaultSurfaceInputs()
{
    TBitmap frame;
    TView3D view(frame);
    return SetDefaultView(view);
}

// A 600 x 600 frame buffer with a view holding the default scene.
struct TDefaultScene {
    TDefaultScene()
    {
        frame.SetWidth(kDefaultFrameSize);
        frame.SetHeight(kDefaultFrameSize);
        inputs = SetDefaultView(view);
    }
    TDefaultScene(const TDefaultScene&) = delete;
    TDefaultScene& operator=(const TDefaultScene&) = delete;

    TBitmap frame;
    TView3D view{frame};
    TSurfaceInputs inputs;
};
