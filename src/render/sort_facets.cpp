#include "render/sort_facets.h"

#include <utility>

namespace {

// Hoare's partition around the key of the middle item, with strict scans: both
// scans stop at a key equal to the pivot, and such items are exchanged too.
// Afterwards J < I; items[L..J] hold keys <= pivot and items[I..R] keys >= pivot.
template <class Item>
void Partition(Item* items, int L, int R, int& I, int& J)
{
    I = L;
    J = R;
    const double pivot = items[(L + R) / 2].EyeDist2;  // copied before anything moves
    do {
        while (items[I].EyeDist2 < pivot)
            ++I;
        while (items[J].EyeDist2 > pivot)
            --J;
        if (I <= J) {
            std::swap(items[I], items[J]);  // I = J exchanges an item with itself
            ++I;
            --J;
        }
    } while (J >= I);
}

// The order this sort produces is defined by the plain recursive form: partition,
// then sort L..J, then sort I..R. Here the smaller part is sorted by recursion and
// the larger one by looping, so the depth stays below log2 of the item count
// (about 16 for the whole buffer) even on keys that make every partition lopsided.
// The result is the same: J < I, so the two parts share no item, and sorting one
// part reads and writes only that part; which of them goes first cannot change
// either outcome.
template <class Item>
void QuickSort(Item* items, int L, int R)
{
    while (L < R) {
        int I = 0;
        int J = 0;
        Partition(items, L, R, I, J);
        if (J - L < R - I) {
            if (L < J)
                QuickSort(items, L, J);
            L = I;
        } else {
            if (I < R)
                QuickSort(items, I, R);
            R = J;
        }
    }
}

}  // namespace

void SortFacets(TFacet* facets, int L, int R) { QuickSort(facets, L, R); }

void SortDepthKeys(TDepthKey* keys, int L, int R) { QuickSort(keys, L, R); }
