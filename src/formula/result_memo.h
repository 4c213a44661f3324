#pragma once
// Results of functions and powers remembered within one render, keyed by the bits of
// their arguments: a render meets the same few hundred sine and cosine arguments
// thousands of times. Two-way: a new result takes the place of an older one.

#include "numbers/shared_table.h"

class TResultMemo {
public:
    // An empty memo. Memos share one table and tell their entries apart by a number of
    // their own: each render's formulas start empty without clearing or allocating it.
    // Memos alive at once each see only their own results. One thread.
    TResultMemo() = default;

    // The result remembered for the function of this code on an argument with exactly
    // these bits, or nullptr. Compares bits only, so NaNs raise no flag here.
    const double* FindFunction(unsigned char code, double x) const;
    // The result remembered for base ^ exponent with exactly these bits, or nullptr.
    const double* FindPower(double base, double exponent) const;

    // Remember a result. Only results computed from clear fault flags and leaving them
    // clear belong here: a remembered result raises nothing.
    void RememberFunction(unsigned char code, double x, double result);
    void RememberPower(double base, double exponent, double result);

private:
    // Two keys of two words each, in one table of 4,096 slots: room for the distinct
    // arguments of a render's formulas.
    using TMemo = TSharedMemo<2, double, 12>;
    TMemo functions_;  // keyed by (argument, code)
    TMemo powers_;     // keyed by (base, exponent)
};
