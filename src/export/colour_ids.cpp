#include "export/colour_ids.h"

#include <bit>

namespace {

constexpr std::size_t kFirstSlots = 1024;  // a render's shading gives a few hundred colours

std::size_t SlotOf(TPackedColour colour, std::size_t slots)
{
    // The product's high bits mix every bit of the colour.
    return static_cast<std::size_t>((colour * 0x9E3779B1u) >> (32 - std::countr_zero(slots)));
}

}  // namespace

TColourIds::TColourIds() : keys_(kFirstSlots, 0), ids_(kFirstSlots, 0) {}

int TColourIds::IdOf(TPackedColour colour)
{
    if (lastId_ >= 0 && colour == lastColour_)
        return lastId_;
    const std::size_t slots = keys_.size();
    std::size_t slot = SlotOf(colour, slots);
    // At most half the slots are taken, so the probe meets a free one.
    while (keys_[slot] != 0 && keys_[slot] != colour + 1)
        slot = (slot + 1) & (slots - 1);
    if (keys_[slot] == 0) {
        if (colours_.size() >= static_cast<std::size_t>(kMaxColours))
            return -1;
        keys_[slot] = colour + 1;
        ids_[slot] = static_cast<std::uint16_t>(colours_.size());
        colours_.push_back(colour);
        counts_.push_back(0);
        if (2 * colours_.size() > slots)
            Grow();
        lastId_ = static_cast<int>(colours_.size() - 1);
    } else {
        lastId_ = ids_[slot];
    }
    lastColour_ = colour;
    return lastId_;
}

void TColourIds::Grow()
{
    const std::size_t slots = 2 * keys_.size();
    keys_.assign(slots, 0);
    ids_.assign(slots, 0);
    for (std::size_t id = 0; id < colours_.size(); ++id) {
        std::size_t slot = SlotOf(colours_[id], slots);
        while (keys_[slot] != 0)
            slot = (slot + 1) & (slots - 1);
        keys_[slot] = colours_[id] + 1;
        ids_[slot] = static_cast<std::uint16_t>(id);
    }
}
