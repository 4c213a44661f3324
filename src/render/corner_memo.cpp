#include "render/corner_memo.h"

#include <bit>

namespace {

TBitPattern<2> KeyOf(double r, double s) { return {std::bit_cast<std::uint64_t>(r), std::bit_cast<std::uint64_t>(s)}; }

}  // namespace

const TVector3* TCornerMemo::Find(double r, double s) const { return corners_.Find(KeyOf(r, s)); }

void TCornerMemo::Remember(double r, double s, const TVector3& corner) { corners_.Remember(KeyOf(r, s), corner); }
