#pragma once
// Results of functions and powers remembered within one render, keyed by the bits of
// their arguments: a render meets the same few hundred sine and cosine arguments
// thousands of times. Direct-mapped: a new result takes its slot from an older one.

#include <cstdint>
#include <vector>

class TResultMemo {
public:
    TResultMemo();

    // The result remembered for operation (a function code or '^') on the arguments with
    // exactly these bits, or nullptr. Compares bits only, so NaNs raise no flag here.
    const double* Find(unsigned char operation, double first, double second) const;

    // Remembers result for operation on these arguments. Only results computed from clear
    // fault flags and leaving them clear belong here: a remembered result raises nothing.
    void Remember(unsigned char operation, double first, double second, double result);

private:
    struct TEntry {
        std::uint64_t First = 0;
        std::uint64_t Second = 0;
        double Result = 0;
        unsigned char Operation = 0;  // 0: an empty slot
    };

    static std::size_t SlotOf(unsigned char operation, std::uint64_t first, std::uint64_t second);

    std::vector<TEntry> entries_;
};
