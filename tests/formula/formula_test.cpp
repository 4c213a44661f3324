/*
 * Drives the formula engine stage by stage and then as a whole, with many expected values built in
 * long double and rounded to a double step by step. EncodeFormula turns names into one-byte codes,
 * ExtractNumbers moves numbers into a table and leaves the marker h in the text, and EvalGroup
 * folds one parenthesised group at a time; Evaluate covers the whole path. A call ends in a value,
 * in an error text with kErrorResult, or in a FloatFault. Fault flags and a stop request outlive a
 * call, so tests clear them around work they could disturb.
 */
#include "formula/Calcul.h"
#include "formula/calcul_stages.h"
#include "formula/formula_errors.h"
#include "formula/formula_functions.h"
#include "formula/formula_letters.h"
#include "numbers/float_fault.h"
#include "run/stop_request.h"
#include "support/random_formula.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// Working-text codes, spelled as string pieces: "(" SIN "h)" and so on.
#define MINUS "\xC7"
// The codes run on from MINUS at 199: SIN is 200 and FACT 211, the numbers the ApplyFunction cases
// pass. They stay separate literals because a hex escape takes in every hex digit that follows:
// ABS "B)" is the code and then B, while "\xD0B)" in one piece would be a single escape that is
// too large.
#define SIN "\xC8"
#define COS "\xC9"
#define EXP "\xCA"
#define LN "\xCB"
#define ARCTAN "\xCC"
#define TAN "\xCD"
#define SQR "\xCE"
#define SQRT "\xCF"
#define ABS "\xD0"
#define ARCSIN "\xD1"
#define ARCCOS "\xD2"
#define FACT "\xD3"

// These are compared byte for byte with the engine's texts, so the spelling counts, and the file
// has to be read as UTF-8.
constexpr std::string_view DivisionError = "Děleni nulou";
constexpr std::string_view LogarithmError = "Záporný argument logaritmu";
constexpr std::string_view TangentError = "Nedefinovaný tangens";
constexpr std::string_view SquareRootError = "Záporný argument odmocniny";
constexpr std::string_view ArcSineError = "Nepřípustný argument arcsin";
constexpr std::string_view ArcCosineError = "Nepřípustný argument arccos";
constexpr std::string_view FactorialError = "Nepřípustný argument faktoriálu";
constexpr std::string_view MalformedError = "Chybný zápis vzorce";
constexpr std::string_view TooLongError = "Příliš dlouhý vzorec";
// Must hold the same texts as the engine's own table: the ErrorMeaning test compares the two sizes
// and looks up each table entry here.
constexpr std::array<std::string_view, 9> ErrorTexts = {DivisionError,   LogarithmError, TangentError,
                                                        SquareRootError, ArcSineError,   ArcCosineError,
                                                        FactorialError,  MalformedError, TooLongError};

// Both are exact in binary, so R*S is exactly 1 and R+S exactly 2.5, and such expected values
// carry no rounding of their own.
constexpr double R = 0.5;
constexpr double S = 2;
constexpr long double HalfPiExtended = 1.570796326794896619231321691639751442L;

// What the program stores: an extended-precision result rounded to a double.
double Stored(long double value) { return static_cast<double>(value); }

// Rounded before it is used further, because the reduction stores a function's result as a double
// before the next operation reads it.
const double sinR = Stored(sinl(R));

// The variables not set here keep their defaults, which the case "X+Y+Z+T+J+C+N" expects to add up
// to 0.
TFormulaVariables Form(double r = R, double s = S)
{
    TFormulaVariables form;
    form.ParamR = r;
    form.ParamS = s;
    return form;
}

// An empty ErrorText means that Value is the result; with a text in it, Value is expected to be
// kErrorResult.
struct TOutcome {
    double Value = 0;
    std::string ErrorText;
};

// Fault flags are sticky, so one raised by a test's own arithmetic could be taken for a fault of
// the formula; they are cleared first. A FloatFault is not caught here and fails the test that
// called.
TOutcome EvaluateAt(std::string_view formula, const TFormulaVariables& form = Form())
{
    TOutcome outcome;
    ClearFaultFlags();
    Evaluate(form, formula, outcome.Value, outcome.ErrorText);
    return outcome;
}

// The fault a piece of work raises, if any.
template <class Work>
std::optional<FaultKind> FaultOf(Work work)
{
    // Cleared so that the fault reported comes from the work itself. Only FloatFault is caught
    // below; another exception, such as RenderStopped, passes on to the test.
    ClearFaultFlags();
    try {
        work();
    } catch (const FloatFault& fault) {
        return fault.Kind();
    }
    return std::nullopt;
}

// Runs the first two stages and stops before any reduction, which leaves the state EvalGroup
// starts from. The added parentheses make the whole formula a group, so the last step has
// something to fold. An extraction error is reported as a failure, yet the work is still returned.
TFormulaWork Prepared(std::string_view formula, const TFormulaVariables& form = Form())
{
    TFormulaWork work;
    const std::string encoded = EncodeFormula("(" + std::string(formula) + ")");
    EXPECT_EQ(FormulaErrorText(ExtractNumbers(encoded, form, work)), "");
    return work;
}

// ---- Encoding -------------------------------------------------------------------------

TEST(UpperStr, RaisesOnlyTheLettersAToZ)
{
    EXPECT_EQ(UpperStr("sin(r)*Pi"), "SIN(R)*PI");
    EXPECT_EQ(UpperStr("az`{@[AZ"), "AZ`{@[AZ");  // the neighbours of a..z stay
    // The length keeps the leading zero byte in the string. The bytes above 0x7F must stay as they
    // are: a locale-aware upper-casing could change \xE9, and \xC8 and \xD3 are working-text
    // codes.
    const std::string bytes("\0\x7F\xE9\xFF\xC8\xD3", 6);
    EXPECT_EQ(UpperStr(bytes), bytes);
}

// Wrapped is the typed text with its outer parentheses already on, since EncodeFormula does not
// add them.
struct TEncodingCase {
    const char* Name;
    std::string Wrapped;
    std::string Encoded;
};

class EncodeFormulaTest : public testing::TestWithParam<TEncodingCase> {};

TEST_P(EncodeFormulaTest, GivesTheWorkingText) { EXPECT_EQ(EncodeFormula(GetParam().Wrapped), GetParam().Encoded); }

