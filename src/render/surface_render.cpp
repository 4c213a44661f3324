#include "render/surface_render.h"

#include "glyphs/label_glyphs.h"
#include "render/axes_drawing.h"
#include "render/axes_layout.h"
#include "render/facet_painter.h"
#include "render/fault_place.h"
#include "render/shading.h"
#include "render/sort_facets.h"
#include "render/supersampling.h"

#include <optional>

namespace {

constexpr int kFirstFramePauseMs = 3000;  // the first frame stays this long on the screen

// The set-up both renders share: background, window mapping, camera, light, steps.
void PrepareView(TView3D& view, const TSurfaceInputs& inputs)
{
    view.ClearImage(kBackgroundRed, kBackgroundGreen, kBackgroundBlue);
    view.Raster = {.ClipEdges = inputs.Picture.ClipEdges};  // the frame buffer is the whole picture
    TFaultPlace window{
        .Stage = TFaultPlace::TStage::WorldWindow, .X1 = view.X1, .X2 = view.X2, .Y1 = view.Y1, .Y2 = view.Y2};
    RunAtPlace(window, [&] { view.SetWindow(view.X1, view.X2, view.Y1, view.Y2); });
    RunAtPlace({.Stage = TFaultPlace::TStage::Camera},
               [&] { view.SetCamera(view.Eye, inputs.Alfa, inputs.Beta, view.CenterDist); });
    view.AnglesToVector(view.LightDir, view.AlfaLight, view.BetaLight);
    SetSamplingSteps(view, inputs.Picture.GridR, inputs.Picture.GridS);
}

TSurfaceFormulas FormulasOf(const TSurfaceInputs& inputs)
{
    return {inputs.FormulaX, inputs.FormulaY, inputs.FormulaZ};
}

// The parameters' values into the variables the formulas read.
void SetParameters(TFormulaVariables& variables, const TSurfaceInputs& inputs)
{
    variables.ParamT = inputs.T;
    variables.ParamJ = inputs.J;
    variables.ParamC = inputs.C;
}

// The sort-and-paint passes of one render: each sorts every facet made so far
// and paints them far to near over the frame buffer.
class TPasses {
public:
    TPasses(TView3D& view, TPaintPath path, const TPictureOptions& options) : view_(view), options_(options)
    {
        if (path == TPaintPath::Fast)
            painter_.emplace(view, Facets, options);
    }

    void SortAndPaint(TRenderReport& report, int facetCount)
    {
        RunAtPlace({.Stage = TFaultPlace::TStage::Projection}, [&] {
            if (painter_) {
                painter_->SortAndPaint(facetCount);
            } else {
                SortFacets(Facets, 0, facetCount - 1);
                PaintFacets(view_, Facets, facetCount - 1, options_);
            }
        });
        ++report.Passes;
    }

    // The facet buffer in the order of the last sort, as the literal pass leaves it.
    void PutInOrder()
    {
        if (painter_)
            painter_->PutInOrder();
    }

private:
    TView3D& view_;
    const TPictureOptions& options_;
    std::optional<TFacetPainter> painter_;
};

// With smooth edges, the picture of facets[0 .. count - 1], sorted, painted again
// at the smoothing's size and averaged down over the frame buffer.
void Smooth(TView3D& view, const TSurfaceInputs& inputs, int count)
{
    if (inputs.Picture.Smooth > 1)
        RunAtPlace({.Stage = TFaultPlace::TStage::Projection}, [&] {
            PaintSmoothed(view, Facets, count - 1, inputs.Picture.Smooth,
                          LookOfPass(inputs.Picture, view, Facets, count));
        });
}

// The facet buffer's records first .. end - 1.
std::span<const TFacet> FacetsBetween(int first, int end)
{
    return {Facets + first, static_cast<std::size_t>(end - first)};
}

// The axes around the passes of a render whose picture has them: the far lines
// before a pass, the near lines and labels after it, around the facets sampled so
// far (the rod left out).
class TAxesAround {
public:
    TAxesAround(TView3D& view, TAxesShown axes) : view_(view), axes_(axes) {}

    bool Shown() const { return axes_ != TAxesShown::None; }
    // Widens the box to the surface facets sampled since the last call.
    void Take(std::span<const TFacet> sampled) { bounds_.Take(sampled); }
    void BeforePass()
    {
        layout_ = LayOutAxes(view_, axes_, bounds_);
        DrawAxesLines(view_, layout_.Far);
    }
    void AfterPass()
    {
        DrawAxesLines(view_, layout_.Near);
        DrawAxesLabels(view_, layout_, LabelGlyphs());
    }

private:
    TView3D& view_;
    TAxesShown axes_;
    TSurfaceBounds bounds_;
    TAxesLayout layout_;
};

void TakeSamplerResults(const TSurfaceSampler& sampler, TRenderReport& report)
{
    report.FacetCount = sampler.Count();
    report.Bands = sampler.Bands();
    report.FirstFormulaFailure = sampler.FirstFailure();
    report.BufferFull = sampler.BufferFull();
}

}  // namespace

