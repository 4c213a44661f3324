#pragma once
// The depth sort: orders a stretch of facets by EyeDist2, nearest first, in place.
// Not stable, but fully determined: equal keys end in the order this particular
// quicksort leaves them, and the painting order of equal facets follows from it.

#include "render/facets.h"

// Sorts facets[L..R] by EyeDist2 (exact comparisons), moving whole records; the
// records outside L..R are untouched. Precondition: 0 <= L, and facets[L..R] exist.
void SortFacets(TFacet* facets, int L, int R);

// A facet's sort key and where its record is kept.
struct TDepthKey {
    double EyeDist2 = 0;
    int Slot = 0;
};

// Sorts keys[L..R] as SortFacets sorts records with these keys: the same
// comparisons in the same order, so the same permutation, moving 16 bytes per
// exchange instead of a whole record.
void SortDepthKeys(TDepthKey* keys, int L, int R);
