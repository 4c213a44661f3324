#include "formula/formula_functions.h"

#include "formula/formula_errors.h"
#include "numbers/float_fault.h"
#include "numbers/pi.h"
#include "run/stop_request.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr double kLogarithmThreshold = 1e-10;  // the largest argument ln refuses
constexpr double kDivisorThreshold = 1e-12;    // the largest divisor magnitude refused

// From 171 on, n! lies beyond the double range and every further factor keeps it there,
// so the product stops growing here and the store raises the overflow fault.
constexpr std::int32_t kFirstOverflowingFactorial = 171;

// Steps of a whole power between two polls of the stop request: about 2 ms.
constexpr std::int32_t kStepsBetweenStopPolls = 1 << 20;

TFunctionResult Refused(TFormulaError error) { return {0, error}; }

// arctan(x / sqrt(1 - x^2)) for |x| < 1: the arc sine, in extended precision.
long double ArcSineInside(double x)
{
    const long double xl = x;
    return atanl(xl / sqrtl(1.0L - xl * xl));
}

// One step of a whole power as the program defines it: the extended product (or
// quotient) stored as a double.
template <bool kDivide>
double ExtendedStep(double magnitude, double step)
{
    const long double extended =
        kDivide ? static_cast<long double>(magnitude) / step : static_cast<long double>(magnitude) * step;
    return static_cast<double>(extended);
}

// result := result * base (or / base), count times, each step stored as a double.
// Round to nearest is symmetric, so the magnitudes follow |base| alone and the sign is
// that of base to the power count. A magnitude that a step leaves unchanged (0, 1,
// infinity, or a value the base is too close to 1 to move) stays so for good, which
// ends the loop early without changing the result.
//
// The steps form one chain of dependent operations, and the extended step's way through
// memory makes that chain long. The double operation gives the same bits except where
// the extended result lands exactly on a midpoint between two doubles, so it carries the
// chain and the extended step, computed beside it from the same operands, only decides
// in those rare steps. The extended steps are the very operations of the definition, so
// they raise the same flags; the double one raises nothing more (it overflows only where
// the extended step overflows too).
template <bool kDivide>
double RepeatedSteps(double step, std::int32_t count)
{
    double magnitude = 1;
    bool settled = false;
    std::int32_t done = 0;
    while (done < count && !settled) {
        // A whole power may take 2^31 steps (seconds): a stop is asked between stretches.
        const std::int32_t stretchEnd = count - done > kStepsBetweenStopPolls ? done + kStepsBetweenStopPolls : count;
        for (; done < stretchEnd && !settled; ++done) {
            double next = kDivide ? magnitude / step : magnitude * step;
            const double extended = ExtendedStep<kDivide>(magnitude, step);
            if (std::bit_cast<std::uint64_t>(next) != std::bit_cast<std::uint64_t>(extended)) [[unlikely]]
                next = extended;
            settled = next == magnitude || std::isnan(next);
            magnitude = next;
        }
        if (done < count && !settled)
            CheckStopRequest();
    }
    return magnitude;
}

double RepeatedProduct(double base, std::int32_t count, bool divide)
{
#ifdef ORVANE_FUZZ_POWER_STEP_LIMIT
    // Fuzz builds only: every input must end within seconds under the sanitizers, and
    // a base within a millionth of 1 steps up to 2^31 times; such powers end there as an
    // invalid operation, in every engine alike.
    if (count > ORVANE_FUZZ_POWER_STEP_LIMIT)
        throw FloatFault(FaultKind::InvalidOperation);
#endif
    const double step = std::fabs(base);
    double magnitude = divide ? RepeatedSteps<true>(step, count) : RepeatedSteps<false>(step, count);
    // Flags are sticky and an overflowed magnitude stays infinite, so one test after the
    // steps sees any step that left the double range.
    CheckFault(magnitude);
    const bool negative = std::signbit(base) && count % 2 == 1;
    return negative ? -magnitude : magnitude;
}

// Truncates x toward zero to a 32-bit integer as the whole-number tests do; a magnitude
// of 2^31 or more, or NaN, cannot be converted: throws FloatFault(InvalidOperation).
std::int32_t TruncToInt32(double x)
{
    if (!std::isless(std::fabs(x), 2147483648.0))
        throw FloatFault(FaultKind::InvalidOperation);
    return static_cast<std::int32_t>(x);
}

}  // namespace

TFormulaError ComputeOperator(unsigned char op, double left, double right, double& result)
{
    switch (op) {
    case '*':
        result = static_cast<long double>(left) * right;
        break;
    case '/':
        if (std::fabs(right) <= kDivisorThreshold)
            return TFormulaError::DivisionByZero;
        result = static_cast<long double>(left) / right;
        break;
    case '+':
        result = static_cast<long double>(left) + right;
        break;
    default:
        result = static_cast<long double>(left) - right;
        break;  // '-'
    }
    return TFormulaError::None;
}

TFormulaError ApplyOperator(unsigned char op, double left, double right, double& result)
{
    if (op == '^') {
        result = Power(left, right);
        return TFormulaError::None;
    }
    const TFormulaError error = ComputeOperator(op, left, right, result);
    if (error == TFormulaError::None)
        CheckFault(result);
    return error;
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
    const std::int32_t last = std::min(n, kFirstOverflowingFactorial);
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
    case FunctionCode::kSine:
        value = sinl(xl);
        break;
    case FunctionCode::kCosine:
        value = cosl(xl);
        break;
    case FunctionCode::kExponential:
        value = expl(xl);
        break;
    case FunctionCode::kLogarithm:
        if (x <= kLogarithmThreshold)
            return Refused(TFormulaError::Logarithm);
        value = logl(xl);
        break;
    case FunctionCode::kArcTangent:
        value = atanl(xl);
        break;
    case FunctionCode::kTangent: {
        const long double cosine = cosl(xl);
        if (cosine == 0)
            return Refused(TFormulaError::Tangent);
        value = sinl(xl) / cosine;
        break;
    }
    case FunctionCode::kSquare:
        value = xl * xl;
        break;
    case FunctionCode::kSquareRoot:
        if (x < 0)
            return Refused(TFormulaError::SquareRoot);
        value = sqrtl(xl);
        break;
    case FunctionCode::kAbsolute:
        value = std::fabs(x);
        break;
    case FunctionCode::kArcSine:
        if (std::fabs(x) > 1)
            return Refused(TFormulaError::ArcSine);
        if (x == 1)
            value = kHalfPiDouble;
        else if (x == -1)
            value = -kHalfPiDouble;
        else
            value = ArcSineInside(x);
        break;
    case FunctionCode::kArcCosine:
        if (std::fabs(x) > 1)
            return Refused(TFormulaError::ArcCosine);
        if (x == 1)
            value = 0;
        else if (x == -1)
            value = kPiDouble;
        else  // the arc tangent is stored as a double before it meets pi/2
            value = kHalfPi - static_cast<double>(ArcSineInside(x));
        break;
    case FunctionCode::kFactorialOf:
        if (x <= 0 || TruncToInt32(x) != x)
            return Refused(TFormulaError::Factorial);
        value = Factorial(x);
        break;
    default:
        break;
    }
    CheckFault(value);
    return {value, TFormulaError::None};
}
