#include "render/facet_painter.h"

#include "numbers/float_fault.h"
#include "render/shading.h"
#include "render/sort_facets.h"
#include "render/span_fill.h"
#include "render/view3d_arithmetic.h"

#include <cfenv>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {

enum class TPaintWay : std::uint8_t {
    Unknown,  // not shaded or projected yet in this render
    Spans,    // Corner and Colour hold what the checked path would compute
    Checked,  // painted by PaintFacet every time: its flags came up
};

// What one facet paints, the same in every pass of a render.
struct TPaintedFacet {
    TPixelPos Corner[4];
    TRgb Colour;
    TPaintWay Way = TPaintWay::Unknown;
};

bool SamePaint(const TPaintedFacet& a, const TPaintedFacet& b)
{
    for (int i = 0; i < 4; ++i)
        if (a.Corner[i].x != b.Corner[i].x || a.Corner[i].y != b.Corner[i].y)
            return false;
    return a.Colour == b.Colour;
}

// How many facets ahead the passes ask for the records they will read: enough to
// cover a load from memory with the work of the facets between.
constexpr int kPrefetchDistance = 8;

// Beside the facet buffer and as large: the order of the passes as (key, slot)
// pairs, and what each slot's facet paints. One painter works at a time.
TDepthKey sortKeys[kFacetCapacity];
TPaintedFacet paintedFacets[kFacetCapacity];

TBitPattern<3> KeyOf(const TVector3& corner)
{
    TBitPattern<3> bits;
    std::memcpy(bits.data(), &corner, sizeof bits);
    return bits;
}

bool SameBits(const TVector3& a, const TVector3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Corner by corner: a fixed-size comparison the compiler writes out, not a call. The
// tints too, since a colour map may tell two facets on the same corners apart.
bool SameCornersAndTint(const TFacet& a, const TFacet& b)
{
    return SameBits(a.Vertex[0], b.Vertex[0]) && SameBits(a.Vertex[1], b.Vertex[1]) &&
           SameBits(a.Vertex[2], b.Vertex[2]) && SameBits(a.Vertex[3], b.Vertex[3]) &&
           std::memcmp(&a.Tint, &b.Tint, sizeof a.Tint) == 0;
}

bool SameRange(const TTintRange& a, const TTintRange& b)
{
    return std::memcmp(&a.Low, &b.Low, sizeof a.Low) == 0 && std::memcmp(&a.High, &b.High, sizeof a.High) == 0;
}

// The pixel of a world point, as DrawTriangle computes it; false when a
// coordinate is NaN or outside the 32-bit range.
bool ProjectCorner(const TView3D& view, double numerator, TVector3 P, TPixelPos& K)
{
    const TEyeRay ray = RayTo(view.Eye, P);
    const double t = RayParameter(ray, view.ViewDir, numerator);
    const TVector3 Q = PointOnRay(ray, t, view.Eye);
    const TPlanePoint S = PlaneCoordinates(view.ProjMatrix, Q);
    return RoundsToPixel(ColumnPosition(view.ScaleX, view.OffsetX, S.u), K.x) &&
           RoundsToPixel(RowPosition(view.OffsetY, view.ScaleY, S.v), K.y);
}

// PaintFacet's shading and DrawTriangle's projection of one facet without fault
// tests; false when a pixel cannot be had. The normal's length serves both cosines,
// and the view's terms are computed only while unknown: the checked path computes each
// of them again, to the same bits and with the same flags. Not inlined, so that none
// of its arithmetic is moved out of the call to another side of a flag test.
[[gnu::noinline]] bool ShadeAndProject(const TView3D& view, const TFacet& facet, const TFacetLook& look,
                                       TFacetPainter::TViewTerms& terms,
                                       const TFacetPainter::TProjectedCorners& projected, TPaintedFacet& painted)
{
    if (!terms.Known) {
        terms.LightLength = Length(view.LightDir);
        terms.ProjectionNumerator = ProjectionNumerator(view.Eye, view.ViewDir);
    }
    const TVector3& V0 = facet.Vertex[0];
    const TVector3& V1 = facet.Vertex[1];
    const TVector3& V2 = facet.Vertex[2];
    const TVector3 N = CrossProduct(Difference(V2, V1), Difference(V0, V1));
    const double normalLength = Length(N);
    const TVector3 toEye = Difference(view.Eye, V1);
    const double viewCos = CosAngleOfLengths(toEye, Length(toEye), N, normalLength);
    const double lightCos = CosAngleOfLengths(view.LightDir, terms.LightLength, N, normalLength);
    painted.Colour = FacetColour(viewCos, lightCos, facet.Tint, look);
    for (int i = 0; i < 4; ++i) {
        if (const TPixelPos* known = projected.Find(KeyOf(facet.Vertex[i])))
            painted.Corner[i] = *known;
        else if (!ProjectCorner(view, terms.ProjectionNumerator, facet.Vertex[i], painted.Corner[i]))
            return false;
    }
    return true;
}

// Marks a facet whose flags stayed clear as painted by spans, its corners known.
void Remember(const TFacet& facet, TFacetPainter::TProjectedCorners& projected, TPaintedFacet& painted)
{
    painted.Way = TPaintWay::Spans;
    for (int i = 0; i < 4; ++i)
        projected.Remember(KeyOf(facet.Vertex[i]), painted.Corner[i]);
}

void FillFacet(TView3D& view, const TPaintedFacet& painted)
{
    FillFacetIn(view.Frame(), view.Raster, painted.Corner, painted.Colour.Red, painted.Colour.Green,
                painted.Colour.Blue);
}

}  // namespace

