#pragma once
// Results of functions and powers remembered within one render, keyed by the bits of
// their arguments: a render meets the same few hundred sine and cosine arguments
// thousands of times. Direct-mapped: a new result takes its slot from an older one.

#include "numbers/shared_table.h"

class TResultMemo {
public:
    // An empty memo. Memos share one table and tell their entries apart by a number of
    // their own: each render's formulas start empty without clearing or allocating it.
    // Memos alive at once each see only their own results. One thread.
    TResultMemo() = default;

    // The result remembered for operation (a function code or '^') on the arguments with
    // exactly these bits, or nullptr. Compares bits only, so NaNs raise no flag here.
    const double* Find(unsigned char operation, double first, double second) const;

    // Remembers result for operation on these arguments. Only results computed from clear
    // fault flags and leaving them clear belong here: a remembered result raises nothing.
    void Remember(unsigned char operation, double first, double second, double result);

private:
    // 4,096 slots: room for the distinct arguments of a render's formulas.
    TSharedMemo<3, double, 12> results_;
};
