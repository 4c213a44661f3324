#pragma once
// What the renders work on, held by whoever runs them: the view (world window,
// camera, light, rasteriser) with the frame buffer it draws into, and the formula
// variables. The program's control panel owns one, the command-line renderer another.

#include "formula/formula_variables.h"
#include "render/bitmap.h"
#include "render/picture_options.h"
#include "render/view3d.h"

class TRenderState {
public:
    // A view drawing into a frame buffer of the state's own, 0 by 0 pixels until
    // sized; the variables as the formula engine starts them.
    TRenderState();
    TRenderState(const TRenderState&) = delete;
    TRenderState& operator=(const TRenderState&) = delete;

    // The renders draw into frame from now on (the picture window's bitmap, which
    // must outlive the state's renders); the state's own frame buffer is freed.
    void DrawInto(TBitmap& frame);

    // The frame buffer the view draws into.
    TBitmap& Frame() { return View.Frame(); }
    const TBitmap& Frame() const { return View.Frame(); }

private:
    // Before View, which draws into it until DrawInto.
    TBitmap ownFrame_;

public:
    TView3D View;
    TFormulaVariables Variables;
    TPictureOptions Picture;  // how the renders draw beyond the panel's texts
};