// Names are matched by some of their letters, so SXN reads as SIN, and S, one character of any
// kind and R read as SQR: "S-R" is a square with no operand. LOG becomes LN and leaves its G
// behind. F takes the character after it, which is why "F(5)" keeps only its closing parenthesis.
// In "(SLSNA)" the first pass turns L and the S after it into LN, and A with ")" into ABS; N now
// stands two places after the first S, so the next pass makes SIN of them.
INSTANTIATE_TEST_SUITE_P(
    Names, EncodeFormulaTest,
    testing::Values(TEncodingCase{"DefaultX", "(sin(r)*(4+2*cos(s)))", "(" SIN "(R)*(4+2*" COS "(S)))"},
                    TEncodingCase{"AllTwelveNames", "(SIN COS EXP LN ARCTAN TAN SQR SQRT ABS ARCSIN ARCCOS FA)",
                                  "(" SIN " " COS " " EXP " " LN " " ARCTAN " " TAN " " SQR " " SQRT " " ABS " " ARCSIN
                                  " " ARCCOS " " FACT ")"},
                    TEncodingCase{"ArcNamesKeepTheirParenthesis", "(ARCSIN(R)+ARCCOS(R)+ARCTAN(R)+ABS(R))",
                                  "(" ARCSIN "(R)+" ARCCOS "(R)+" ARCTAN "(R)+" ABS "(R))"},
                    TEncodingCase{"UnaryMinusAtStartAndAfterParenthesis", "(-R*(-S))", "(" MINUS "R*(" MINUS "S))"},
                    TEncodingCase{"MinusAfterAnOperandStays", "(R--S)", "(R--S)"},
                    TEncodingCase{"MinusAtPositionOne", "-R", MINUS "R"},
                    TEncodingCase{"SMinusRIsASquare", "(S-R+1)", "(" SQR "+1)"},
                    TEncodingCase{"STimesNIsASine", "(S*N)", "(" SIN ")"},
                    TEncodingCase{"RMinusSStays", "(R-S)", "(R-S)"},
                    TEncodingCase{"LooseSpellings", "(SXN(R)+COT(R)+LOG(R)+TAX(R))",
                                  "(" SIN "(R)+" COS "(R)+" LN "G(R)+" TAN "(R))"},
                    TEncodingCase{"FactorialTakesAnyOneCharacter", "(F!5+F(5))", "(" FACT "5+" FACT "5))"},
                    TEncodingCase{"LoneEStays", "(E*2)", "(E*2)"},
                    TEncodingCase{"TypedCodesAreCodes", "(\xC8R)", "(\xC8R)"}, TEncodingCase{"Empty", "()", "()"},
                    // A pass continues while its last name letter was replaced: here the trailing A
                    // swallows ")" and the next pass sees "N" two places after the first S...
                    TEncodingCase{"RepeatedPassReachesEarlierLetter", "(SLSNA)", "(" SIN ABS},
                    TEncodingCase{"RepeatedPassAfterDeletion", "(SLSNAXX)", "(" SIN ABS ")"},
                    // ...but a letter left unreplaced at the end of the pass ends the encoding.
                    TEncodingCase{"UnreplacedLastLetterEndsTheEncoding", "(SLSNAXXB)", "(S" LN "N" ABS "B)"}),
    [](const testing::TestParamInfo<TEncodingCase>& info) { return std::string(info.param.Name); });

TEST(EncodeFormula, IgnoresCase)
{
    const std::string upper = EncodeFormula("(SIN(R)*ARCCOS(PI))");
    for (const char* spelling : {"(sin(r)*arccos(pi))", "(Sin(R)*ArcCos(Pi))", "(sIn(r)*aRcCoS(pI))"}) {
        SCOPED_TRACE(spelling);
        EXPECT_EQ(EncodeFormula(spelling), upper);
    }
}

// Positions count from 1 in the text with its outer parentheses: "(" is 1, SIN 2, the next "(" 3
// and R 4, then 4 at 8, 2 at 10 and S at 14. A number's table entry has the position of its
// marker, and every other entry up to kCapacity must still be blank.
TEST(ExtractNumbers, WorkedExampleOfTheDefaultFormula)
{
    const TFormulaWork work = Prepared("sin(r)*(4+2*cos(s))");
    EXPECT_EQ(work.WorkText(), "(" SIN "(h)*(h+h*" COS "(h)))");
    for (int p = 1; p <= TFormulaWork::kCapacity; ++p) {
        SCOPED_TRACE(p);
        const double expected = p == 4 ? R : p == 8 ? 4 : p == 10 ? 2 : p == 14 ? S : kBlankNumber;
        EXPECT_EQ(work.Entry(p), expected);
    }
}

// The values all differ, so two variables read in each other's place would show. Markers and
// operators alternate after the opening parenthesis, so variable i lies at 2 + 2i and PI, the
// tenth operand, at 20; its two letters make one marker.
TEST(ExtractNumbers, ReadsEveryVariableAndPi)
{
    TFormulaVariables form;
    form.ParamX = 1.5;
    form.ParamY = 2.5;
    form.ParamZ = 3.5;
    form.ParamT = 4.5;
    form.ParamJ = 5.5;
    form.ParamR = 6.5;
    form.ParamS = 7.5;
    form.ParamC = 8.5;
    form.ParamN = -9;
    TFormulaWork work;
    EXPECT_EQ(FormulaErrorText(ExtractNumbers("(X+Y+Z+T+J+R+S+C+N*PI)", form, work)), "");
    EXPECT_EQ(work.WorkText(), "(h+h+h+h+h+h+h+h+h*h)");
    const double expected[] = {1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5, -9.0};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(work.Entry(2 + 2 * i), expected[i]) << "variable " << i;
    EXPECT_EQ(work.Entry(20), 3.141592653589793);
}

// Encoded goes straight to ExtractNumbers without EncodeFormula, so it has to be in upper case and
// parenthesised already. Entry2 is the number right behind the opening parenthesis.
struct TLiteralCase {
    const char* Name;
    std::string Encoded;
    std::string WorkText;
    double Entry2;
};

class LiteralTest : public testing::TestWithParam<TLiteralCase> {};

TEST_P(LiteralTest, BecomesOneMarker)
{
    TFormulaWork work;
    EXPECT_EQ(FormulaErrorText(ExtractNumbers(GetParam().Encoded, Form(), work)), "");
    EXPECT_EQ(work.WorkText(), GetParam().WorkText);
    EXPECT_EQ(work.Entry(2), GetParam().Entry2);
}

