#pragma once
// The arithmetic behind the formula engine's function codes and its "^" operator.
// Arguments and results are doubles; every intermediate is extended precision and
// each result is rounded to a double once, where it is stored.

#include "formula/formula_errors.h"

#include <cstdint>

// The result of one function code: a value, or one of six domain errors.
struct TFunctionResult {
    double Value = 0;
    TFormulaError Error = TFormulaError::None;  // None when Value is valid
};

// Applies function code 200..211 to x. Domain errors come back as data; overflow and the
// whole-number test of the factorial (x of 2^31 or more, NaN) throw FloatFault. A code
// outside 200..211 is a precondition violation and yields x unchanged.
TFunctionResult ApplyFunction(unsigned char code, double x);

// left op right for the operators "*", "/", "+" and "-" (any other op subtracts), formed
// in extended precision and stored as a double; "^" is Power. Returns None or, for a
// divisor of magnitude at most 1e-12, DivisionByZero (result then untouched).
// Throws FloatFault past the double range, as Power does.
TFormulaError ApplyOperator(unsigned char op, double left, double right, double& result);

// ApplyOperator for "*", "/", "+" and "-" without the test of the fault flags: the caller
// tests them before it relies on result.
TFormulaError ComputeOperator(unsigned char op, double left, double right, double& result);

// base ^ exponent: 1 for exponent 0; repeated products or quotients for a whole exponent,
// each rounded to a double, until the value no longer changes;
// exp(exponent * ln base) for a fractional one with base > 0, else 1. Throws FloatFault:
// InvalidOperation for |exponent| >= 2^31 or NaN, DivisionByZero for 0 to a negative
// whole power, Overflow past the double range. A whole power of more than 2^20 steps
// polls the stop request between stretches of steps and may throw RenderStopped.
double Power(double base, double exponent);

// n! for n = x truncated toward zero (1 for x <= 1), formed in extended precision and
// stored as a double, so 13 and above are exact or correctly rounded rather than wrapped.
// Throws FloatFault: InvalidOperation for x >= 2^31 or NaN, Overflow from 171 on.
double Factorial(double x);

// The function codes as they stand in the working text: 200 to 211, in this order.
namespace FunctionCode {
enum : unsigned char {
    kSine = 200,
    kCosine,
    kExponential,
    kLogarithm,
    kArcTangent,
    kTangent,
    kSquare,
    kSquareRoot,
    kAbsolute,
    kArcSine,
    kArcCosine,
    kFactorialOf,
    kFirst = kSine,
    kLast = kFactorialOf,
};
}  // namespace FunctionCode
