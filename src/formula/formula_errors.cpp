#include "formula/formula_errors.h"

namespace {

struct TErrorMeaning {
    std::string_view Text;
    std::string_view Meaning;
};

constexpr TErrorMeaning kErrorMeanings[] = {
    {kDivisionByZeroError, "division by zero"},
    {kLogarithmError, "negative argument of the logarithm"},
    {kTangentError, "tangent undefined"},
    {kSquareRootError, "square root of a negative number"},
    {kArcSineError, "arcsine argument outside -1..1"},
    {kArcCosineError, "arccosine argument outside -1..1"},
    {kFactorialError, "factorial argument not a whole number of at least 1"},
    {kMalformedError, "malformed formula"},
    {kTooLongError, "formula too long"},
};

}  // namespace

std::string_view ErrorMeaning(std::string_view errorText)
{
    for (const TErrorMeaning& entry : kErrorMeanings)
        if (entry.Text == errorText)
            return entry.Meaning;
    return {};
}