// A literal runs on over characters that are no part of a number: "2R" is one literal worth 2, and
// "1.2.3" is one worth 12. An E ends it, so "1.5E3" leaves two markers with an E between them. P
// takes the next character whatever it is, so "PX" is pi. The last character is not looked at,
// which leaves the R of "(R" in the text with a blank entry.
INSTANTIATE_TEST_SUITE_P(
    Runs, LiteralTest,
    testing::Values(TLiteralCase{"Plain", "(12.25)", "(h)", 12.25}, TLiteralCase{"LeadingPoint", "(.5)", "(h)", 0.5},
                    TLiteralCase{"TrailingPoint", "(5.)", "(h)", 5},
                    TLiteralCase{"SwallowsAVariable", "(2R*3)", "(h*h)", 2},
                    TLiteralCase{"TwoPoints", "(1.2.3)", "(h)", 12}, TLiteralCase{"StopsAtE", "(1.5E3)", "(hEh)", 1.5},
                    TLiteralCase{"PiDeletesTheNextCharacterUnseen", "(PX)", "(h)", 3.141592653589793},
                    TLiteralCase{"LastCharacterIsNeverExamined", "(R", "(R", kBlankNumber}),
    [](const testing::TestParamInfo<TLiteralCase>& info) { return std::string(info.param.Name); });

// ---- Reduction ------------------------------------------------------------------------

TEST(EvalGroup, ReducesTheWorkedExampleGroupByGroup)
{
    // Each step's positions refer to the text the step before left. Folding "(h)" at 3 to 5
    // removes two characters, so the parenthesis that was at 13 is at 11 for the second step. A
    // result is stored at the position of its group's opening parenthesis. The SIN in front of a
    // folded group waits until the enclosing group is reduced, so the sine is taken in the last
    // step.
    TFormulaWork work = Prepared("sin(r)*(4+2*cos(s))");
    const double cosS = Stored(cosl(S));
    // Cosine, product and sum are each rounded to a double before the next step uses them.
    // Computing the whole in long double with one rounding at the end could differ in the last
    // bit.
    const double sum = Stored(4.0L + Stored(2.0L * cosS));
    const double value = Stored(static_cast<long double>(Stored(sinl(R))) * sum);
    struct TStep {
        int Open, Close;
        std::string WorkText;
        int Position;
        double Entry;
    };
    const TStep steps[] = {
        {3, 5, "(" SIN "h*(h+h*" COS "(h)))", 3, R},
        {11, 13, "(" SIN "h*(h+h*" COS "h))", 11, S},
        {5, 12, "(" SIN "h*h)", 5, sum},
        {1, 6, "h", 1, value},
    };
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.Open);
        EXPECT_EQ(FormulaErrorText(EvalGroup(work, step.Open, step.Close)), "");
        EXPECT_EQ(work.WorkText(), step.WorkText);
        EXPECT_EQ(work.Entry(step.Position), step.Entry);
    }
}

// The same roundings as in the group-by-group test, now through Evaluate, with the typed names in
// lower case.
TEST(Evaluate, DefaultFormulasFollowTheReductionRoundings)
{
    const double cosS = Stored(cosl(S));
    const double twoCosS = Stored(2.0L * cosS);
    const double ring = Stored(4.0L + twoCosS);
    const struct {
        const char* Formula;
        double Expected;
    } cases[] = {
        {"sin(r)*(4+2*cos(s))", Stored(static_cast<long double>(sinR) * ring)},
        {"cos(r)*(4+2*cos(s))", Stored(static_cast<long double>(Stored(cosl(R))) * ring)},
        {"2*sin(s)", Stored(2.0L * Stored(sinl(S)))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Formula);
        const TOutcome outcome = EvaluateAt(c.Formula);
        EXPECT_EQ(outcome.Value, c.Expected);
        EXPECT_EQ(outcome.ErrorText, "");
    }
}

struct TValueCase {
    const char* Formula;
    double Expected;
};

// GoogleTest finds this overload by the argument's type and names a failed case by its formula;
// without it the struct would be printed as raw bytes.
void PrintTo(const TValueCase& c, std::ostream* os) { *os << '"' << c.Formula << '"'; }

class EvaluateValueTest : public testing::TestWithParam<TValueCase> {};

TEST_P(EvaluateValueTest, GivesTheValueAndNoError)
{
    const TOutcome outcome = EvaluateAt(GetParam().Formula);
    EXPECT_EQ(outcome.Value, GetParam().Expected);
    EXPECT_EQ(outcome.ErrorText, "");
}

// Equal operators group from the left: 2^3^2 is (2^3)^2 = 64, not 512. A power binds tighter than
// a leading minus, so -2^2 is -4. It also comes before a function: the parentheses of "SIN(R)^2"
// fold to a plain number first, the power then takes that number, and the result is the sine of R
// squared. Squaring the sine needs parentheses around the whole call.
INSTANTIATE_TEST_SUITE_P(
    Precedence, EvaluateValueTest,
    testing::Values(TValueCase{"2^3^2", 64}, TValueCase{"8/4/2", 1}, TValueCase{"4-2-1", 1}, TValueCase{"2*3+4*5", 26},
                    TValueCase{"-2^2", -4}, TValueCase{"-(2+3)*4", -20}, TValueCase{"2^(-1)", 0.5},
                    TValueCase{"-R*S+1", -(R* S) + 1},
                    TValueCase{"SIN(R)^2", Stored(sinl(Stored(static_cast<long double>(R) * R)))},
                    TValueCase{"(SIN(R))^2", Stored(static_cast<long double>(sinR) * sinR)}, TValueCase{"SINR", sinR},
                    TValueCase{"SIN(COS(R))", Stored(sinl(Stored(cosl(R))))},
                    TValueCase{"2^(SIN(R))", Stored(expl(static_cast<long double>(sinR) * logl(2.0L)))}));

INSTANTIATE_TEST_SUITE_P(UnaryMinus, EvaluateValueTest,
                         testing::Values(TValueCase{"-R", -R}, TValueCase{"(-R)", -R}, TValueCase{"S*(-R)", -1},
                                         TValueCase{"ABS(-R)", R}, TValueCase{"-(-R)", R}));

// The divisor 1.1e-12 lies just above the limit for division: 1e-12 itself is refused as a
// division by zero in the Domains cases.
INSTANTIATE_TEST_SUITE_P(VariablesAndConstants, EvaluateValueTest,
                         testing::Values(TValueCase{"PI", 3.141592653589793}, TValueCase{"2*pi", 2 * 3.141592653589793},
                                         TValueCase{"r-s", R - S}, TValueCase{"R+S", R + S},
                                         TValueCase{"X+Y+Z+T+J+C+N", 0}, TValueCase{"FA(5)", 120},
                                         TValueCase{"SQRT(4)+SQR(3)", 11}, TValueCase{"ARCSIN(1)", 1.5707963267948966},
                                         TValueCase{"ARCCOS(-1)", 3.141592653589793},
                                         TValueCase{"1/0.0000000000011", Stored(1.0L / 0.0000000000011)}));

