#include "formula/formula_functions.h"

#include "formula/formula_errors.h"
#include "numbers/float_fault.h"
#include "numbers/pi.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double LogarithmThreshold = 1e-10;  // the largest argument ln refuses

// From 171 on, n! lies beyond the double range and every further factor keeps it there,
// so the product stops growing here and the store raises the overflow fault.
constexpr std::int32_t FirstOverflowingFactorial = 171;

TFunctionResult Refused(std::string_view errorText) { return {0, errorText}; }

// arctan(x / sqrt(1 - x^2)) for |x| < 1: the arc sine, in extended precision.
long double ArcSineInside(double x)
{
    const long double xl = x;
    return atanl(xl / sqrtl(1.0L - xl * xl));
}

// Whole powers are stepped exactly this far at most. A step costs about 10 ns, so the
// full 2^31 steps would hold the program for about 20 s per evaluation; by this step the
// magnitude of every base further than about 1% from 1 has reached 0, 1 or infinity.
constexpr std::int32_t MaxRoundedSteps = 1 << 16;

// result := result * base (or / base), count times, each step stored as a double.
// Round to nearest is symmetric, so the magnitudes follow |base| alone and the sign is
// that of base to the power count. A magnitude that a step leaves unchanged (0, 1,
// infinity) stays so for good, which ends the loop early. Steps beyond MaxRoundedSteps,
// left only for bases close to 1, are taken in one go as |base|^rest in extended precision.
double RepeatedProduct(double base, std::int32_t count, bool divide)
{
    const double step = std::fabs(base);
    double magnitude = 1;
    std::int32_t done = 0;
    bool settled = false;
    for (; done < count && done < MaxRoundedSteps && !settled; ++done) {
        const double next = divide ? static_cast<double>(static_cast<long double>(magnitude) / step)
                                   : static_cast<double>(static_cast<long double>(magnitude) * step);
        settled = next == magnitude || std::isnan(next);
        magnitude = next;
    }
    if (!settled && done < count) {
        const long double logStep = logl(step);
        const long double rest = expl(static_cast<long double>(count - done) * (divide ? -logStep : logStep));
        magnitude = static_cast<double>(magnitude * rest);
    }
    // Flags are sticky and an overflowed magnitude stays infinite, so one test after the
    // steps sees any step that left the double range.
    CheckFault(magnitude);
    const bool negative = std::signbit(base) && count % 2 == 1;
    return negative ? -magnitude : magnitude;
}

}  // namespace

std::int32_t TruncToInt32(double x)
{
    if (!std::isless(std::fabs(x), 2147483648.0))
        throw FloatFault(FaultKind::InvalidOperation);
    return static_cast<std::int32_t>(x);
}

double Power(double base, double exponent)
{
    if (exponent == 0)
        return 1;
    const std::int32_t n = TruncToInt32(exponent);
    if (n == exponent) {
        if (n > 0)
            return RepeatedProduct(base, n, false);
        if (base == 0)
            throw FloatFault(FaultKind::DivisionByZero);  // the first quotient 1 / 0
        return RepeatedProduct(base, -n, true);
    }
    if (base > 0) {
        double result = expl(static_cast<long double>(exponent) * logl(base));
        CheckFault(result);
        return result;
    }
    return 1;  // a fractional power of a base <= 0 is taken as 1
}

double Factorial(double x)
{
    const std::int32_t n = TruncToInt32(x);
    if (x <= 1 || n < 2)
        return 1;
    long double product = 1;
    const std::int32_t last = std::min(n, FirstOverflowingFactorial);
    for (std::int32_t factor = 2; factor <= last; ++factor)
        product *= factor;
    double result = static_cast<double>(product);
    CheckFault(result);
    return result;
}

TFunctionResult ApplyFunction(unsigned char code, double x)
{
    const long double xl = x;
    double value = x;  // each case stores its result here, rounding it to a double
    switch (code) {
    case FunctionCode::Sine: value = sinl(xl); break;
    case FunctionCode::Cosine: value = cosl(xl); break;
    case FunctionCode::Exponential: value = expl(xl); break;
    case FunctionCode::Logarithm:
        if (x <= LogarithmThreshold)
            return Refused(kLogarithmError);
        value = logl(xl);
        break;
    case FunctionCode::ArcTangent: value = atanl(xl); break;
    case FunctionCode::Tangent: {
        const long double cosine = cosl(xl);
        if (cosine == 0)
            return Refused(kTangentError);
        value = sinl(xl) / cosine;
        break;
    }
    case FunctionCode::Square: value = xl * xl; break;
    case FunctionCode::SquareRoot:
        if (x < 0)
            return Refused(kSquareRootError);
        value = sqrtl(xl);
        break;
    case FunctionCode::Absolute: value = std::fabs(x); break;
    case FunctionCode::ArcSine:
        if (std::fabs(x) > 1)
            return Refused(kArcSineError);
        if (x == 1)
            value = kHalfPiDouble;
        else if (x == -1)
            value = -kHalfPiDouble;
        else
            value = ArcSineInside(x);
        break;
    case FunctionCode::ArcCosine:
        if (std::fabs(x) > 1)
            return Refused(kArcCosineError);
        if (x == 1)
            value = 0;
        else if (x == -1)
            value = kPiDouble;
        else  // the arc tangent is stored as a double before it meets pi/2
            value = kHalfPi - static_cast<double>(ArcSineInside(x));
        break;
    case FunctionCode::FactorialOf:
        if (x <= 0 || TruncToInt32(x) != x)
            return Refused(kFactorialError);
        value = Factorial(x);
        break;
    default: break;
    }
    CheckFault(value);
    return {value, {}};
}
