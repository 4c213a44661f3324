#pragma once
// Vertices told apart by the bits of their coordinates: points with the same
// bits are one vertex (0.0 and -0.0 are two), numbered in the order first met.

#include "render/geometry_types.h"

#include <cstdint>
#include <vector>

inline constexpr std::uint32_t kNoVertex = 0xFFFFFFFFu;

class TVertexTable {
public:
    // A table sized for about expected points.
    explicit TVertexTable(std::size_t expected);

    // The number of the vertex with point's bits, a new one if none has them.
    std::uint32_t Find(const TVector3& point);

    // The vertices by number; the table is empty afterwards.
    std::vector<TVector3> TakeVertices();

private:
    void Grow();

    std::vector<std::uint32_t> slots_;  // open addressing; kNoVertex: empty
    std::vector<TVector3> vertices_;
};