// Unfilled table entries hold 1e-20, and malformed formulas pick them up.
INSTANTIATE_TEST_SUITE_P(BlankEntries, EvaluateValueTest,
                         testing::Values(TValueCase{"", kBlankNumber}, TValueCase{"B", kBlankNumber},
                                         TValueCase{"E", kBlankNumber}, TValueCase{"2*B", 2e-20},
                                         TValueCase{"S*R", Stored(static_cast<long double>(1e-20) * 1e-20)},
                                         TValueCase{"S-R", Stored(static_cast<long double>(1e-20) * 1e-20)},
                                         TValueCase{"-", -kBlankNumber}));

// A formula of operators only: the operator's reduction takes the group's ")" too, and the
// closing step reads the entry after the one marker left, a blank, as it reads any other.
INSTANTIATE_TEST_SUITE_P(OperatorsOnly, EvaluateValueTest,
                         testing::Values(TValueCase{"+", kBlankNumber}, TValueCase{"^", kBlankNumber},
                                         TValueCase{"*", kBlankNumber}, TValueCase{"^2^", kBlankNumber},
                                         TValueCase{"+r+", kBlankNumber}, TValueCase{"+r", kBlankNumber}));

// Formulas that must give the same bits wherever they are evaluated: the roundings
// each one takes are the same (every power product stored as a double, negation and
// halving exact, a literal of PI's digits read to PI's double).
TEST(Evaluate, EquivalentFormulasGiveTheSameBits)
{
    // The first formula of each group gives the bits the others must match. Formulas belong in one
    // group only if they take the same roundings; being equal in algebra is not enough.
    const std::vector<std::vector<const char*>> groups = {
        {"sqr(r)", "r*r", "r^2", "SQRR"},
        {"r^3", "r*r*r", "(r*r)*r"},
        {"r^(-1)", "1/r"},
        {"s^(-2)", "1/s/s"},
        {"r-s", "r+(-s)", "(-s)+r"},
        {"-(r*s)", "-r*s", "(-r)*s", "r*(-s)"},
        {"sin(r)", "SINR", "Sin(R)", "sxn(r)"},
        {"pi", "3.141592653589793", "arccos(-1)", "2*arcsin(1)"},
        {"fa(5)", "120", "5*4*3*2", "2^3*15"},
        {"r/2", "r*0.5", "r*2^(-1)"},
        {"2*r", "r+r"},
        {"r", "(r)", "((r))", "r^1", "-(-r)*1"},
        {"1", "r^0", "0^0", "x+y+z+t+j+c+n+1"},
    };
    // The points bring in negative values, a value close to 1 and very unequal sizes. At r = 3e100
    // the cube is 2.7e301, still inside the double range, so no formula of the list overflows.
    const TFormulaVariables points[] = {Form(0.5, 2), Form(-3.14, 6.28), Form(1.0000001, -7e-5), Form(3e100, 1e-5)};
    for (const auto& group : groups) {
        for (const TFormulaVariables& point : points) {
            const TOutcome first = EvaluateAt(group[0], point);
            for (const char* formula : group) {
                SCOPED_TRACE(testing::Message() << formula << " against " << group[0] << " at r = " << point.ParamR);
                const TOutcome outcome = EvaluateAt(formula, point);
                // Bits are compared because EXPECT_EQ on doubles takes 0.0 and -0.0 as equal.
                EXPECT_EQ(std::bit_cast<std::uint64_t>(outcome.Value), std::bit_cast<std::uint64_t>(first.Value));
                EXPECT_EQ(outcome.ErrorText, "");
            }
        }
    }
}

TEST(Evaluate, LengthCountsAfterNumbersAreMarkers)
{
    // 254 characters: 256 with the parentheses, the most the table holds.
    std::string fits = "-R";
    // 2 characters and 126 times 2 make 254. The value is -R + 126 R = 125 R, and one more
    // character makes 257 with the parentheses, one too many.
    for (int i = 0; i < 126; ++i)
        fits += "+R";
    EXPECT_EQ(EvaluateAt(fits).Value, 125 * R);
    EXPECT_EQ(EvaluateAt(fits + "+").ErrorText, TooLongError);

    // Each PI is one marker, so 257 typed characters still fit.
    std::string pis = "PI";
    // Added up as the engine does it, from the left with each sum rounded to a double; 86 times pi
    // in one product could differ in its last bits.
    double sum = 3.141592653589793;
    for (int i = 0; i < 85; ++i) {
        pis += "+PI";
        sum = Stored(static_cast<long double>(sum) + 3.141592653589793);
    }
    EXPECT_EQ(EvaluateAt(pis).Value, sum);

    // A literal of 10,000 characters is one marker too; a long formula is refused.
    EXPECT_EQ(EvaluateAt(std::string(10000, '0') + "+R").Value, R);
    // 5000 times "R+" and a last R make 10,001 characters. Each R is a marker of its own, so
    // nothing shrinks and the length limit applies.
    std::string tooLong;
    for (int i = 0; i < 5000; ++i)
        tooLong += "R+";
    const TOutcome refused = EvaluateAt(tooLong + "R");
    EXPECT_EQ(refused.Value, kErrorResult);
    EXPECT_EQ(refused.ErrorText, TooLongError);
}

// The formula text is the same in both calls, so a result remembered by text alone would give 1
// twice.
TEST(Evaluate, ReadsTheVariablesAtEveryCall)
{
    EXPECT_EQ(EvaluateAt("R*S", Form(0.5, 2)).Value, 1);
    EXPECT_EQ(EvaluateAt("R*S", Form(3, 4)).Value, 12);
}

// ---- Errors ---------------------------------------------------------------------------

struct TErrorCase {
    const char* Formula;
    std::string_view ErrorText;
};

void PrintTo(const TErrorCase& c, std::ostream* os) { *os << '"' << c.Formula << '"'; }

class EvaluateErrorTest : public testing::TestWithParam<TErrorCase> {};

TEST_P(EvaluateErrorTest, GivesTheErrorValueAndText)
{
    const TOutcome outcome = EvaluateAt(GetParam().Formula);
    EXPECT_EQ(outcome.Value, kErrorResult);
    EXPECT_EQ(outcome.ErrorText, GetParam().ErrorText);
}

