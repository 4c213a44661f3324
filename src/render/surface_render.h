#pragma once
// The two renders of the surface: the full render (the picture at once) and the
// build-up animation (band by band along r, frame by frame). Both sample into the
// facet buffer, sort it by distance from the eye and paint it far to near into the
// view's frame buffer. The caller reads the panel into the view first and puts the
// frame buffer on the screen.
//
// A floating-point fault (FloatFault) ends either render at once and propagates;
// the frame buffer keeps what was painted up to it.

#include "formula/formula_variables.h"
#include "render/facets.h"
#include "render/picture_options.h"
#include "render/view3d.h"

#include <functional>
#include <optional>
#include <span>
#include <string>

// What the panel delivers besides the view's fields.
struct TSurfaceInputs {
    std::string FormulaX;  // 8-bit formula texts, as typed
    std::string FormulaY;
    std::string FormulaZ;
    double Alfa = 0;  // viewing azimuth, degrees
    double Beta = 0;  // viewing elevation, degrees
    double T = 0;     // what the formula variables t, j and c stand for
    double J = 0;
    double C = 0;
    TPictureOptions Picture{};  // the picture as always unless a user turned a choice on
};

// What a render did, for the status line (panel/render_status.h) and for tests.
struct TRenderReport {
    int FacetCount = 0;  // records made, rod included; the last index is FacetCount - 1
    int Bands = 0;       // bands sampled
    int Passes = 0;      // sort-and-paint passes
    int Frames = 0;      // frames shown (the animation only)
    std::optional<TFormulaFailure> FirstFormulaFailure;
    bool BufferFull = false;  // sampling stopped because the facet buffer was full
    bool RStalled = false;    // the animation stopped: a band did not move r up
};

// How the animation reaches the screen and waits.
struct TAnimationCallbacks {
    // Repaint the screen now, synchronously; progress tells what the frame holds.
    std::function<void(const TRenderReport& progress)> ShowFrame;
    std::function<void(int milliseconds)> Pause;  // block the user-interface thread
};

// How the passes sort and paint: the fast painter (facet_painter.h), or the literal
// SortFacets and PaintFacets, kept as the reference the fast one must equal.
enum class TPaintPath { Fast, Literal };

// The full render into view's frame buffer: clears it, sets the window mapping,
// camera, light and steps, samples rod and surface, sorts and paints everything.
// The view's window, limits, light angles and eye distance must be set.
TRenderReport RenderSurface(TView3D& view, TFormulaVariables& variables, const TSurfaceInputs& inputs,
                            TPaintPath path = TPaintPath::Fast);

// The full render's work before its pass: clears the frame buffer, sets the window
// mapping, camera, light and steps, writes the rod into facets[0..20] and samples
// the surface after it, in sampling order. Returns FacetCount, Bands, the first
// formula failure and BufferFull. facets: at least the rod's records; sampling
// stops at its end. FloatFault propagates, facets keeping what was sampled.
TRenderReport SampleSurface(TView3D& view, TFormulaVariables& variables, const TSurfaceInputs& inputs,
                            std::span<TFacet> facets);

// The build-up animation: one clearing, then frames of one or two bands from R1
// towards R2, each band followed by a sort and a paint pass of every facet made so
// far, each frame by callbacks.ShowFrame; callbacks.Pause(3000) after the first.
// On the fast path the facet buffer takes the order of the last sort when the
// animation ends (or faults), not at every frame shown.
TRenderReport AnimateSurface(TView3D& view, TFormulaVariables& variables, const TSurfaceInputs& inputs,
                             const TAnimationCallbacks& callbacks, TPaintPath path = TPaintPath::Fast);
