// The prepared formula against the literal engine: value bits, error text, fault kind
// and the flags left up must agree on every formula at every point, also when results
// are remembered from earlier points.

#include "formula/Calcul.h"
#include "formula/prepared_formula.h"
#include "support/evaluation_outcome.h"
#include "support/random_formula.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct TPoint {
    double R;
    double S;
};

std::string Described(const TEvaluationOutcome& outcome)
{
    std::ostringstream os;
    os << "bits " << std::hex << outcome.ValueBits << std::dec << ", text '" << outcome.ErrorText << "', fault "
       << (outcome.Fault ? static_cast<int>(*outcome.Fault) : -1) << ", flags " << outcome.FlagsLeft;
    return os.str();
}

TFormulaVariables At(TPoint point)
{
    TFormulaVariables variables;
    variables.ParamR = point.R;
    variables.ParamS = point.S;
    return variables;
}

// Evaluates formula at every point in turn, through one prepared formula and through the
// literal engine; returns the number of points where they differ.
int Mismatches(const std::string& formula, const std::vector<TPoint>& points)
{
    TPreparedFormula prepared(formula);
    int mismatches = 0;
    for (const TPoint& point : points) {
        const TFormulaVariables variables = At(point);
        const TEvaluationOutcome literal =
            OutcomeOf([&](double& value, std::string& errorText) { Evaluate(variables, formula, value, errorText); });
        const TEvaluationOutcome fast =
            OutcomeOf([&](double& value, std::string& errorText) { prepared.Evaluate(variables, value, errorText); });
        if (fast != literal) {
            ++mismatches;
            ADD_FAILURE() << testing::PrintToString(formula) << " at r = " << point.R << ", s = " << point.S
                          << "\n  literal:  " << Described(literal) << "\n  prepared: " << Described(fast);
        }
    }
    return mismatches;
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kSignalingNaN = std::numeric_limits<double>::signaling_NaN();
const double kInfinity = std::numeric_limits<double>::infinity();

// Points in an order that makes later ones meet remembered results of earlier ones: NaNs
// and infinities after ordinary values at the same other parameter, repeats, and the
// extremes of the double range.
const std::vector<TPoint> kPoints = {
    {0.5, 2},
    {-3.14, 6.28},
    {0.5, 2},
    {kNaN, 2},
    {0.5, 2},
    {0, 0},
    {1, 1},
    {-1, -1},
    {1e-12, 1e-13},
    {1e300, -1e300},
    {kInfinity, 2},
    {-kInfinity, kNaN},
    {kSignalingNaN, 2},
    {4.9e-324, -0.0},
    {2147483648.0, 3},
    {0.5, 2},
    {170, 171},
    {1.0000001, 0.999},
};

// Formulas that reach each path where the order of errors and faults, or the memo, could
// go wrong.
TEST(PreparedFormula, MatchesTheLiteralEngineOnChosenFormulas)
{
    const char* formulas[] = {
        // the default surface
        "sin(r)*(4+2*cos(s))",
        "cos(r)*(4+2*cos(s))",
        "2*sin(s)",
        // a NaN base raises invalid operation in Power without a test: never remembered
        "R^0.5+1",
        "R^0.5",
        "(R^0.5)+SIN(S)",
        "S^R^0.5",
        "(1+R/1000000)^99999",
        // errors against faults, in reduction order
        "1/0+LN(0)",
        "(1/0)+LN(0)",
        "LN(R)+EXP(S*1000)",
        "EXP(S*1000)+LN(R)",
        "FA(R)+SQRT(S)",
        "1/(R-R)",
        "TAN(R)",
        "ARCSIN(S)+ARCCOS(R)",
        "0^(-1)",
        "R^S^1000",
        "FA(S*100)",
        // a literal that faults, and one too long for the table
        "R+1"
        "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "000000000000000000000",
        "LN(0)+1.5.2",
        // blank and stale entries, operators only, structural errors
        "",
        "B",
        "2*B",
        "S*R",
        "S-R",
        "-",
        "+",
        "^2^",
        "+r+",
        "-R",
        "(R",
        "R)",
        "2^-1",
        "()+1",
        ")(",
        "SIN()",
        "R--S",
        "F",
        "P",
    };
    for (const char* formula : formulas)
        EXPECT_EQ(Mismatches(formula, kPoints), 0);
    std::string tooLong;
    for (int i = 0; i < 200; ++i)
        tooLong += "R+";
    EXPECT_EQ(Mismatches(tooLong + "1/0", kPoints), 0);
}

TEST(PreparedFormula, MatchesTheLiteralEngineOnRandomFormulas)
{
    std::mt19937 random(20261217);
    int mismatches = 0;
    for (int round = 0; round < 3000 && mismatches < 10; ++round)
        mismatches += Mismatches(RandomFormula(random), kPoints);
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