TRenderReport SampleSurface(TView3D& view, TFormulaVariables& variables, const TSurfaceInputs& inputs,
                            std::span<TFacet> facets)
{
    TRenderReport report;
    PrepareView(view, inputs);
    SetParameters(variables, inputs);
    variables.ParamR = view.R1;
    MakeAxisRod(facets.data(), view.Eye, inputs.Picture.Colouring);
    TSurfaceSampler sampler(facets, view, variables, FormulasOf(inputs), inputs.Picture.Colouring);
    // Bands start at r = R1, R1 + RStep, ... while not above R2; a full buffer
    // ends the sampling and the facets made so far are painted.
    while (sampler.SampleBand()) {
        AdvanceParameter(variables.ParamR, view.RStep);
        if (!(variables.ParamR <= view.R2))
            break;
    }
    TakeSamplerResults(sampler, report);
    return report;
}

TRenderReport RenderSurface(TView3D& view, TFormulaVariables& variables, const TSurfaceInputs& inputs, TPaintPath path)
{
    TRenderReport report = SampleSurface(view, variables, inputs, Facets);
    TAxesAround axes(view, inputs.Picture.Axes);
    if (axes.Shown()) {
        axes.Take(FacetsBetween(kRodFacetCount, report.FacetCount));
        axes.BeforePass();
    }
    TPasses(view, path, inputs.Picture).SortAndPaint(report, report.FacetCount);
    // Smoothing paints the facets again over the whole frame buffer, so the far
    // lines of smoothed axes are lost; the near lines and labels come after it.
    Smooth(view, inputs, report.FacetCount);
    if (axes.Shown())
        axes.AfterPass();
    return report;
}

TRenderReport AnimateSurface(TView3D& view, TFormulaVariables& variables, const TSurfaceInputs& inputs,
                             const TAnimationCallbacks& callbacks, TPaintPath path)
{
    TRenderReport report;
    PrepareView(view, inputs);  // the animation's only clearing
    SetParameters(variables, inputs);
    double bandStart = view.R1;  // r of the frame's first band
    double bandEnd = view.R1;    // the frame samples bands starting at r up to this
    MakeAxisRod(Facets, view.Eye, inputs.Picture.Colouring);
    // The count only grows: each frame samples the previous frame's last band again
    // and adds the next one, and every pass repaints all facets made so far.
    TSurfaceSampler sampler(Facets, view, variables, FormulasOf(inputs), inputs.Picture.Colouring);
    TPasses passes(view, path, inputs.Picture);  // puts the buffer in its last order when the animation ends
    // With axes, the box grows with the surface band by band: each pass then starts
    // from a cleared frame buffer, so no line of a smaller box stays behind the new
    // one, and the last frame is the full render's picture. Without axes every pass
    // paints over the last, as always.
    TAxesAround axes(view, inputs.Picture.Axes);
    bool roomLeft = true;
    do {
        variables.ParamR = bandStart;
        do {
            const double bandR = variables.ParamR;
            const int countBefore = sampler.Count();
            roomLeft = sampler.SampleBand();
            if (sampler.Count() > countBefore) {
                if (axes.Shown()) {
                    // New facets are appended after the ones sampled before, whatever
                    // order the sorts left those in.
                    axes.Take(FacetsBetween(countBefore, sampler.Count()));
                    view.ClearImage(kBackgroundRed, kBackgroundGreen, kBackgroundBlue);
                    axes.BeforePass();
                }
                // A smoothed frame is no picture a pass may paint over: its averaged
                // pixels would stay where no facet comes. Every pass paints every
                // facet made so far, so on a cleared frame buffer it paints the same.
                if (inputs.Picture.Smooth > 1 && !axes.Shown())
                    view.ClearImage(kBackgroundRed, kBackgroundGreen, kBackgroundBlue);
                passes.SortAndPaint(report, sampler.Count());
                if (axes.Shown())
                    axes.AfterPass();
            }
            if (!roomLeft)
                break;
            AdvanceParameter(variables.ParamR, view.RStep);
            // An r that does not move up (r2 below r1, equal limits, a step lost in
            // rounding) would sample this frame's bands until the buffer is full, with
            // a pass over everything after each: minutes without an answer. The first
            // band is all the picture such limits can give.
            if (!(variables.ParamR > bandR)) {
                report.RStalled = true;
                break;
            }
        } while (variables.ParamR <= bandEnd);
        TakeSamplerResults(sampler, report);
        if (inputs.Picture.Smooth > 1) {
            passes.PutInOrder();
            Smooth(view, inputs, sampler.Count());
            if (axes.Shown())
                axes.AfterPass();
        }
        ++report.Frames;
        if (callbacks.ShowFrame)
            callbacks.ShowFrame(report);
        if (!roomLeft || report.RStalled)
            break;                                    // keep the picture made so far
        if (bandStart == bandEnd && callbacks.Pause)  // exactly equal in the first frame only
            callbacks.Pause(kFirstFramePauseMs);
        bandStart = bandEnd;
        AdvanceParameter(bandEnd, view.RStep);
    } while (bandEnd <= view.R2);
    return report;
}
