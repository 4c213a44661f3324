#include "render/corner_memo.h"

#include "numbers/shared_table.h"

#include <bit>
#include <cstddef>

namespace {

constexpr int kSlotBits = 12;  // 4,096 slots: a default render has about 1,800 distinct corners
constexpr std::uint64_t kMixR = 0x9E3779B97F4A7C15u;  // odd multipliers that spread close
constexpr std::uint64_t kMixS = 0xC2B2AE3D27D4EB4Fu;  // parameter bits apart

struct TEntry {
    std::uint64_t R = 0;
    std::uint64_t S = 0;
    TVector3 Corner;
    std::uint32_t Memo = 0;  // the number of the memo that filled it; 0: never filled
};

TEntry entries[std::size_t{1} << kSlotBits];
std::uint32_t lastNumber = 0;

std::size_t SlotOf(std::uint64_t r, std::uint64_t s)
{
    return static_cast<std::size_t>(((r * kMixR) ^ (s * kMixS)) >> (64 - kSlotBits));
}

}  // namespace

TCornerMemo::TCornerMemo() : number_(NewTableUser(lastNumber, entries, &TEntry::Memo)) {}

const TVector3* TCornerMemo::Find(double r, double s) const
{
    const std::uint64_t rBits = std::bit_cast<std::uint64_t>(r);
    const std::uint64_t sBits = std::bit_cast<std::uint64_t>(s);
    const TEntry& entry = entries[SlotOf(rBits, sBits)];
    if (entry.Memo != number_ || entry.R != rBits || entry.S != sBits)
        return nullptr;
    return &entry.Corner;
}

void TCornerMemo::Remember(double r, double s, const TVector3& corner)
{
    const std::uint64_t rBits = std::bit_cast<std::uint64_t>(r);
    const std::uint64_t sBits = std::bit_cast<std::uint64_t>(s);
    entries[SlotOf(rBits, sBits)] = {rBits, sBits, corner, number_};
}
