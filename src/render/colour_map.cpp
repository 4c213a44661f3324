#include "render/colour_map.h"

#include "render/colour_map_tables.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace {

using TColourTable = std::array<TRgb, kColourMapEntries>;

constexpr std::uint8_t NearestByte(double component)
{
    return static_cast<std::uint8_t>(component * 255 + 0.5);  // component in 0 .. 1
}

constexpr TColourTable ByteTable(const double (&table)[kColourMapEntries][3])
{
    TColourTable bytes{};
    for (int i = 0; i < kColourMapEntries; ++i)
        bytes[i] = {NearestByte(table[i][0]), NearestByte(table[i][1]), NearestByte(table[i][2])};
    return bytes;
}

constexpr TColourTable kViridis = ByteTable(kViridisTable);
constexpr TColourTable kCividis = ByteTable(kCividisTable);

}  // namespace

TRgb ColourMapEntry(TColourMap map, int index)
{
    if (index < 0)
        index = 0;
    if (index >= kColourMapEntries)
        index = kColourMapEntries - 1;
    return map == TColourMap::Cividis ? kCividis[index] : kViridis[index];
}

TRgb ColourMapAt(TColourMap map, long double position)
{
    // The quiet comparisons keep the fault flags clear for a NaN: the paint passes
    // read those flags as the sign of a fault in the facet's own arithmetic.
    if (!std::isgreater(position, 0.0L))
        return ColourMapEntry(map, 0);
    if (std::isgreater(position, 1.0L))
        return ColourMapEntry(map, kColourMapEntries - 1);
    return ColourMapEntry(map, static_cast<int>(position * (kColourMapEntries - 1) + 0.5L));
}
