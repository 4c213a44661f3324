#pragma once
// The panel's default inputs as a render takes them: the view's fields that
// ReadPanel fills from the texts the panel starts with, and the inputs it delivers.
// Tests, benchmarks and fuzz targets start from this one scene; a program test
// checks it against what the panel itself reads.

#include "numbers/six_byte_real.h"
#include "numbers/text_to_real.h"
#include "render/surface_render.h"
#include "render/view3d.h"

// The size of the view window's frame buffer, in pixels both ways.
inline constexpr int kDefaultFrameSize = 600;

// Sets what ReadPanel sets from the default texts: the window -10..10 both ways,
// r from -3.14 to 3.14 and s from 3.14 to 6.28 (each limit rounded as the panel
// stores it), light at 60 and 30 degrees, eye distance 40.
inline void SetDefaultView(TView3D& view)
{
    const auto limit = [](const char* text) { return RoundToSixByteReal(TextToReal(text)); };
    view.X1 = limit("-10");
    view.X2 = limit("10");
    view.Y1 = limit("-10");
    view.Y2 = limit("10");
    view.R1 = limit("-3.14");
    view.R2 = limit("3.14");
    view.S1 = limit("3.14");
    view.S2 = limit("6.28");
    view.AlfaLight = 60;
    view.BetaLight = 30;
    view.CenterDist = 40;
}

// The formulas and viewing angles ReadPanel delivers from the default texts.
inline TSurfaceInputs DefaultSurfaceInputs()
{
    return {"sin(r)*(4+2*cos(s))", "cos(r)*(4+2*cos(s))", "2*sin(s)", 30, 25};
}

// A 600 x 600 frame buffer with a view holding the default scene.
struct TDefaultScene {
    TDefaultScene()
    {
        frame.SetPixelFormat(TPixelFormat::pf24bit);
        frame.SetWidth(kDefaultFrameSize);
        frame.SetHeight(kDefaultFrameSize);
        SetDefaultView(view);
    }
    TDefaultScene(const TDefaultScene&) = delete;
    TDefaultScene& operator=(const TDefaultScene&) = delete;

    TBitmap frame;
    TView3D view{frame};
    TSurfaceInputs inputs = DefaultSurfaceInputs();
};
