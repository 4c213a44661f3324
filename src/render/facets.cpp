#include "render/facets.h"

#include "numbers/float_control.h"
#include "numbers/float_fault.h"
#include "render/fault_place.h"
#include "run/render_progress.h"
#include "run/stop_request.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

TFacet Facets[kFacetCapacity];

namespace {

// What a corner of the surface depends on besides its r and s: the three formula texts,
// the parameters t, j and c, and the floating-point control they are evaluated under. Each text is preceded by its
// length, so that no two surfaces share a name.
std::string SurfaceOf(const TSurfaceFormulas& formulas, const TFormulaVariables& variables)
{
    std::string surface = std::to_string(FloatControlBits());
    for (const std::string_view text : {formulas.X, formulas.Y, formulas.Z})
        surface.append(" ").append(std::to_string(text.size())).append(":").append(text);
    // The corners move with the parameters: each set of values is a surface of its own.
    for (const double parameter : {variables.ParamT, variables.ParamJ, variables.ParamC})
        surface.append(" ").append(std::to_string(std::bit_cast<std::uint64_t>(parameter)));
    return surface;
}

// EyeDistance2 without its test of the flags.
double UntestedEyeDistance2(const TVector3& eye, const TVector3& point)
{
    const long double dx = static_cast<long double>(eye.x) - point.x;
    const long double dy = static_cast<long double>(eye.y) - point.y;
    const long double dz = static_cast<long double>(eye.z) - point.z;
    return dx * dx + dy * dy + dz * dz;  // stored as a double: overflows past ~1.3e154 away
}

// AdvanceParameter without its test of the flags.
void UntestedAdvance(double& value, double step) { value = static_cast<long double>(value) + step; }

}  // namespace

double EyeDistance2(const TVector3& eye, const TVector3& point)
{
    double distance2 = UntestedEyeDistance2(eye, point);
    CheckFault(distance2);
    return distance2;
}

void MakeAxisRod(TFacet* facets, const TVector3& eye, TFacetColouring colouring)
{
    const double tint = colouring == TFacetColouring::Sides ? 0 : std::numeric_limits<double>::quiet_NaN();
    constexpr double kHalfWidth = 0.05;  // the strip spans y = -0.05 .. 0.05 in the plane x = 0.05
    for (int i = 0; i < kRodFacetCount; ++i) {
        const double z0 = 0.5 * i - 7;  // exact: pieces of 0.5 from z = -7
        const double z1 = 0.5 * (i + 1) - 7;
        TFacet& piece = facets[i];
        // Corners 0 and 2 lie on the same long edge, so the two triangles leave a
        // notch on the +y side of every piece: that is how the rod looks.
        piece.Vertex[0] = {kHalfWidth, -kHalfWidth, z0};
        piece.Vertex[1] = {kHalfWidth, kHalfWidth, z0};
        piece.Vertex[2] = {kHalfWidth, -kHalfWidth, z1};
        piece.Vertex[3] = {kHalfWidth, kHalfWidth, z1};
        piece.EyeDist2 = EyeDistance2(eye, piece.Vertex[0]);
        piece.Tint = tint;
    }
}

void SetSamplingSteps(TView3D& view, int gridR, int gridS)
{
    // Difference and product or quotient in extended precision, one rounding when
    // stored: the band and facet counts depend on the last bit of each step. The
    // grid as always multiplies by 0.0125 and 0.05 (neither exact in binary), and
    // its pictures depend on those bits; other grids divide by their steps.
    const long double rSpan = static_cast<long double>(view.R2) - view.R1;
    const long double sSpan = static_cast<long double>(view.S2) - view.S1;
    gridR = std::max(gridR, 1);  // the choice's readers refuse these; no step spans nothing
    gridS = std::max(gridS, 1);
    view.RStep = gridR == kDefaultGridR ? rSpan * 0.0125L : rSpan / gridR;
    view.SStep = gridS == kDefaultGridS ? sSpan * 0.05L : sSpan / gridS;
    CheckFault(view.RStep, view.SStep);
}

