#pragma once
// The distinct colours of an animation's frames, each with a small number of its
// own and the number of pixels seen in it.

#include <cstdint>
#include <vector>

// A colour as the frame buffer holds it: blue, green, red in the low three bytes.
using TPackedColour = std::uint32_t;

// Colour ids of the frames' pixels: every distinct colour gets the next id.
class TColourIds {
public:
    // At most this many distinct colours; the renderer's shading gives far fewer.
    static constexpr int kMaxColours = 65535;

    TColourIds();

    // The id of colour, a new one if it was not seen; -1 when kMaxColours are taken.
    int IdOf(TPackedColour colour);
    // Adds pixels to the count of the colour with this id.
    void Count(int id, std::uint32_t pixels) { counts_[static_cast<std::size_t>(id)] += pixels; }

    // The colours by id, and how many pixels were counted in each.
    const std::vector<TPackedColour>& Colours() const { return colours_; }
    const std::vector<std::uint64_t>& Counts() const { return counts_; }

private:
    // Doubles the slots and places every colour again.
    void Grow();

    // Open addressing, at least twice as many slots as colours: key colour + 1 (0: free).
    std::vector<std::uint32_t> keys_;
    std::vector<std::uint16_t> ids_;
    std::vector<TPackedColour> colours_;
    std::vector<std::uint64_t> counts_;
    TPackedColour lastColour_ = 0;  // runs of one colour skip the table
    int lastId_ = -1;
};

// The colour of the pixel that starts at bgr (blue, green, red).
inline TPackedColour PackedColourAt(const std::uint8_t* bgr)
{
    return TPackedColour{bgr[0]} | TPackedColour{bgr[1]} << 8 | TPackedColour{bgr[2]} << 16;
}
