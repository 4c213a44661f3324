/*
 * Packs the arguments of a function or power into a two-word key and finds or stores the result in
 * the matching memo. Finding and remembering build their keys alike, so a hit needs identical
 * argument bits.
 */
#include "formula/result_memo.h"

#include <bit>

namespace {

// Bit keys keep 0.0 and -0.0 apart and let a NaN match itself, unlike == on doubles.
TBitPattern<2> KeyOf(double first, double second)
{
    return {std::bit_cast<std::uint64_t>(first), std::bit_cast<std::uint64_t>(second)};
}

TBitPattern<2> FunctionKey(unsigned char code, double x) { return {std::bit_cast<std::uint64_t>(x), code}; }

}  // namespace

const double* TResultMemo::FindFunction(unsigned char code, double x) const
{
    return functions_.Find(FunctionKey(code, x));
}

const double* TResultMemo::FindPower(double base, double exponent) const { return powers_.Find(KeyOf(base, exponent)); }

void TResultMemo::RememberFunction(unsigned char code, double x, double result)
{
    functions_.Remember(FunctionKey(code, x), result);
}

void TResultMemo::RememberPower(double base, double exponent, double result)
{
    powers_.Remember(KeyOf(base, exponent), result);
}
