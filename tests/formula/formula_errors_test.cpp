#include "formula/Calcul.h"
#include "formula/formula_errors.h"
#include "formula/prepared_formula.h"
#include "numbers/float_fault.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <string_view>

// An error as a failed check names it: by its text.
static void PrintTo(TFormulaError error, std::ostream* os)
{
    *os << (error == TFormulaError::None ? std::string_view("None") : FormulaErrorText(error));
}

namespace {

constexpr TFormulaError kEveryError[] = {
    TFormulaError::None,       TFormulaError::DivisionByZero, TFormulaError::Logarithm, TFormulaError::Tangent,
    TFormulaError::SquareRoot, TFormulaError::ArcSine,        TFormulaError::ArcCosine, TFormulaError::Factorial,
    TFormulaError::Malformed,  TFormulaError::TooLong,
};

std::string Named(TFormulaError error) { return std::to_string(static_cast<int>(error)); }

// "R+R+...+R", longer than the engine's working space.
std::string LongSum()
{
    std::string formula = "R";
    for (int i = 0; i < 150; ++i)
        formula += "+R";
    return formula;
}

// Every error but None has a text and a meaning of its own, and its text leads back to
// it; None has neither, so a caller that shows "" shows nothing.
TEST(FormulaErrorWords, EveryErrorHasItsOwnTextAndMeaning)
{
    std::set<std::string_view> texts;
    std::set<std::string_view> meanings;
    for (TFormulaError error : kEveryError) {
        SCOPED_TRACE(Named(error));
        const std::string_view text = FormulaErrorText(error);
        const std::string_view meaning = FormulaErrorMeaning(error);
        if (error == TFormulaError::None) {
            EXPECT_EQ(text, "");
            EXPECT_EQ(meaning, "");
            continue;
        }
        EXPECT_NE(text, "");
        EXPECT_NE(meaning, "");
        EXPECT_TRUE(texts.insert(text).second) << "a text shared with another error";
        EXPECT_TRUE(meanings.insert(meaning).second) << "a meaning shared with another error";
        EXPECT_EQ(FormulaErrorOfText(text), error);
        EXPECT_EQ(ErrorMeaning(text), meaning);
    }
    // The table's rows say the same as the lookups, each error in its own row.
    for (const TEngineText& entry : kEngineTexts) {
        SCOPED_TRACE(entry.Text);
        EXPECT_EQ(FormulaErrorText(entry.Error), entry.Text);
        EXPECT_EQ(FormulaErrorMeaning(entry.Error), entry.Meaning);
    }
}

// The program's words, byte for byte, with their English: what the status line, Help
// and orvane-render show for each error.
TEST(FormulaErrorWords, TheProgramsOwnWords)
{
    const struct {
        TFormulaError Error;
        std::string_view Text;
        std::string_view Meaning;
    } cases[] = {
        {TFormulaError::DivisionByZero,
         "D\xC4\x9B"
         "leni nulou",
         "division by zero"},
        {TFormulaError::Logarithm, "Z\xC3\xA1porn\xC3\xBD argument logaritmu", "negative argument of the logarithm"},
        {TFormulaError::Tangent, "Nedefinovan\xC3\xBD tangens", "tangent undefined"},
        {TFormulaError::SquareRoot, "Z\xC3\xA1porn\xC3\xBD argument odmocniny", "square root of a negative number"},
        {TFormulaError::ArcSine, "Nep\xC5\x99\xC3\xADpustn\xC3\xBD argument arcsin", "arcsine argument outside -1..1"},
        {TFormulaError::ArcCosine, "Nep\xC5\x99\xC3\xADpustn\xC3\xBD argument arccos",
         "arccosine argument outside -1..1"},
        {TFormulaError::Factorial, "Nep\xC5\x99\xC3\xADpustn\xC3\xBD argument faktori\xC3\xA1lu",
         "factorial argument not a whole number of at least 1"},
        {TFormulaError::Malformed, "Chybn\xC3\xBD z\xC3\xA1pis vzorce", "malformed formula"},
        {TFormulaError::TooLong, "P\xC5\x99\xC3\xADli\xC5\xA1 dlouh\xC3\xBD vzorec", "formula too long"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Meaning);
        EXPECT_EQ(FormulaErrorText(c.Error), c.Text);
        EXPECT_EQ(FormulaErrorMeaning(c.Error), c.Meaning);
        EXPECT_EQ(FormulaErrorText(FormulaErrorOfText(c.Text)), c.Text);
    }
}

// No other text is taken for an error's, not even a near miss, and a value outside the
// enumeration has no words.
TEST(FormulaErrorWords, OtherTextsAreNoError)
{
    for (std::string_view other : {"", "Floating point overflow",
                                   "D\xC4\x9B"
                                   "leni nulou ",
                                   "D\xC4\x9B"
                                   "len\xC3\xAD nulou",
                                   "d\xC4\x9B"
                                   "leni nulou",
                                   "division by zero"}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(FormulaErrorOfText(other), TFormulaError::None);
    }
    const auto beyond = static_cast<TFormulaError>(200);
    EXPECT_EQ(FormulaErrorText(beyond), "");
    EXPECT_EQ(FormulaErrorMeaning(beyond), "");
}

TEST(FormulaErrorWords, OnlyTheUnreadableFormulasFailEverywhereAlike)
{
    for (TFormulaError error : kEveryError) {
        SCOPED_TRACE(Named(error));
        EXPECT_EQ(IsUnreadableFormula(error), error == TFormulaError::Malformed || error == TFormulaError::TooLong);
    }
}

// The engine's error and the text its text-giving form hands back name the same error,
// through the literal engine and a prepared formula alike.
TEST(FormulaErrorOfEvaluate, TheErrorAndTheTextAgree)
{
    const struct {
        std::string Formula;
        TFormulaError Error;
    } cases[] = {
        {"R*S", TFormulaError::None},
        {"1/(S-2)", TFormulaError::DivisionByZero},
        {"LN(R-0.5)", TFormulaError::Logarithm},
        {"SQRT(-R)", TFormulaError::SquareRoot},
        {"ARCSIN(S)", TFormulaError::ArcSine},
        {"ARCCOS(-S)", TFormulaError::ArcCosine},
        {"FA(R)", TFormulaError::Factorial},
        {"2*-3", TFormulaError::Malformed},
        {"(R", TFormulaError::Malformed},
        {LongSum(), TFormulaError::TooLong},
    };
    TFormulaVariables variables;
    variables.ParamR = 0.5;
    variables.ParamS = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Formula);
        TPreparedFormula prepared(c.Formula);
        double literalValue = 0, preparedValue = 0, textValue = 0;
        TFormulaError literal = TFormulaError::Tangent;  // each call must overwrite it
        TFormulaError fast = TFormulaError::Tangent;
        std::string text = "left from an earlier call";
        std::string preparedText = text;
        ClearFaultFlags();
        Evaluate(variables, c.Formula, literalValue, literal);
        Evaluate(variables, c.Formula, textValue, text);
        prepared.Evaluate(variables, preparedValue, fast);
        EXPECT_EQ(literal, c.Error);
        EXPECT_EQ(fast, c.Error);
        EXPECT_EQ(text, FormulaErrorText(c.Error));
        prepared.Evaluate(variables, preparedValue, preparedText);
        EXPECT_EQ(preparedText, FormulaErrorText(c.Error));
        EXPECT_EQ(literalValue, textValue);
        EXPECT_EQ(literalValue, preparedValue);
        EXPECT_EQ(literalValue == kErrorResult, c.Error != TFormulaError::None);
    }
}

