#pragma once
// The depth sort: orders a stretch of facets by EyeDist2, nearest first, in place.
// Not stable, but fully determined: equal keys end in the order this particular
// quicksort leaves them, and the painting order of equal facets follows from it.

#include "render/facets.h"

// Sorts facets[L..R] by EyeDist2 (exact comparisons), moving whole records; the
// records outside L..R are untouched. Precondition: 0 <= L, and facets[L..R] exist.
void SortFacets(TFacet* facets, int L, int R);

// The same on the facet buffer; 0 <= L and R < kFacetCapacity.
void SortFacets(int L, int R);
