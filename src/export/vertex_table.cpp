/*
 * Numbers points through a hash table of indices into vertices_, so equal points share one entry.
 * Find probes from the hashed slot to a match or an empty slot; Grow rebuilds the slots from
 * vertices_. The slot count stays a power of two, which the masks need.
 */
#include "export/vertex_table.h"

#include <bit>
#include <cstring>
#include <utility>

namespace {

std::uint64_t HashOf(const TVector3& point)
{
    std::uint64_t bits[3];
    std::memcpy(bits, &point, sizeof bits);
    std::uint64_t hash = bits[0] * 0x9E3779B97F4A7C15u;
    hash = (hash ^ bits[1]) * 0xC2B2AE3D27D4EB4Fu;
    hash = (hash ^ bits[2]) * 0x165667B19E3779F9u;
    // Products carry differences upwards only, while the slot comes from the low bits, so high
    // bits are folded down.
    return hash ^ (hash >> 29);
}

bool SameBits(const TVector3& a, const TVector3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

TVertexTable::TVertexTable(std::size_t expected)
    : slots_(std::bit_ceil(2 * expected + 16), kNoVertex)  // at most half full
{
    vertices_.reserve(expected);
}

std::uint32_t TVertexTable::Find(const TVector3& point)
{
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = HashOf(point) & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t number = slots_[slot];
        if (number == kNoVertex) {
            slots_[slot] = static_cast<std::uint32_t>(vertices_.size());
            vertices_.push_back(point);
            // Keeping half the slots empty ensures that probing ends: with 256 slots, the 129th
            // vertex doubles them.
            if (2 * vertices_.size() > slots_.size())
                Grow();
            return static_cast<std::uint32_t>(vertices_.size() - 1);
        }
        if (SameBits(vertices_[number], point))
            return number;
    }
}

void TVertexTable::Grow()
{
    std::vector<std::uint32_t> slots(2 * slots_.size(), kNoVertex);
    const std::size_t mask = slots.size() - 1;
    // The stored vertices are all distinct, so an empty slot is enough and no comparison is
    // needed.
    for (std::uint32_t number = 0; number < vertices_.size(); ++number) {
        std::size_t slot = HashOf(vertices_[number]) & mask;
        while (slots[slot] != kNoVertex)
            slot = (slot + 1) & mask;
        slots[slot] = number;
    }
    slots_ = std::move(slots);
}

std::vector<TVector3> TVertexTable::TakeVertices()
{
    // Old numbers left in the slots would index the emptied vector.
    slots_.assign(slots_.size(), kNoVertex);
    return std::move(vertices_);
}