// The limits themselves are refused: a divisor of 1e-12 and a logarithm's argument of 1e-10.
// "R/(S-2)" divides by exactly 0 at S = 2. "LOG(R)" fails because LN meets the leftover G, whose
// blank entry of 1e-20 is below the limit. In "F5" the F takes the 5, and what the factorial then
// reads is no whole number of at least 1.
INSTANTIATE_TEST_SUITE_P(
    Domains, EvaluateErrorTest,
    testing::Values(TErrorCase{"1/0", DivisionError}, TErrorCase{"1/0.000000000001", DivisionError},
                    TErrorCase{"R/(S-2)", DivisionError}, TErrorCase{"LN(0)", LogarithmError},
                    TErrorCase{"LN(-1)", LogarithmError}, TErrorCase{"LN(0.00000000001)", LogarithmError},
                    TErrorCase{"LN(0.0000000001)", LogarithmError}, TErrorCase{"LOG(R)", LogarithmError},
                    TErrorCase{"SQRT(-0.0001)", SquareRootError}, TErrorCase{"ARCSIN(1.0000001)", ArcSineError},
                    TErrorCase{"ARCCOS(-1.0000001)", ArcCosineError}, TErrorCase{"FA(0)", FactorialError},
                    TErrorCase{"FA(-3)", FactorialError}, TErrorCase{"FA(2.5)", FactorialError},
                    TErrorCase{"F5", FactorialError}));

// The first error in reduction order wins: inner groups first, then left to right, and
// within a group every function before any division.
INSTANTIATE_TEST_SUITE_P(Order, EvaluateErrorTest,
                         testing::Values(TErrorCase{"1/0+LN(0)", LogarithmError},
                                         TErrorCase{"(1/0)+LN(0)", DivisionError},
                                         TErrorCase{"LN(0)+SQRT(-1)", LogarithmError},
                                         TErrorCase{"SQRT(-1)+LN(0)", SquareRootError},
                                         TErrorCase{"SQRT(LN(0))", LogarithmError}));

// Formulas the reduction cannot finish, and groups whose rules would reach past the text.
INSTANTIATE_TEST_SUITE_P(Malformed, EvaluateErrorTest,
                         testing::Values(TErrorCase{"(R", MalformedError}, TErrorCase{"R)", MalformedError},
                                         TErrorCase{"2^-1", MalformedError}, TErrorCase{"2*-3", MalformedError},
                                         TErrorCase{"R S", MalformedError}, TErrorCase{"SINCOSR", MalformedError},
                                         TErrorCase{"1.5E3", MalformedError}, TErrorCase{"SIN()", MalformedError},
                                         TErrorCase{"()+1", MalformedError}, TErrorCase{"R--S", MalformedError},
                                         TErrorCase{"F", MalformedError}, TErrorCase{"P", MalformedError},
                                         TErrorCase{")(", MalformedError}));

// The status line and Help > Formulas show these meanings: every text the engine
// gives has one of its own, not empty, and no other text has one.
TEST(ErrorMeaning, EnglishForEveryEngineTextOnly)
{
    // Inserting a meaning a second time reports false, which is how one shared by two texts is
    // noticed.
    std::set<std::string_view> meanings;
    for (std::string_view text : ErrorTexts) {
        SCOPED_TRACE(text);
        EXPECT_NE(ErrorMeaning(text), "");
        EXPECT_TRUE(meanings.insert(ErrorMeaning(text)).second) << "a meaning shared with another text";
    }
    // The table holds each of the engine's texts once, and nothing else.
    ASSERT_EQ(std::size(kEngineTexts), ErrorTexts.size());
    for (const TEngineText& entry : kEngineTexts) {
        SCOPED_TRACE(entry.Text);
        EXPECT_EQ(std::count(ErrorTexts.begin(), ErrorTexts.end(), entry.Text), 1);
        EXPECT_NE(entry.GivenFor, "");
    }
    const std::string_view others[] = {
        "",
        "Floating point overflow",
        "Děleni nulou ",  // a near miss: one trailing blank
        "Dělení nulou",   // a near miss: the usual spelling, not the engine's
        "děleni nulou",   // a near miss: the case of one letter
    };
    for (std::string_view other : others) {
        SCOPED_TRACE(other);
        EXPECT_EQ(ErrorMeaning(other), "");
    }
}

TEST(Evaluate, EmptiesTheErrorTextOfTheLastCall)
{
    // One outcome is used for both calls on purpose of the check: EvaluateAt starts from an empty
    // text and could not show that the old one is removed.
    TOutcome outcome;
    Evaluate(Form(), "1/0", outcome.Value, outcome.ErrorText);
    ASSERT_EQ(outcome.ErrorText, DivisionError);
    Evaluate(Form(), "R", outcome.Value, outcome.ErrorText);
    EXPECT_EQ(outcome.ErrorText, "");
    EXPECT_EQ(outcome.Value, R);
}

// Faults leave the call with neither a value nor an error text.
TEST(Evaluate, FaultsTravelToTheCaller)
{
    // A zero base with a negative power is a fault, unlike "1/0", which gives an error text.
    // Exponents and factorial arguments past the 32-bit range are invalid operations, while
    // smaller ones that grow too large overflow: 170! is about 7.3e306 and fits, 171! does not.
    // The divisor 1e-9 is above the division limit, so 10^305 is really divided by it, and the
    // quotient of 1e314 overflows.
    const struct {
        const char* Formula;
        FaultKind Fault;
    } cases[] = {
        {"0^(-1)", FaultKind::DivisionByZero},  {"2^10000000000", FaultKind::InvalidOperation},
        {"EXP(100000)", FaultKind::Overflow},   {"10^400", FaultKind::Overflow},
        {"SQR(10^200)", FaultKind::Overflow},   {"10^300*10^300", FaultKind::Overflow},
        {"10^308+10^308", FaultKind::Overflow}, {"10^305/0.000000001", FaultKind::Overflow},
        {"FA(171)", FaultKind::Overflow},       {"FA(3000000000)", FaultKind::InvalidOperation},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Formula);
        // A value no case would give, so the check after the call shows that a fault leaves the
        // caller's variable untouched.
        double value = 7;
        std::string errorText;
        EXPECT_EQ(FaultOf([&] { Evaluate(Form(), c.Formula, value, errorText); }), c.Fault);
        EXPECT_EQ(value, 7);
        EXPECT_EQ(errorText, "");
    }
}

