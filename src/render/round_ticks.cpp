#include "render/round_ticks.h"

#include <cmath>
#include <string>

namespace {

constexpr int kFewestTicks = 3;
constexpr int kMostTicks = 6;
constexpr int kSteps[] = {1, 2, 5};  // the mantissas of a round step
// Labels are plain decimals within these powers of ten of the step.
constexpr int kPlainAbove = -5;
constexpr int kPlainBelow = 6;

// 10^exponent as the double nearest it (a division for negative powers: 0.1 is
// nearer 1 / 10 than 10^-1 computed by pow on some libraries).
double PowerOfTen(int exponent)
{
    double power = 1;
    for (int e = 0; e < std::abs(exponent); ++e)
        power *= 10;
    return exponent < 0 ? 1 / power : power;
}

// value / step rounded down (or up), as a whole number of steps.
long long StepsBelow(double value, double step) { return static_cast<long long>(std::floor(value / step)); }
long long StepsAbove(double value, double step) { return static_cast<long long>(std::ceil(value / step)); }

// Whether value / step is a whole number of steps a long long holds with room to
// spare for the mantissa's factor.
bool FitsInSteps(double value, double step) { return std::abs(value / step) < 1e18; }

}  // namespace

TRoundTicks RoundTicks(double low, double high)
{
    TRoundTicks ticks;
    if (!std::isfinite(low) || !std::isfinite(high))
        return ticks;
    if (high < low)
        std::swap(low, high);
    if (high == low) {
        low -= 0.5;
        high += 0.5;
    }
    if (std::abs(low) > 1e300 || std::abs(high) > 1e300 || high - low < 1e-290)
        return ticks;
    // The finest round step whose ticks number six at most: a step coarser by 2 or
    // 2.5 would have given seven or more, so this one still gives three or more.
    int exponent = static_cast<int>(std::floor(std::log10((high - low) / kMostTicks))) - 1;
    for (int tries = 0; tries < 12; ++tries, ++exponent)
        for (const int mantissa : kSteps) {
            const double step = mantissa * PowerOfTen(exponent);
            if (!FitsInSteps(low, step) || !FitsInSteps(high, step))
                continue;
            const long long first = StepsBelow(low, step);
            const long long count = StepsAbove(high, step) - first + 1;
            if (count <= kMostTicks && count >= kFewestTicks) {
                ticks = {static_cast<int>(count), first, mantissa, exponent};
                return ticks;
            }
        }
    return ticks;
}

double TickValue(const TRoundTicks& ticks, int i)
{
    const double units = static_cast<double>((ticks.First + i) * ticks.Mantissa);  // the nearest double
    return ticks.Exponent < 0 ? units / PowerOfTen(-ticks.Exponent) : units * PowerOfTen(ticks.Exponent);
}

std::string TickLabel(const TRoundTicks& ticks, int i)
{
    long long units = (ticks.First + i) * ticks.Mantissa;
    int exponent = ticks.Exponent;
    if (units == 0)
        return "0";
    while (units % 10 == 0) {  // the fewest digits: 20e-1 reads 2
        units /= 10;
        ++exponent;
    }
    const bool negative = units < 0;
    std::string digits = std::to_string(negative ? -units : units);
    std::string text = negative ? "-" : "";
    if (exponent < kPlainAbove || exponent + static_cast<int>(digits.size()) > kPlainBelow + 1) {
        // d.ddd e N: the digits after the first move the power up.
        const int power = exponent + static_cast<int>(digits.size()) - 1;
        text += digits.substr(0, 1);
        if (digits.size() > 1)
            text += "." + digits.substr(1);
        return text + "e" + std::to_string(power);
    }
    if (exponent >= 0)
        return text + digits + std::string(static_cast<std::size_t>(exponent), '0');
    const int decimals = -exponent;
    if (static_cast<int>(digits.size()) <= decimals)
        digits.insert(0, static_cast<std::size_t>(decimals - static_cast<int>(digits.size()) + 1), '0');
    digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
    return text + digits;
}
