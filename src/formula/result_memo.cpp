#include "formula/result_memo.h"

#include <bit>

namespace {

TBitPattern<3> KeyOf(unsigned char operation, double first, double second)
{
    return {std::bit_cast<std::uint64_t>(first), std::bit_cast<std::uint64_t>(second), operation};
}

}  // namespace

const double* TResultMemo::Find(unsigned char operation, double first, double second) const
{
    return results_.Find(KeyOf(operation, first, second));
}

void TResultMemo::Remember(unsigned char operation, double first, double second, double result)
{
    results_.Remember(KeyOf(operation, first, second), result);
}
