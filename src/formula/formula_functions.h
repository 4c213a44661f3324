#pragma once
// The arithmetic behind the formula engine's function codes and its "^" operator.
// Arguments and results are doubles; every intermediate is extended precision and
// each result is rounded to a double once, where it is stored.

#include <cstdint>
#include <string_view>

// The result of one function code: a value, or one of six domain error texts (UTF-8).
struct TFunctionResult {
    double Value = 0;
    std::string_view ErrorText;  // empty when Value is valid
};

// Applies function code 200..211 to x. Domain errors come back as text; overflow and the
// whole-number test of the factorial (x of 2^31 or more, NaN) throw FloatFault. A code
// outside 200..211 is a precondition violation and yields x unchanged.
TFunctionResult ApplyFunction(unsigned char code, double x);

// base ^ exponent: 1 for exponent 0; repeated products or quotients for a whole exponent;
// exp(exponent * ln base) for a fractional one with base > 0, else 1. Throws FloatFault:
// InvalidOperation for |exponent| >= 2^31 or NaN, DivisionByZero for 0 to a negative
// whole power, Overflow past the double range.
double Power(double base, double exponent);

// n! for n = x truncated toward zero (1 for x <= 1), formed in extended precision and
// stored as a double, so 13 and above are exact or correctly rounded rather than wrapped.
// Throws FloatFault: InvalidOperation for x >= 2^31 or NaN, Overflow from 171 on.
double Factorial(double x);

// The function codes as they stand in the working text.
namespace FunctionCode {
inline constexpr unsigned char Sine = 200;
inline constexpr unsigned char Cosine = 201;
inline constexpr unsigned char Exponential = 202;
inline constexpr unsigned char Logarithm = 203;
inline constexpr unsigned char ArcTangent = 204;
inline constexpr unsigned char Tangent = 205;
inline constexpr unsigned char Square = 206;
inline constexpr unsigned char SquareRoot = 207;
inline constexpr unsigned char Absolute = 208;
inline constexpr unsigned char ArcSine = 209;
inline constexpr unsigned char ArcCosine = 210;
inline constexpr unsigned char FactorialOf = 211;
inline constexpr unsigned char First = Sine;
inline constexpr unsigned char Last = FactorialOf;
}  // namespace FunctionCode

// Truncates x toward zero to a 32-bit integer as the whole-number tests do; a magnitude
// of 2^31 or more, or NaN, cannot be converted: throws FloatFault(InvalidOperation).
std::int32_t TruncToInt32(double x);
