#include "render/sort_facets.h"

#include <utility>

namespace {

// Hoare's partition around the key of the middle record, with strict scans: both
// scans stop at a key equal to the pivot, and such records are exchanged too.
// Afterwards J < I; facets[L..J] hold keys <= pivot and facets[I..R] keys >= pivot.
void Partition(TFacet* facets, int L, int R, int& I, int& J)
{
    I = L;
    J = R;
    const double pivot = facets[(L + R) / 2].EyeDist2;  // copied before anything moves
    do {
        while (facets[I].EyeDist2 < pivot)
            ++I;
        while (facets[J].EyeDist2 > pivot)
            --J;
        if (I <= J) {
            std::swap(facets[I], facets[J]);  // I = J exchanges a record with itself
            ++I;
            --J;
        }
    } while (J >= I);
}

}  // namespace

// The order this sort produces is defined by the plain recursive form: partition,
// then sort L..J, then sort I..R. Here the smaller part is sorted by recursion and
// the larger one by looping, so the depth stays below log2 of the record count
// (about 16 for the whole buffer) even on keys that make every partition lopsided.
// The result is the same: J < I, so the two parts share no record, and sorting one
// part reads and writes only that part; which of them goes first cannot change
// either outcome.
void SortFacets(TFacet* facets, int L, int R)
{
    while (L < R) {
        int I = 0;
        int J = 0;
        Partition(facets, L, R, I, J);
        if (J - L < R - I) {
            if (L < J)
                SortFacets(facets, L, J);
            L = I;
        } else {
            if (I < R)
                SortFacets(facets, I, R);
            R = J;
        }
    }
}

void SortFacets(int L, int R) { SortFacets(Facets, L, R); }