// Any bytes at all end in a value, an error text with the error value, or a fault; a call
// that ends normally leaves no fault flag behind for the caller's next test.
TEST(Evaluate, SurvivesRandomFormulas)
{
    const std::array<std::string_view, 9>& errorTexts = ErrorTexts;
    // The fixed seed repeats the same formulas in every run, so a failure can be reproduced from
    // its trace.
    std::mt19937 random(20240607);
    int values = 0, errors = 0, faults = 0;
    for (int round = 0; round < 4000; ++round) {
        const std::string formula = RandomFormula(random);
        SCOPED_TRACE(testing::PrintToString(formula));
        double value = 0;
        std::string errorText;
        const std::optional<FaultKind> fault = FaultOf([&] { Evaluate(Form(), formula, value, errorText); });
        if (fault) {
            ++faults;
        } else if (errorText.empty()) {
            ++values;
            // A flag left raised here would be found by the caller's next test and blamed on work
            // that did nothing wrong.
            EXPECT_EQ(std::fetestexcept(kFaultFlags), 0);
        } else {
            ++errors;
            EXPECT_EQ(value, kErrorResult);
            EXPECT_NE(std::find(errorTexts.begin(), errorTexts.end(), errorText), errorTexts.end());
        }
    }
    // Each kind of ending must have occurred at least once; otherwise the checks in one of the
    // branches would have passed without running.
    EXPECT_GT(values, 0);
    EXPECT_GT(errors, 0);
    EXPECT_GT(faults, 0);
}

// Letter patterns that take more than one encoding pass, over 10,000 characters: the
// encoding stays a few linear passes and the result is refused for its length.
TEST(Evaluate, LongLetterRunsEndTooLong)
{
    // The first two patterns are the ones from the encoding cases that need a repeated pass.
    // Encoding shortens the text, but what remains is still past the 256 places of the table.
    for (const char* pattern : {"SLSNA", "SLSNAXX", "AAAAA", "F-S-N"}) {
        SCOPED_TRACE(pattern);
        std::string formula;
        while (formula.size() < 10000)
            formula += pattern;
        const TOutcome outcome = EvaluateAt(formula);
        EXPECT_EQ(outcome.Value, kErrorResult);
        EXPECT_EQ(outcome.ErrorText, TooLongError);
    }
}

// ---- Functions, power and factorial ---------------------------------------------------

struct TFunctionCase {
    // Code is the byte from the working text as a number, 200 for SIN to 211 for FACT. An empty
    // ErrorText means that Expected is to be compared.
    const char* Name;
    unsigned char Code;
    double Argument;
    double Expected;  // ignored when an error is expected
    std::string_view ErrorText;
};

class ApplyFunctionTest : public testing::TestWithParam<TFunctionCase> {};

TEST_P(ApplyFunctionTest, GivesTheValueOrTheDomainError)
{
    const TFunctionCase& c = GetParam();
    ClearFaultFlags();
    const TFunctionResult result = ApplyFunction(c.Code, c.Argument);
    EXPECT_EQ(FormulaErrorText(result.Error), c.ErrorText);
    if (c.ErrorText.empty()) {
        EXPECT_EQ(result.Value, c.Expected);
    }
}

// The double nearest to half pi lies about 6.1e-17 below it. Its cosine is therefore small but not
// 0, and the tangent comes to about 1.6e16.
const double nearHalfPi = 1.5707963267948966;
// Holds for arguments strictly between -1 and 1. At either end the root is 0 and the quotient a
// division by zero, so the cases for 1 and -1 give their results as plain numbers.
long double ArcSineInside(double x)
{
    const long double xl = x;
    return atanl(xl / sqrtl(1.0L - xl * xl));
}

// The arccosine of 0.3 takes two roundings: the arcsine is stored as a double, then subtracted
// from the extended half pi and stored again. 13! is 6227020800, the first factorial that no
// longer fits 32 bits. -3e9 has to give the domain error although it is outside the 32-bit range,
// so the sign is decided before the size can cause a fault.
INSTANTIATE_TEST_SUITE_P(
    Codes, ApplyFunctionTest,
    testing::Values(
        TFunctionCase{"Sine", 200, 0.5, Stored(sinl(0.5L)), ""},
        TFunctionCase{"Cosine", 201, 0.5, Stored(cosl(0.5L)), ""},
        TFunctionCase{"Exponential", 202, 1, Stored(expl(1.0L)), ""}, TFunctionCase{"LogarithmOfOne", 203, 1, 0, ""},
        TFunctionCase{"LogarithmJustAboveThreshold", 203, 1.0000000000000002e-10,
                      Stored(logl(static_cast<long double>(1.0000000000000002e-10))), ""},
        TFunctionCase{"LogarithmAtThreshold", 203, 1e-10, 0, LogarithmError},
        TFunctionCase{"LogarithmOfZero", 203, 0, 0, LogarithmError},
        TFunctionCase{"LogarithmOfNegative", 203, -1, 0, LogarithmError},
        TFunctionCase{"ArcTangent", 204, 1, Stored(atanl(1.0L)), ""},
        TFunctionCase{"Tangent", 205, 0.5, Stored(sinl(0.5L) / cosl(0.5L)), ""},
        TFunctionCase{"TangentNearHalfPiIsLarge", 205, nearHalfPi,
                      Stored(sinl(static_cast<long double>(nearHalfPi)) / cosl(static_cast<long double>(nearHalfPi))),
                      ""},
        TFunctionCase{"Square", 206, 3, 9, ""}, TFunctionCase{"SquareRootOfZero", 207, 0, 0, ""},
        TFunctionCase{"SquareRoot", 207, 2, Stored(sqrtl(2.0L)), ""},
        TFunctionCase{"SquareRootOfNegative", 207, -0.0001, 0, SquareRootError},
        TFunctionCase{"Absolute", 208, -2.5, 2.5, ""}, TFunctionCase{"ArcSineOfOne", 209, 1, 1.5707963267948966, ""},
        TFunctionCase{"ArcSineOfMinusOne", 209, -1, -1.5707963267948966, ""},
        TFunctionCase{"ArcSine", 209, 0.5, Stored(ArcSineInside(0.5)), ""},
        TFunctionCase{"ArcSineBeyondOne", 209, 1.0000001, 0, ArcSineError},
        TFunctionCase{"ArcCosineOfOne", 210, 1, 0, ""},
        TFunctionCase{"ArcCosineOfMinusOne", 210, -1, 3.141592653589793, ""},
        TFunctionCase{"ArcCosineRoundsTheArcTangentFirst", 210, 0.3,
                      Stored(HalfPiExtended - Stored(ArcSineInside(0.3))), ""},
        TFunctionCase{"ArcCosineBeyondMinusOne", 210, -1.0000001, 0, ArcCosineError},
        TFunctionCase{"FactorialOfFive", 211, 5, 120, ""}, TFunctionCase{"FactorialOfOne", 211, 1, 1, ""},
        TFunctionCase{"FactorialOfTwelve", 211, 12, 479001600, ""},
        TFunctionCase{"FactorialOfThirteen", 211, 13, 6227020800, ""},
        TFunctionCase{"FactorialOfZero", 211, 0, 0, FactorialError},
        TFunctionCase{"FactorialOfNegative", 211, -3, 0, FactorialError},
        TFunctionCase{"FactorialOfHugeNegative", 211, -3e9, 0, FactorialError},
        TFunctionCase{"FactorialOfFraction", 211, 2.5, 0, FactorialError}),
    [](const testing::TestParamInfo<TFunctionCase>& info) { return std::string(info.param.Name); });

