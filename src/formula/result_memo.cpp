#include "formula/result_memo.h"

#include "numbers/shared_table.h"

#include <bit>
#include <cstddef>

namespace {

constexpr int kSlotBits = 12;  // 4,096 slots: room for the distinct arguments of a render's formulas
constexpr std::uint64_t kMixFirst = 0x9E3779B97F4A7C15u;   // odd multipliers that spread
constexpr std::uint64_t kMixSecond = 0xC2B2AE3D27D4EB4Fu;  // close bit patterns apart

struct TEntry {
    std::uint64_t First = 0;
    std::uint64_t Second = 0;
    double Result = 0;
    std::uint32_t Memo = 0;  // the number of the memo that filled it; 0: never filled
    unsigned char Operation = 0;
};

TEntry entries[std::size_t{1} << kSlotBits];
std::uint32_t lastNumber = 0;

// The memo's number takes part, so that formulas of one render meeting the same
// arguments (x and y both take cos(s), say) keep them in different slots.
std::size_t SlotOf(std::uint32_t memo, unsigned char operation, std::uint64_t first, std::uint64_t second)
{
    const std::uint64_t mixed = (first ^ (second * kMixSecond) ^ (std::uint64_t{memo} << 8) ^ operation) * kMixFirst;
    return static_cast<std::size_t>(mixed >> (64 - kSlotBits));
}

}  // namespace

TResultMemo::TResultMemo() : number_(NewTableUser(lastNumber, entries, &TEntry::Memo)) {}

const double* TResultMemo::Find(unsigned char operation, double first, double second) const
{
    const std::uint64_t firstBits = std::bit_cast<std::uint64_t>(first);
    const std::uint64_t secondBits = std::bit_cast<std::uint64_t>(second);
    const TEntry& entry = entries[SlotOf(number_, operation, firstBits, secondBits)];
    if (entry.Memo != number_ || entry.Operation != operation || entry.First != firstBits ||
        entry.Second != secondBits)
        return nullptr;
    return &entry.Result;
}

void TResultMemo::Remember(unsigned char operation, double first, double second, double result)
{
    const std::uint64_t firstBits = std::bit_cast<std::uint64_t>(first);
    const std::uint64_t secondBits = std::bit_cast<std::uint64_t>(second);
    entries[SlotOf(number_, operation, firstBits, secondBits)] = {firstBits, secondBits, result, number_, operation};
}
