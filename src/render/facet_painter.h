#pragma once
// The sort-and-paint passes of one render, fast: what SortFacets followed by
// PaintFacets does, with the same pixels, the same order of the facets and the
// same fault at the same point, at a fraction of the cost.
//
// How: the records stay where the sampler wrote them while the passes sort
// (key, slot) pairs with the same quicksort, so the permutation is the same; the
// records are put in that order once, when the painter goes. Each facet is shaded
// and its four corners projected once per render, with the fault flags tested once
// for the whole facet, and kept for the later passes of the animation; a facet
// whose flags come up, or whose pixel is out of range, is painted again on the
// checked path, which faults exactly where the literal pass does. Triangles are
// filled span by span between the outline pixels that DrawLine would set, without
// writing the outline first. A facet painted right after an identical one is
// skipped: painting it again changes no pixel. A colouring by height spans the
// facets made so far, so a pass that widens the span shades every facet again.
//
// Precondition: the frame buffer holds no marker pixel (254, 254, 254) where the
// passes paint; a render clears it first and never leaves one.

#include "numbers/shared_table.h"
#include "render/facets.h"
#include "render/geometry_types.h"
#include "render/picture_options.h"
#include "render/shading.h"
#include "render/view3d.h"

class TFacetPainter {
public:
    // facets: the buffer the sampler fills, at most kFacetCapacity records; the
    // facets are coloured and lit by options as PaintFacets does. One painter at a time.
    TFacetPainter(TView3D& view, TFacet* facets, const TPictureOptions& options = {});
    // Puts facets[0 .. last sorted] in the order of the last sort, as SortFacets
    // leaves them; also when a fault ends the render.
    ~TFacetPainter();
    TFacetPainter(const TFacetPainter&) = delete;
    TFacetPainter& operator=(const TFacetPainter&) = delete;

    // SortFacets(facets, 0, count - 1), then PaintFacets(view, facets, count - 1, options).
    // Records from the previous pass's count up to count are new; the earlier ones
    // are unchanged since. FloatFault propagates.
    void SortAndPaint(int count);

    // Puts facets[0 .. last sorted] in the order of the last sort now, as the
    // destructor does; the next pass shades and projects every facet again.
    void PutInOrder();

    // What the shading and projection of every facet compute alike from the view:
    // the same bits each time, so kept once a facet that computed them kept its
    // flags clear.
    struct TViewTerms {
        double LightLength = 0;
        double ProjectionNumerator = 0;
        bool Known = false;
    };

    // Pixels of corners projected in this render, by the corners' bits. Neighbouring
    // facets share their corners (evaluated apart, to the same bits), so most corners
    // need no projection. Only corners of a facet whose flags stayed clear enter: the
    // same bits project to the same pixel and, again, raise no flag.
    using TProjectedCorners = TSharedMemo<3, TPixelPos, 13>;

private:
    void PaintPass(int count);
    void PaintLiteralPass(int count);
    void PaintChecked(int slot);
    void PutRecordsInOrder();

    TView3D& view_;
    TFacet* facets_;
    TPictureOptions options_;
    TFacetLook look_;      // the last pass's
    int sortedCount_ = 0;  // keys 0 .. sortedCount_ - 1 hold the order of the last sort
    TViewTerms viewTerms_;
    TProjectedCorners projectedCorners_;  // a new memo: corners of earlier renders are unknown
};
