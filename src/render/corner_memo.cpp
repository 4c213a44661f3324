/*
 * Looks corners up by the bits of their parameters, and keeps one static record of the last named
 * surface for the next constructor call to continue or replace.
 */
#include "render/corner_memo.h"

#include <bit>

namespace {

// Compared as bits, 0.0 and -0.0 are different keys, and a NaN matches itself.
TBitPattern<2> KeyOf(double r, double s) { return {std::bit_cast<std::uint64_t>(r), std::bit_cast<std::uint64_t>(s)}; }

}  // namespace

TCornerMemo::TCornerMemo(std::string_view surface)
{
    TLastSurface& last = LastSurface();
    if (last.Surface == surface && last.Corners.OwnsItsNumber()) {
        corners_ = last.Corners;
        return;
    }
    last.Surface = surface;
    last.Corners = corners_;
}

TCornerMemo::TLastSurface& TCornerMemo::LastSurface()
{
    static TLastSurface last;
    return last;
}

const TVector3* TCornerMemo::Find(double r, double s) const { return corners_.Find(KeyOf(r, s)); }

void TCornerMemo::Remember(double r, double s, const TVector3& corner) { corners_.Remember(KeyOf(r, s), corner); }