void AdvanceParameter(double& value, double step)
{
    UntestedAdvance(value, step);
    CheckFault(value);
}

TSurfaceSampler::TSurfaceSampler(std::span<TFacet> facets, TView3D& view, TFormulaVariables& variables,
                                 const TSurfaceFormulas& formulas, TFacetColouring colouring)
    : facets_(facets),
      view_(view),
      variables_(variables),
      formulaX_(formulas.X),
      formulaY_(formulas.Y),
      formulaZ_(formulas.Z),
      colouring_(colouring),
      corners_(SurfaceOf(formulas, variables))
{
}

bool TSurfaceSampler::SampleBand()
{
    variables_.ParamS = view_.S1;
    const int bandFirst = count_;
    do {
        if (static_cast<std::size_t>(count_) >= facets_.size()) {
            // A step that does not advance would go on for ever; the buffer ends it.
            bufferFull_ = true;
            break;
        }
        CheckStopRequest();
        SampleFacetAndStep(facets_[count_]);
    } while (variables_.ParamS <= view_.S2);
    if (count_ > bandFirst) {
        ++bands_;
        NoteBandSampled();
    }
    return !bufferFull_;
}

void TSurfaceSampler::SampleFacetAndStep(TFacet& facet)
{
    // First with the fault flags tested once, after the whole facet and the steps to the
    // next; when one is up the facet is sampled again from the same r and s, testing
    // after every operation, so that the same fault ends the render at the same point
    // with the same buffer.
    const double r = variables_.ParamR;
    const double s = variables_.ParamS;
    const bool hadFailure = firstFailure_.has_value();
    TFacet sampled;
    if (SampleFacetDeferred(sampled)) {
        facet = sampled;
        ++count_;
        return;
    }
    if (!hadFailure)
        firstFailure_.reset();
    std::feclearexcept(kFaultFlags);
    variables_.ParamR = r;
    variables_.ParamS = s;
    SampleCorners(facet);
    ++count_;
    StepToNextFacet();
}

bool TSurfaceSampler::SampleFacetDeferred(TFacet& facet)
{
    deferred_ = true;
    deferredFinished_ = true;
    pendingCount_ = 0;
    try {
        SampleCorners(facet);
        StepToNextFacet();
    } catch (const FloatFault&) {
        deferredFinished_ = false;
    }
    deferred_ = false;
    // Every value stored before the test.
    if (!deferredFinished_ || FaultFlagsAfterBarrier() != 0)
        return false;
    // The flags stayed clear from the facet's start, so each new corner was evaluated from
    // clear flags and left them clear: evaluating it again would give the same bits.
    for (int i = 0; i < pendingCount_; ++i)
        corners_.Remember(pending_[i].R, pending_[i].S, pending_[i].Corner);
    return true;
}

void TSurfaceSampler::SampleCorners(TFacet& facet)
{
    // Deferred, a corner a neighbour already evaluated is taken from the corner memo.
    const double r = variables_.ParamR;
    const double s = variables_.ParamS;
    EvaluateCorner(facet.Vertex[0]);
    double distance2 = UntestedEyeDistance2(view_.Eye, facet.Vertex[0]);
    // A corner too far to measure is its formulas' doing: the fault names the
    // largest coordinate's formula at the corner's r and s.
    try {
        TestFlags(distance2);  // a faulted facet keeps its old distance
    } catch (const TPlacedFault&) {
        throw;
    } catch (const FloatFault& fault) {
        throw TPlacedFault(fault, CornerPlace(facet.Vertex[0]));
    }
    facet.EyeDist2 = distance2;
    UntestedAdvance(variables_.ParamS, view_.SStep);
    TestFlags(variables_.ParamS);
    EvaluateCorner(facet.Vertex[1]);
    UntestedAdvance(variables_.ParamR, view_.RStep);
    TestFlags(variables_.ParamR);
    EvaluateCorner(facet.Vertex[2]);
    UntestedAdvance(variables_.ParamS, -view_.SStep);
    TestFlags(variables_.ParamS);
    EvaluateCorner(facet.Vertex[3]);
    facet.Tint = TintOf(facet, r, s);
}