TEST(ApplyFunction, TangentNearHalfPiIsNoError)
{
    const TFunctionResult result = ApplyFunction(205, nearHalfPi);
    EXPECT_EQ(FormulaErrorText(result.Error), "");
    EXPECT_GT(result.Value, 1.6e16);
}

// The product is kept in long double and rounded once at the end, unlike a power, whose every
// product is rounded. Factorial itself has no domain check: 0.5 and -7 leave no factor to multiply
// and give 1, and 5.9 counts as 5. Refusing such arguments is left to ApplyFunction.
TEST(Factorial, FormsLargeProductsInExtendedPrecision)
{
    EXPECT_EQ(Factorial(20), 2432902008176640000.0);
    long double product = 1;
    for (int factor = 2; factor <= 170; ++factor)
        product *= factor;
    EXPECT_EQ(Factorial(170), Stored(product));
    EXPECT_EQ(Factorial(0.5), 1);
    EXPECT_EQ(Factorial(-7), 1);
    EXPECT_EQ(Factorial(5.9), 120);
}

// A whole exponent is worked out by repeated products or quotients, another one as exp(y ln x).
// That needs a positive base, and for a zero or negative base with a fractional exponent the
// result is 1, as for -8 to the power 1/3. The large exponents sit at the end of the 32-bit range,
// where an odd one keeps the sign of -1 and an even one drops it. 0.5 to the power 2000000000
// sinks to 0 without a fault.
TEST(Power, EdgeCases)
{
    const struct {
        double Base, Exponent, Expected;
    } cases[] = {
        {0, 0, 1},
        {-5, 0, 1},
        {2, 10, 1024},
        {2, -2, 0.25},
        {-2, 3, -8},
        {-2, 2, 4},
        {-0.5, -3, -8},
        {4, 0.5, Stored(expl(0.5L * logl(4.0L)))},
        {-8, 1.0 / 3, 1},
        {0, 0.5, 1},
        {0, 3, 0},
        {1, 2147483647, 1},
        {-1, 2147483647, -1},
        {-1, -2147483646, 1},
        {0.5, 2000000000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Base << " ^ " << c.Exponent);
        ClearFaultFlags();
        EXPECT_EQ(Power(c.Base, c.Exponent), c.Expected);
    }
    // The way through logarithm and exponential may miss 2 by a last place. The bound admits the
    // double just below 2, which is 2.2e-16 away, but not the one above, at 4.4e-16.
    EXPECT_NEAR(Power(4, 0.5), 2, 4e-16);
    // Comparing with 0 cannot tell the two zeros apart, so the sign bit is looked at: an odd power
    // keeps it, an even one clears it.
    EXPECT_TRUE(std::signbit(Power(-0.0, 3)));
    EXPECT_FALSE(std::signbit(Power(-0.0, 2)));
}

// |base| to a whole power by the rounded steps: each product or quotient stored as a double.
double SteppedPower(double base, int steps, bool divide)
{
    // For a negative power, 1 is divided by the base again and again. Taking one over the finished
    // product would round differently. Callers pass the number of steps without a sign and put a
    // negative base's sign on the result themselves.
    double result = 1;
    for (int i = 0; i < steps; ++i)
        result =
            divide ? Stored(static_cast<long double>(result) / base) : Stored(static_cast<long double>(result) * base);
    return result;
}

TEST(Power, RoundsEveryProductToDouble)
{
    // Each of the 25 products or quotients has its own rounding, so a shortcut by repeated
    // squaring could end on other bits. As 25 is odd, the negative base only changes the sign.
    EXPECT_EQ(Power(1.1, 25), SteppedPower(1.1, 25, false));
    EXPECT_EQ(Power(1.1, -25), SteppedPower(1.1, 25, true));
    EXPECT_EQ(Power(-1.1, 25), -SteppedPower(1.1, 25, false));
}

// Every product is stepped, however many; stepping ends early only once a step leaves
// the value unchanged, after which every further step would leave it so too.
TEST(Power, LongPowersStepEveryProduct)
{
    ClearFaultFlags();
    // A fixed number beside the stepped comparison catches an error that Power and SteppedPower
    // might share.
    EXPECT_EQ(Power(1.0001, 70000), 1096.2494295603324);
    EXPECT_EQ(Power(1.0001, 70000), SteppedPower(1.0001, 70000, false));
    EXPECT_EQ(Power(-1.0000001, -300001), -SteppedPower(1.0000001, 300001, true));
    // The quotients sink into the subnormals and settle there: about 2.47e-321, not 0.
    EXPECT_EQ(Power(1.001, -1000000), SteppedPower(1.001, 1000000, true));
    EXPECT_GT(Power(1.001, -1000000), 2.4e-321);
    // 0.98 settles on a subnormal whose product with 0.98 rounds back to itself.
    EXPECT_EQ(Power(0.98, 50000), SteppedPower(0.98, 50000, false));
    // The value settles after about 37,000 steps, so 50,000 of them give the same double as two
    // thousand million, which would take far too long to step here.
    EXPECT_EQ(Power(0.98, 2000000000), SteppedPower(0.98, 50000, false));
    EXPECT_EQ(FaultOf([] { Power(1.02, 40000); }), FaultKind::Overflow);
    EXPECT_EQ(FaultOf([] { Power(1.001, 2000000000); }), FaultKind::Overflow);
}

// Powers of millions of steps are stepped in stretches between polls of the stop
// request; across the stretches' ends every step stays as it was. A stop asked
// during a long power ends it as RenderStopped, not as a fault.
TEST(Power, LongPowersStepAcrossTheStopPolls)
{
    ClearFaultFlags();
    // The base is so close to 1 that three million products only reach about 1.03. The value
    // changes at every step, so it cannot settle early, and a step lost or repeated where two
    // stretches meet would show.
    EXPECT_EQ(Power(1.00000001, 3000001), SteppedPower(1.00000001, 3000001, false));
    EXPECT_EQ(Power(1.00000001, -2097153), SteppedPower(1.00000001, 2097153, true));
    // The request is made beforehand, so the first poll finds it. With 1 + 1e-11 the value neither
    // settles nor overflows within these two thousand million steps, so nothing else ends the
    // power early.
    RequestStop();
    EXPECT_THROW(Power(1 + 1e-11, 2147483647), RenderStopped);
    EXPECT_THROW(Power(1 + 1e-11, -2147483647), RenderStopped);
    // The request stays on until it is cleared, and would end long powers in later tests as well.
    ClearStopRequest();
    ClearFaultFlags();
}

