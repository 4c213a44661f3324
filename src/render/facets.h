#pragma once
// The facet buffer and how a render fills it: the axis rod, the sampling steps of
// r and s, and the sampling of the surface one band along r at a time. The full
// render and the build-up animation share every piece here.
//
// Coordinates are world space. A surface facet's corners go around its parameter
// rectangle: (r, s), (r, s + SStep), (r + RStep, s + SStep), (r + RStep, s).

#include "formula/formula_errors.h"
#include "formula/formula_variables.h"
#include "formula/prepared_formula.h"
#include "render/corner_memo.h"
#include "render/fault_place.h"
#include "render/geometry_types.h"
#include "render/picture_options.h"
#include "render/view3d.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// One quadrilateral of the picture.
struct TFacet {
    TVector3 Vertex[4];
    double EyeDist2 = 0;  // squared distance from Eye to Vertex[0]: the depth-sort key
    // What a colour map colours the facet by, as the render's colouring asks: the
    // mean z of its corners, or its r, or its s (those of Vertex[0]); 0 when the
    // facets take the side colours; NaN for the rod under a colour map, which keeps them.
    double Tint = 0;
};

// Records in the facet buffer (indices 0..50000). Every render writes from index 0
// and never beyond the last record.
inline constexpr int kFacetCapacity = 50001;
// Records 0..20 hold the axis rod; surface facets follow from here.
inline constexpr int kRodFacetCount = 21;

// The facet buffer, alive for the whole program. Only the two renders name it;
// everything they call is handed the buffer.
extern TFacet Facets[kFacetCapacity];

// Squared distance from eye to point, summed x, y, z in extended precision and
// stored as a double; beyond the double range it throws FloatFault(Overflow).
double EyeDistance2(const TVector3& eye, const TVector3& point);

// Writes the axis rod into facets[0..20] with its distances from eye: a strip in the
// plane x = 0.05, y from -0.05 to 0.05, z from -7 to 3.5 in pieces of 0.5. Under a
// colour map the pieces' tints are NaN (the rod keeps the side colours), else 0.
void MakeAxisRod(TFacet* facets, const TVector3& eye, TFacetColouring colouring = TFacetColouring::Sides);

// Sets view.RStep := (R2 - R1) / gridR and view.SStep := (S2 - S1) / gridS; a
// grid below one step counts as one. FloatFault propagates.
void SetSamplingSteps(TView3D& view, int gridR = kDefaultGridR, int gridS = kDefaultGridS);

// The three formula texts of the surface (8-bit text, as typed).
struct TSurfaceFormulas {
    std::string_view X;
    std::string_view Y;
    std::string_view Z;
};

// Where a formula first failed in a render.
struct TFormulaFailure {
    char Coordinate = 'x';                      // 'x', 'y' or 'z': whose formula failed
    TFormulaError Error = TFormulaError::None;  // what the formula engine met there
    double R = 0;                               // the parameters it was evaluated at
    double S = 0;
};

// Fills a facet buffer after the rod, band by band, for one render.
class TSurfaceSampler {
public:
    // facets: the whole buffer; the sampler writes from index 21 and stops at its end.
    // variables hold the parameters t, j and c of the whole render already. Each
    // facet's Tint is what colouring colours it by.
    TSurfaceSampler(std::span<TFacet> facets, TView3D& view, TFormulaVariables& variables,
                    const TSurfaceFormulas& formulas, TFacetColouring colouring = TFacetColouring::Sides);

    // Samples the band that starts at r = ParamR: ParamS := S1, then facets while
    // ParamS <= S2. Leaves ParamR where the band began (after the rounding of one
    // step up and down per facet) and ParamS past the band. Returns false when it
    // stopped early because the next facet would not fit in the buffer. Formula
    // errors do not stop it; FloatFault propagates.
    bool SampleBand();

    // The number of facets made so far, rod included: the index of the next one.
    int Count() const { return count_; }
    // The bands that made at least one facet.
    int Bands() const { return bands_; }
    // Whether the buffer ran out of room.
    bool BufferFull() const { return bufferFull_; }
    // The first formula error of this sampler's render, if any.
    const std::optional<TFormulaFailure>& FirstFailure() const { return firstFailure_; }

private:
    // Samples facet, counts it and steps r and s on to the next facet.
    void SampleFacetAndStep(TFacet& facet);
    // SampleCorners and StepToNextFacet with their fault tests deferred to one test at
    // the end; false when that test or anything before it calls for sampling the facet
    // again.
    bool SampleFacetDeferred(TFacet& facet);
    void SampleCorners(TFacet& facet);
    // The facet's Tint from its corners and the r and s it started at.
    double TintOf(const TFacet& facet, double r, double s) const;
    void StepToNextFacet();
    // Where a fault in measuring corner's distance lies: at the formula of its largest
    // coordinate, at the parameters it was evaluated at.
    TFaultPlace CornerPlace(const TVector3& corner) const;
    // CheckFault(value), or deferred only keeps value computed before the later test.
    void TestFlags(double& value) const;
    void EvaluateCorner(TVector3& corner);
    void EvaluateCoordinate(TPreparedFormula& formula, char coordinate, double& value);

    std::span<TFacet> facets_;
    TView3D& view_;
    TFormulaVariables& variables_;
    // Each formula prepared once for the render: the same values, errors and faults as
    // evaluating its text at every corner.
    TPreparedFormula formulaX_;
    TPreparedFormula formulaY_;
    TPreparedFormula formulaZ_;
    TFacetColouring colouring_;
    TFormulaError error_ = TFormulaError::None;  // the error of the last evaluation
    // Corners shared with facets sampled before; a deferred facet's newly evaluated
    // corners without error join them once its test of the flags has passed.
    TCornerMemo corners_;
    struct TPendingCorner {
        double R = 0;
        double S = 0;
        TVector3 Corner;
    };
    TPendingCorner pending_[4];
    int pendingCount_ = 0;
    std::optional<TFormulaFailure> firstFailure_;
    int count_ = kRodFacetCount;
    int bands_ = 0;
    bool bufferFull_ = false;
    bool deferred_ = false;          // evaluations leave the fault test to SampleFacetDeferred
    bool deferredFinished_ = false;  // no deferred evaluation gave up
};

// value := value + step, formed in extended precision and stored as a double at
// once: the number of loop rounds follows from this rounding. A negated step
// subtracts it (negation is exact). Overflow throws FloatFault.
void AdvanceParameter(double& value, double step);