double TSurfaceSampler::TintOf(const TFacet& facet, double r, double s) const
{
    switch (colouring_) {
    case TFacetColouring::Sides:
        break;
    case TFacetColouring::Height: {
        // Summed in extended precision, where four finite doubles cannot overflow, and
        // the mean lies between them: no fault flag. A corner that is not finite
        // belongs to a facet sampled again or faulting; it gets no height.
        long double sum = 0;
        for (const TVector3& corner : facet.Vertex) {
            if (!std::isfinite(corner.z))
                return 0;
            sum += corner.z;
        }
        return static_cast<double>(sum * 0.25L);
    }
    case TFacetColouring::ParameterR:
        return r;
    case TFacetColouring::ParameterS:
        return s;
    }
    return 0;
}

TFaultPlace TSurfaceSampler::CornerPlace(const TVector3& corner) const
{
    const double x = std::fabs(corner.x);
    const double y = std::fabs(corner.y);
    const double z = std::fabs(corner.z);
    const char coordinate = x >= y && x >= z ? 'x' : (y >= z ? 'y' : 'z');
    return {.Coordinate = coordinate,
            .R = variables_.ParamR,
            .S = variables_.ParamS,
            .T = variables_.ParamT,
            .J = variables_.ParamJ,
            .C = variables_.ParamC};
}

void TSurfaceSampler::StepToNextFacet()
{
    // Back to the facet's own r, on to the next s: each step rounded on its own, so r
    // drifts by the rounding of one step up and one down per facet.
    UntestedAdvance(variables_.ParamR, -view_.RStep);
    TestFlags(variables_.ParamR);
    UntestedAdvance(variables_.ParamS, view_.SStep);
    TestFlags(variables_.ParamS);
}

void TSurfaceSampler::TestFlags(double& value) const
{
    // Deferred, the one test after the facet sees any flag these steps raised.
    if (deferred_)
        KeepComputed(value);
    else
        CheckFault(value);
}

void TSurfaceSampler::EvaluateCorner(TVector3& corner)
{
    const double r = variables_.ParamR;
    const double s = variables_.ParamS;
    if (deferred_) {
        if (const TVector3* remembered = corners_.Find(r, s)) {
            corner = *remembered;
            return;
        }
    }
    // A corner with a formula error is evaluated every time, so that the first failure is
    // found where the literal sampling finds it.
    bool clean = true;
    EvaluateCoordinate(formulaX_, 'x', corner.x);
    clean = clean && error_ == TFormulaError::None;
    EvaluateCoordinate(formulaY_, 'y', corner.y);
    clean = clean && error_ == TFormulaError::None;
    EvaluateCoordinate(formulaZ_, 'z', corner.z);
    clean = clean && error_ == TFormulaError::None;
    if (deferred_ && deferredFinished_ && clean)
        pending_[pendingCount_++] = {r, s, corner};
}

void TSurfaceSampler::EvaluateCoordinate(TPreparedFormula& formula, char coordinate, double& value)
{
    if (!deferred_) {
        // Deferred, a fault only sends the facet to be sampled again, here.
        const TFaultPlace place{.Coordinate = coordinate,
                                .R = variables_.ParamR,
                                .S = variables_.ParamS,
                                .T = variables_.ParamT,
                                .J = variables_.ParamJ,
                                .C = variables_.ParamC};
        RunAtPlace(place, [&] { formula.Evaluate(variables_, value, error_); });
    } else if (!formula.EvaluateDeferred(variables_, value, error_))
        deferredFinished_ = false;
    // A failed coordinate holds kErrorResult and the render goes on; the first
    // failure is kept so that the status line can say where it happened.
    if (error_ != TFormulaError::None && !firstFailure_)
        firstFailure_ = TFormulaFailure{coordinate, error_, variables_.ParamR, variables_.ParamS};
}
