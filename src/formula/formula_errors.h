#pragma once
// The formula engine's errors. The engine and everything that carries its outcome
// (a prepared formula, the render's report) pass a TFormulaError; its words, the
// program's own text (UTF-8) and an English meaning, stand in one table below and are
// looked up only where they are shown.

#include <string_view>

// What ended an evaluation with the value 1e20; None when it gave a value.
enum class TFormulaError : unsigned char {
    None,
    DivisionByZero,  // a divisor of magnitude at most 1e-12
    Logarithm,       // the logarithm of an argument at most 1e-10
    Tangent,         // the tangent where the cosine is exactly 0
    SquareRoot,      // the square root of a negative argument
    ArcSine,         // the arc sine of an argument beyond -1..1
    ArcCosine,       // the arc cosine of an argument beyond -1..1
    Factorial,       // the factorial of an argument that is not a whole number of at least 1
    Malformed,       // a reduction that finds no parenthesis, or an operand missing at a group's end
    TooLong,         // a working text longer than the 256 entries of the number table
};

// The program's text of error ("" for None).
std::string_view FormulaErrorText(TFormulaError error);

// The English meaning of error, for a reader who does not read the program's language
// ("" for None).
std::string_view FormulaErrorMeaning(TFormulaError error);

// The error whose text is exactly text; None for any other text (the empty one included).
TFormulaError FormulaErrorOfText(std::string_view text);

// The English meaning of the engine's text errorText; "" for any other text.
std::string_view ErrorMeaning(std::string_view errorText);

// Whether error comes from a formula that cannot be read at all, rather than from a
// value met at one point: such a formula fails alike wherever it is evaluated.
bool IsUnreadableFormula(TFormulaError error);

// One error of the engine with its words: the program's text, what it means for a reader
// who does not read the program's language, and what in a formula gives it.
struct TEngineText {
    TFormulaError Error;
    std::string_view Text;
    std::string_view Meaning;
    std::string_view GivenFor;
};

// Every error but None once, in the order of TFormulaError: the functions' seven first,
// then the two for formulas the engine cannot read. The status line, orvane-render and
// Help > Formulas take their words from here.
inline constexpr TEngineText kEngineTexts[] = {
    {TFormulaError::DivisionByZero, "Děleni nulou", "division by zero", "a divisor whose magnitude is at most 1e-12"},
    {TFormulaError::Logarithm, "Záporný argument logaritmu", "negative argument of the logarithm",
     "ln of an argument at most 1e-10"},
    {TFormulaError::Tangent, "Nedefinovaný tangens", "tangent undefined", "tan where the cosine is exactly 0"},
    {TFormulaError::SquareRoot, "Záporný argument odmocniny", "square root of a negative number",
     "sqrt of a negative argument"},
    {TFormulaError::ArcSine, "Nepřípustný argument arcsin", "arcsine argument outside -1..1",
     "arcsin of an argument beyond -1..1"},
    {TFormulaError::ArcCosine, "Nepřípustný argument arccos", "arccosine argument outside -1..1",
     "arccos of an argument beyond -1..1"},
    {TFormulaError::Factorial, "Nepřípustný argument faktoriálu", "factorial argument not a whole number of at least 1",
     "f of an argument that is not a whole number of at least 1"},
    {TFormulaError::Malformed, "Chybný zápis vzorce", "malformed formula",
     "a formula that cannot be read: an operand or a parenthesis missing"},
    {TFormulaError::TooLong, "Příliš dlouhý vzorec", "formula too long",
     "a formula longer than the engine's working space (about 250 characters)"},
};