// A fault leaves the error as the text form leaves its text: alone when a literal
// faults (the formula is never reduced), None when a later operation does.
TEST(FormulaErrorOfEvaluate, AFaultLeavesTheErrorAsTheTextIsLeft)
{
    const std::string hugeLiteral = "1" + std::string(400, '0');  // past the double range
    const struct {
        std::string Formula;
        bool LeftAlone;
    } cases[] = {
        {hugeLiteral, true},
        {"LN(0)+" + hugeLiteral, true},  // the literal is read before any reduction
        {"10^400", false},
        {"EXP(100000)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Formula);
        const TFormulaError expected = c.LeftAlone ? TFormulaError::Logarithm : TFormulaError::None;
        const std::string expectedText = c.LeftAlone ? "left from an earlier call" : "";
        const TFormulaVariables variables;
        TPreparedFormula prepared(c.Formula);
        double value = 7;
        TFormulaError literal = TFormulaError::Logarithm;
        TFormulaError fast = TFormulaError::Logarithm;
        std::string text = "left from an earlier call";
        std::string preparedText = text;
        ClearFaultFlags();
        EXPECT_THROW(Evaluate(variables, c.Formula, value, literal), FloatFault);
        ClearFaultFlags();
        EXPECT_THROW(Evaluate(variables, c.Formula, value, text), FloatFault);
        ClearFaultFlags();
        EXPECT_THROW(prepared.Evaluate(variables, value, fast), FloatFault);
        ClearFaultFlags();
        EXPECT_THROW(prepared.Evaluate(variables, value, preparedText), FloatFault);
        EXPECT_EQ(literal, expected);
        EXPECT_EQ(fast, expected);
        EXPECT_EQ(text, expectedText);
        EXPECT_EQ(preparedText, expectedText);
        EXPECT_EQ(value, 7);
    }
}

}  // namespace
