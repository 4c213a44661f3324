#pragma once
// Surface corners remembered within one render, keyed by the bits of (r, s): the
// neighbouring facets of a band, and the bands on either side, share most of their
// corners, so one evaluation of the three formulas serves up to four facets.
// Direct-mapped: a new corner takes its slot from an older one.

#include "numbers/shared_table.h"
#include "render/geometry_types.h"

class TCornerMemo {
public:
    // An empty memo. Memos share one table and tell their entries apart by a number of
    // their own: a render's memo starts empty without clearing or allocating it. Memos
    // alive at once each see only their own corners. One thread.
    TCornerMemo() = default;

    // The corner remembered for parameters with exactly these bits, or nullptr.
    const TVector3* Find(double r, double s) const;

    // Remembers corner at (r, s). Only corners whose evaluations started from clear fault
    // flags, left them clear and gave no error text belong here: a remembered corner
    // raises nothing and reports nothing.
    void Remember(double r, double s, const TVector3& corner);

private:
    // 4,096 slots: a default render has about 1,800 distinct corners.
    TSharedMemo<2, TVector3, 12> corners_;
};
