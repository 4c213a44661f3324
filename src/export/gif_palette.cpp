/*
 * Reduces the counted colours to one palette and maps every colour id to an entry of it. Up to
 * kGifMaxColours colours are taken over as they are; beyond that libimagequant chooses, weighing
 * each colour by its pixel count. Either way the fixed colour is then forced in if it is absent,
 * and only after that are the ids mapped, so that none points at a colour that was replaced.
 */
#include "export/gif_palette.h"

#include <libimagequant.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

int Blue(TPackedColour colour) { return static_cast<int>(colour & 0xFF); }
int Green(TPackedColour colour) { return static_cast<int>(colour >> 8 & 0xFF); }
int Red(TPackedColour colour) { return static_cast<int>(colour >> 16 & 0xFF); }

// libimagequant takes red first and an alpha, where 255 is opaque.
liq_color LiqColour(TPackedColour colour)
{
    return {static_cast<unsigned char>(Red(colour)), static_cast<unsigned char>(Green(colour)),
            static_cast<unsigned char>(Blue(colour)), 255};
}

TPackedColour Packed(const liq_color& colour)
{
    return TPackedColour{colour.b} | TPackedColour{colour.g} << 8 | TPackedColour{colour.r} << 16;
}

// Squared distance in RGB, enough for comparing; its largest value, 3 * 255 * 255 = 195075, fits
// an int easily.
int Distance2(TPackedColour a, TPackedColour b)
{
    const int red = Red(a) - Red(b);
    const int green = Green(a) - Green(b);
    const int blue = Blue(a) - Blue(b);
    return red * red + green * green + blue * blue;
}

// The entry of entries nearest to colour; the first of equals.
std::uint8_t NearestEntry(const std::vector<TPackedColour>& entries, TPackedColour colour)
{
    int best = std::numeric_limits<int>::max();
    std::size_t nearest = 0;
    // A distance of 0 cannot be beaten, so an exact match ends the search.
    for (std::size_t entry = 0; entry < entries.size() && best > 0; ++entry) {
        const int distance = Distance2(entries[entry], colour);
        if (distance < best) {
            best = distance;
            nearest = entry;
        }
    }
    // With at most 255 entries the index is 254 or less and fits a byte.
    return static_cast<std::uint8_t>(nearest);
}

// One deleter for the three libimagequant handles; the overload is picked by the pointer's type.
struct TLiqFree {
    void operator()(liq_attr* attr) const { liq_attr_destroy(attr); }
    void operator()(liq_histogram* histogram) const { liq_histogram_destroy(histogram); }
    void operator()(liq_result* result) const { liq_result_destroy(result); }
};

// libimagequant's palette for the counted colours, fixed among its entries.
bool QuantisedEntries(const TColourIds& colours, TPackedColour fixed, std::vector<TPackedColour>& entries)
{
    const std::unique_ptr<liq_attr, TLiqFree> attr(liq_attr_create());
    if (!attr || liq_set_max_colors(attr.get(), kGifMaxColours) != LIQ_OK)
        return false;
    const std::unique_ptr<liq_histogram, TLiqFree> histogram(liq_histogram_create(attr.get()));
    if (!histogram)
        return false;
    std::vector<liq_histogram_entry> counted;
    counted.reserve(colours.Colours().size());
    for (std::size_t id = 0; id < colours.Colours().size(); ++id) {
        // The counts have 64 bits, the histogram's entries an unsigned: a larger count is capped
        // instead of wrapping round to a small weight.
        const auto count =
            static_cast<unsigned>(std::min<std::uint64_t>(colours.Counts()[id], std::numeric_limits<unsigned>::max()));
        if (count > 0)
            counted.push_back({LiqColour(colours.Colours()[id]), count});
    }
    liq_result* made = nullptr;
    // The fixed colour goes in before quantising, so that the other entries are chosen with it
    // already in the palette.
    if (liq_histogram_add_colors(histogram.get(), attr.get(), counted.data(), static_cast<int>(counted.size()), 0) !=
            LIQ_OK ||
        liq_histogram_add_fixed_color(histogram.get(), LiqColour(fixed), 0) != LIQ_OK ||
        liq_histogram_quantize(histogram.get(), attr.get(), &made) != LIQ_OK)
        return false;
    const std::unique_ptr<liq_result, TLiqFree> result(made);
    const liq_palette* palette = liq_get_palette(result.get());
    // The palette belongs to result and is freed with it, so its entries are copied out here.
    for (unsigned entry = 0; entry < palette->count; ++entry)
        entries.push_back(Packed(palette->entries[entry]));
    return true;
}

}  // namespace

bool MakeGifPalette(const TColourIds& colours, TPackedColour fixed, TGifPalette& palette, std::string& error)
{
    palette.Entries.clear();
    if (colours.Colours().size() <= static_cast<std::size_t>(kGifMaxColours)) {
        palette.Entries = colours.Colours();  // every colour exactly
    } else if (!QuantisedEntries(colours, fixed, palette.Entries)) {
        error = "the colours cannot be reduced to a palette";
        return false;
    }
    if (std::find(palette.Entries.begin(), palette.Entries.end(), fixed) == palette.Entries.end()) {
        // The fixed colour's own entry takes the place of the one nearest to it.
        if (palette.Entries.empty())
            palette.Entries.push_back(fixed);
        else
            palette.Entries[NearestEntry(palette.Entries, fixed)] = fixed;
    }
    // The fixed colour is among the entries by now, so the nearest one is at distance 0: its exact
    // entry.
    palette.FixedEntry = NearestEntry(palette.Entries, fixed);
    palette.EntryOfId.resize(colours.Colours().size());
    // With few colours an id normally maps to the entry of the same number; a colour whose entry
    // was given to the fixed one goes to whichever is now nearest.
    for (std::size_t id = 0; id < colours.Colours().size(); ++id)
        palette.EntryOfId[id] = NearestEntry(palette.Entries, colours.Colours()[id]);
    return true;
}
