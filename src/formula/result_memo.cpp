#include "formula/result_memo.h"

#include <bit>

namespace {

constexpr int kSlotBits = 11;  // 2,048 slots: room for a render's distinct arguments
constexpr std::uint64_t kMixFirst = 0x9E3779B97F4A7C15u;   // odd multipliers that spread
constexpr std::uint64_t kMixSecond = 0xC2B2AE3D27D4EB4Fu;  // close bit patterns apart

}  // namespace

TResultMemo::TResultMemo() : entries_(std::size_t{1} << kSlotBits) {}

std::size_t TResultMemo::SlotOf(unsigned char operation, std::uint64_t first, std::uint64_t second)
{
    const std::uint64_t mixed = (first ^ (second * kMixSecond) ^ operation) * kMixFirst;
    return static_cast<std::size_t>(mixed >> (64 - kSlotBits));
}

const double* TResultMemo::Find(unsigned char operation, double first, double second) const
{
    const std::uint64_t firstBits = std::bit_cast<std::uint64_t>(first);
    const std::uint64_t secondBits = std::bit_cast<std::uint64_t>(second);
    const TEntry& entry = entries_[SlotOf(operation, firstBits, secondBits)];
    if (entry.Operation != operation || entry.First != firstBits || entry.Second != secondBits)
        return nullptr;
    return &entry.Result;
}

void TResultMemo::Remember(unsigned char operation, double first, double second, double result)
{
    const std::uint64_t firstBits = std::bit_cast<std::uint64_t>(first);
    const std::uint64_t secondBits = std::bit_cast<std::uint64_t>(second);
    entries_[SlotOf(operation, firstBits, secondBits)] = {firstBits, secondBits, result, operation};
}
