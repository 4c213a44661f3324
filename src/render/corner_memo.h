#pragma once
// Surface corners remembered, keyed by the bits of (r, s): the neighbouring facets of a
// band, and the bands on either side, share most of their corners, so one evaluation of
// the three formulas serves up to four facets. A render of the same surface as the one
// before it (a drag turns the view, the formulas stay) starts with the corners that one
// left, so most of its corners need no evaluation at all.
// Two-way: a new corner takes the place of an older one.

#include "numbers/shared_table.h"
#include "render/geometry_types.h"

#include <string>
#include <string_view>

class TCornerMemo {
public:
    // An empty memo. Memos share one table and tell their entries apart by a number of
    // their own: a render's memo starts empty without clearing or allocating it. Memos
    // alive at once each see only their own corners. One thread.
    TCornerMemo() = default;

    // The memo for the surface that surface names (every text its corners depend on):
    // the last one made for the same surface, continued, with whatever of its corners no
    // other memo has taken since; an empty one if the last was for another surface.
    explicit TCornerMemo(std::string_view surface);

    // The corner remembered for parameters with exactly these bits, or nullptr.
    const TVector3* Find(double r, double s) const;

    // Remembers corner at (r, s). Only corners whose evaluations started from clear fault
    // flags, left them clear and gave no formula error belong here: a remembered corner
    // raises nothing and reports nothing.
    void Remember(double r, double s, const TVector3& corner);

private:
    // 8,192 slots in pairs: a default render has about 1,800 distinct corners, and a
    // render of the same surface finds nearly all of them again.
    using TCorners = TSharedMemo<2, TVector3, 13>;
    TCorners corners_;

    // The surface of the last memo made by name, and its corners.
    struct TLastSurface {
        std::string Surface;
        TCorners Corners;
    };
    static TLastSurface& LastSurface();
};
