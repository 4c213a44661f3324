#pragma once
// Surface corners remembered within one render, keyed by the bits of (r, s): the
// neighbouring facets of a band, and the bands on either side, share most of their
// corners, so one evaluation of the three formulas serves up to four facets.
// Direct-mapped: a new corner takes its slot from an older one.

#include "render/geometry_types.h"

#include <cstdint>
#include <vector>

class TCornerMemo {
public:
    TCornerMemo();

    // The corner remembered for parameters with exactly these bits, or nullptr.
    const TVector3* Find(double r, double s) const;

    // Remembers corner at (r, s). Only corners whose evaluations started from clear fault
    // flags, left them clear and gave no error text belong here: a remembered corner
    // raises nothing and reports nothing.
    void Remember(double r, double s, const TVector3& corner);

private:
    struct TEntry {
        std::uint64_t R = 0;
        std::uint64_t S = 0;
        TVector3 Corner;
        bool Used = false;
    };

    static std::size_t SlotOf(std::uint64_t r, std::uint64_t s);

    std::vector<TEntry> entries_;
};