// Letters that read as nothing: variables the surface never sets, letters that name nothing.
TEST(StrayLetters, NamesTheLettersThatReadAsNothing)
{
    // The three strings list characters once each, in lower case where they are letters, in the
    // order first met: "2*@+#*@" gives "@#". Others is left out by cases that expect none.
    struct Case {
        const char* Formula;
        const char* ZeroVariables;
        const char* Unknown;
        const char* Others = "";
    };
    const Case cases[] = {
        {"sin(r)*(4+2*cos(s))", "", ""},
        {"x+Y+z*t-j/c^n", "xyzn", ""},  // t, j and c are the surface's parameters
        {"q*2+q+W", "", "qw"},
        {"sqrt(r)+sqr(s)+arcsin(r)+arccos(s)+arctan(r)+tan(s)+abs(r)+exp(s)+ln(r)+f(s)+pi", "", ""},
        {"2x", "", ""},  // one literal, read in part as 2: no variable
        {"e+h", "", "eh"},
        {"x*1e400", "x", "e"},  // no exponents in formulas: the e names nothing
        {"2*@+#*@", "", "", "@#"},
        {"r,5+\xe9", "", "", ",\xe9"},  // Latin-1, as the engine reads it
        {"r + s", "", "", " "},
        {"f!5", "", ""},  // the factorial's f skips the character after it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Formula);
        const TStrayLetters letters = StrayLetters(c.Formula);
        EXPECT_EQ(letters.ZeroVariables, c.ZeroVariables);
        EXPECT_EQ(letters.Unknown, c.Unknown);
        EXPECT_EQ(letters.Others, c.Others);
        // Looking for stray letters must raise no fault flag. Converting the 1e400 of one case as
        // a whole number with an exponent would overflow.
        EXPECT_EQ(RaisedFaultFlags(), 0);
    }
}

// Long runs of products (or quotients) with random significands, into the subnormals
// and past the double range: among them the rare steps whose rounding to extended
// precision lands exactly on a midpoint between two doubles, which the double operation
// rounds otherwise.
void ExpectRandomPowersStepExactly(bool divide, std::uint64_t seed)
{
    // Rounds alternate between two kinds of base. Those in [0.5, 1) shrink under products towards
    // the subnormals and grow under quotients past the double range. Those from 1 to 1 + 1/1024
    // change by a factor of at most about 50 in 4000 steps, so they stay in the ordinary range and
    // do all their steps there.
    std::mt19937_64 random(seed);
    for (int round = 0; round < 300; ++round) {
        // The shift leaves 53 random bits, as many as a double's significand holds, so the scaling
        // is exact and 1 is never reached.
        const double below = std::ldexp(static_cast<double>(random() >> 11), -53);  // [0, 1)
        const double base = round % 2 == 0 ? 0.5 + below / 2 : 1 + below / 1024;
        const int count = 1 + static_cast<int>(random() % 4000);
        const int exponent = divide ? -count : count;
        SCOPED_TRACE(testing::Message() << std::hexfloat << base << " ^ " << exponent);
        const double stepped = SteppedPower(base, count, divide);
        // SteppedPower is plain arithmetic and runs on to infinity without an exception; for the
        // same base and count Power has to report the overflow.
        if (std::isinf(stepped)) {
            EXPECT_EQ(FaultOf([&] { Power(base, exponent); }), FaultKind::Overflow);
        } else {
            // The stepped computation may itself have raised flags, and Power must not be charged
            // with them.
            ClearFaultFlags();
            EXPECT_EQ(Power(base, exponent), stepped);
            // With a negative base the steps are the same and only the sign depends on the count:
            // odd gives minus, even plus.
            EXPECT_EQ(Power(-base, exponent), count % 2 == 1 ? -stepped : stepped);
        }
    }
}

TEST(Power, EveryStepIsTheExtendedProductStoredAsADouble) { ExpectRandomPowersStepExactly(false, 20261217); }

TEST(Power, EveryStepIsTheExtendedQuotientStoredAsADouble) { ExpectRandomPowersStepExactly(true, 20261218); }

// 2147483648 is one past the largest 32-bit integer. Its negative is refused as well, although it
// would fit, while -2147483646 is accepted in the edge cases. The base 1 shows that the exponent
// is judged before the base: any power of 1 would be 1. 0.1 to the power -400 overflows through
// its quotients, and 2 to the power 100000.5 through the exponential.
TEST(Power, Faults)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* Name;
        double Base, Exponent;
        FaultKind Fault;
    } cases[] = {
        {"ZeroToNegativeWholePower", 0, -1, FaultKind::DivisionByZero},
        {"ExponentTooLargeForTheWholeTest", 2, 1e10, FaultKind::InvalidOperation},
        {"ExponentOfTwoToThe31", 1, 2147483648.0, FaultKind::InvalidOperation},
        {"ExponentOfMinusTwoToThe31", 1, -2147483648.0, FaultKind::InvalidOperation},
        {"NaNExponent", 2, nan, FaultKind::InvalidOperation},
        {"ProductsOverflow", 10, 400, FaultKind::Overflow},
        {"QuotientsOverflow", 0.1, -400, FaultKind::Overflow},
        {"NegativeBaseOverflows", -10, 401, FaultKind::Overflow},
        {"ExponentialOverflows", 2, 100000.5, FaultKind::Overflow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(FaultOf([&] { Power(c.Base, c.Exponent); }), c.Fault);
    }
    // The same two kinds of fault seen through ApplyFunction and Factorial: a result too large is
    // an overflow, and an argument with no 32-bit whole part, NaN included, is an invalid
    // operation.
    EXPECT_EQ(FaultOf([] { ApplyFunction(202, 1e5); }), FaultKind::Overflow);
    EXPECT_EQ(FaultOf([] { ApplyFunction(211, 2147483648.0); }), FaultKind::InvalidOperation);
    EXPECT_EQ(FaultOf([nan] { ApplyFunction(211, nan); }), FaultKind::InvalidOperation);
    EXPECT_EQ(FaultOf([] { Factorial(171); }), FaultKind::Overflow);
    EXPECT_EQ(FaultOf([] { Factorial(3e9); }), FaultKind::InvalidOperation);
}

}  // namespace
