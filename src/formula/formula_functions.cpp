#include "formula/formula_functions.h"

#include "formula/double_rounding.h"
#include "formula/formula_errors.h"
#include "numbers/float_fault.h"
#include "numbers/pi.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr double kLogarithmThreshold = 1e-10;  // the largest argument ln refuses
constexpr double kDivisorThreshold = 1e-12;   // the largest divisor magnitude refused

// From 171 on, n! lies beyond the double range and every further factor keeps it there,
// so the product stops growing here and the store raises the overflow fault.
constexpr std::int32_t kFirstOverflowingFactorial = 171;

TFunctionResult Refused(std::string_view errorText) { return {0, errorText}; }

// arctan(x / sqrt(1 - x^2)) for |x| < 1: the arc sine, in extended precision.
long double ArcSineInside(double x)
{
    const long double xl = x;
    return atanl(xl / sqrtl(1.0L - xl * xl));
}

// result := result * base (or / base), count times, each step stored as a double.
// Round to nearest is symmetric, so the magnitudes follow |base| alone and the sign is
// that of base to the power count. A magnitude that a step leaves unchanged (0, 1,
// infinity, or a value the base is too close to 1 to move) stays so for good, which
// ends the loop early without changing the result.
//
// A product of two normal doubles whose double product is normal is the extended
// product stored as a double unless RoundsTwiceDifferently says otherwise: such steps
// are taken in double arithmetic, whose chain of dependent operations is shorter, and
// every other step (quotients, the rare midpoints, values near the ends of the range)
// is taken as written.
double RepeatedProduct(double base, std::int32_t count, bool divide)
{
    const double step = std::fabs(base);
    double magnitude = 1;
    std::int32_t done = 0;
    bool settled = false;
    if (!divide && IsAboveSmallestNormal(step)) {
        const std::uint64_t stepSignificand = SignificandOf(step);
        // magnitude stays a normal double in this loop.
        while (done < count && !settled) {
            double next = magnitude * step;
            if (!IsAboveSmallestNormal(next))
                break;  // leaving the normal range: this step and the rest as written below
            if (RoundsTwiceDifferently(SignificandOf(magnitude), stepSignificand))
                next = static_cast<double>(static_cast<long double>(magnitude) * step);
            settled = next == magnitude;
            magnitude = next;
            ++done;
            if (!IsAboveSmallestNormal(magnitude))
                break;
        }
    }
    for (; done < count && !settled; ++done) {
        const double next = divide ? static_cast<double>(static_cast<long double>(magnitude) / step)
                                   : static_cast<double>(static_cast<long double>(magnitude) * step);
        settled = next == magnitude || std::isnan(next);
        magnitude = next;
    }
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

std::string_view ComputeOperator(unsigned char op, double left, double right, double& result)
{
    switch (op) {
    case '*': result = static_cast<long double>(left) * right; break;
    case '/':
        if (std::fabs(right) <= kDivisorThreshold)
            return kDivisionByZeroError;
        result = static_cast<long double>(left) / right;
        break;
    case '+': result = static_cast<long double>(left) + right; break;
    default: result = static_cast<long double>(left) - right; break;  // '-'
    }
    return {};
}

std::string_view ApplyOperator(unsigned char op, double left, double right, double& result)
{
    if (op == '^') {
        result = Power(left, right);
        return {};
    }
    const std::string_view error = ComputeOperator(op, left, right, result);
    if (error.empty())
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
    case FunctionCode::kSine: value = sinl(xl); break;
    case FunctionCode::kCosine: value = cosl(xl); break;
    case FunctionCode::kExponential: value = expl(xl); break;
    case FunctionCode::kLogarithm:
        if (x <= kLogarithmThreshold)
            return Refused(kLogarithmError);
        value = logl(xl);
        break;
    case FunctionCode::kArcTangent: value = atanl(xl); break;
    case FunctionCode::kTangent: {
        const long double cosine = cosl(xl);
        if (cosine == 0)
            return Refused(kTangentError);
        value = sinl(xl) / cosine;
        break;
    }
    case FunctionCode::kSquare: value = xl * xl; break;
    case FunctionCode::kSquareRoot:
        if (x < 0)
            return Refused(kSquareRootError);
        value = sqrtl(xl);
        break;
    case FunctionCode::kAbsolute: value = std::fabs(x); break;
    case FunctionCode::kArcSine:
        if (std::fabs(x) > 1)
            return Refused(kArcSineError);
        if (x == 1)
            value = kHalfPiDouble;
        else if (x == -1)
            value = -kHalfPiDouble;
        else
            value = ArcSineInside(x);
        break;
    case FunctionCode::kArcCosine:
        if (std::fabs(x) > 1)
            return Refused(kArcCosineError);
        if (x == 1)
            value = 0;
        else if (x == -1)
            value = kPiDouble;
        else  // the arc tangent is stored as a double before it meets pi/2
            value = kHalfPi - static_cast<double>(ArcSineInside(x));
        break;
    case FunctionCode::kFactorialOf:
        if (x <= 0 || TruncToInt32(x) != x)
            return Refused(kFactorialError);
        value = Factorial(x);
        break;
    default: break;
    }
    CheckFault(value);
    return {value, {}};
}