TFacetPainter::TFacetPainter(TView3D& view, TFacet* facets, const TPictureOptions& options)
    : view_(view), facets_(facets), options_(options)
{
}

TFacetPainter::~TFacetPainter() { PutRecordsInOrder(); }

void TFacetPainter::SortAndPaint(int count)
{
    // The records from the last count on were appended where the literal buffer
    // has them too: after the sorted ones, in the order they were made.
    for (int slot = sortedCount_; slot < count; ++slot) {
        sortKeys[slot] = {facets_[slot].EyeDist2, slot};
        paintedFacets[slot].Way = TPaintWay::Unknown;
    }
    // The colours kept from earlier passes hold while the colour map's span does.
    const TFacetLook look = LookOfPass(options_, view_, facets_, count);
    if (!SameRange(look.Range, look_.Range))
        for (int slot = 0; slot < sortedCount_; ++slot)
            paintedFacets[slot].Way = TPaintWay::Unknown;
    look_ = look;
    SortDepthKeys(sortKeys, 0, count - 1);
    sortedCount_ = count;
    // A flag left up (by the sort's comparisons, say) ends the literal pass at its
    // first test; only that pass can say where.
    if (FaultFlagsAfterBarrier() != 0)
        PaintLiteralPass(count);
    else
        PaintPass(count);
}

void TFacetPainter::PaintPass(int count)
{
    const TPaintedFacet* previous = nullptr;  // the last facet filled by spans
    int previousSlot = 0;
    bool flagsClear = true;  // SortAndPaint read them just before
    for (int k = count - 1; k >= 0; --k) {
        if (k >= kPrefetchDistance) {
            // The pass reads the slots in depth order, all over the buffer: ask for the
            // records a few facets ahead so that their loads overlap.
            const int ahead = sortKeys[k - kPrefetchDistance].Slot;
            __builtin_prefetch(&facets_[ahead]);
            __builtin_prefetch(&paintedFacets[ahead]);
        }
        const int slot = sortKeys[k].Slot;
        TPaintedFacet& painted = paintedFacets[slot];
        if (painted.Way == TPaintWay::Unknown && previous != nullptr &&
            SameCornersAndTint(facets_[slot], facets_[previousSlot])) {
            // A copy of the facet just painted (the animation makes each band twice;
            // equal limits make the same band over and over): the same bits give
            // the same colour and pixels, without a flag, and paint nothing new.
            painted = *previous;
            continue;
        }
        if (painted.Way == TPaintWay::Unknown) {
            // A flag already up ends the checked path at its first test; one raised
            // here is raised again by the checked path at the very step that
            // raised it, so it is cleared first. The flags are known clear at the
            // start of the pass and after every facet filled by spans.
            painted.Way = TPaintWay::Checked;
            if (flagsClear || FaultFlagsAfterBarrier() == 0) {
                const bool projected =
                    ShadeAndProject(view_, facets_[slot], look_, viewTerms_, projectedCorners_, painted);
                if (FaultFlagsAfterBarrier() != 0) {
                    std::feclearexcept(kFaultFlags);
                } else {
                    viewTerms_.Known = true;
                    if (projected)
                        Remember(facets_[slot], projectedCorners_, painted);
                }
            }
        }
        if (painted.Way == TPaintWay::Checked) {
            PaintChecked(slot);  // may leave a flag up that no test of its own read
            flagsClear = false;
            previous = nullptr;
            continue;
        }
        flagsClear = true;
        if (previous == nullptr || !SamePaint(painted, *previous))
            FillFacet(view_, painted);
        previous = &painted;
        previousSlot = slot;
        view_.ColorR = painted.Colour.Red;
        view_.ColorG = painted.Colour.Green;
        view_.ColorB = painted.Colour.Blue;
    }
}

void TFacetPainter::PutInOrder()
{
    PutRecordsInOrder();
    // What was kept for a slot belongs to the record that was there before.
    for (int slot = 0; slot < sortedCount_; ++slot)
        paintedFacets[slot].Way = TPaintWay::Unknown;
}

void TFacetPainter::PaintChecked(int slot) { PaintFacet(view_, facets_[slot], look_); }

void TFacetPainter::PaintLiteralPass(int count)
{
    PutRecordsInOrder();
    for (int k = 0; k < count; ++k) {
        sortKeys[k] = {facets_[k].EyeDist2, k};
        paintedFacets[k].Way = TPaintWay::Unknown;
    }
    PaintFacets(view_, facets_, count - 1, options_);
}

void TFacetPainter::PutRecordsInOrder()
{
    // Record k becomes the record in sortKeys[k].Slot, cycle by cycle with one spare;
    // a key whose slot is its own index is in place.
    for (int start = 0; start < sortedCount_; ++start) {
        if (sortKeys[start].Slot == start)
            continue;
        const TFacet spare = facets_[start];
        int k = start;
        // The cycle's next records are known from the keys long before they are moved:
        // ask for the one a few steps ahead, so that the moves do not wait on each load.
        int ahead = start;
        for (int step = 0; step < kPrefetchDistance; ++step)
            ahead = sortKeys[ahead].Slot;
        while (sortKeys[k].Slot != start) {
            __builtin_prefetch(&facets_[ahead]);
            ahead = sortKeys[ahead].Slot;
            const int from = sortKeys[k].Slot;
            facets_[k] = facets_[from];
            sortKeys[k].Slot = k;
            k = from;
        }
        facets_[k] = spare;
        sortKeys[k].Slot = k;
    }
}
