#include "formula/formula_letters.h"

#include "formula/calcul_stages.h"
#include "formula/formula_functions.h"
#include "formula/formula_rewriting.h"
#include "numbers/float_fault.h"

#include <memory>

namespace {

char LowerCase(unsigned char letter) { return static_cast<char>(letter - 'A' + 'a'); }

// Whether c may stand in the working text once numbers and names are encoded:
// a number's marker, the unary minus and function codes, an operator or a parenthesis.
bool IsLanguageCharacter(unsigned char c)
{
    return c == 'h' || c == kUnaryMinusCode || (c >= FunctionCode::kFirst && c <= FunctionCode::kLast) || c == '+' ||
           c == '-' || c == '*' || c == '/' || c == '^' || c == '(' || c == ')';
}

void Note(std::string& letters, unsigned char letter)
{
    if (letters.find(LowerCase(letter)) == std::string::npos)
        letters += LowerCase(letter);
}

// The extraction's arithmetic, noting the variables it meets instead of reading them.
class TLetterNotes {
public:
    using Value = double;

    static double Blank() { return kBlankNumber; }
    static double Constant(double value) { return value; }
    double Variable(unsigned char letter)
    {
        if (std::string_view("TJC").find(static_cast<char>(letter)) != std::string_view::npos)
            Note(Letters.Parameters, letter);
        else if (letter != 'R' && letter != 'S')
            Note(Letters.ZeroVariables, letter);
        return 0;
    }

    TStrayLetters Letters;
};

}  // namespace

TStrayLetters StrayLetters(std::string_view formula)
{
    const FaultFlagsKeeper callersFlags;
    ClearFaultFlags();
    TLetterNotes notes;
    const auto work = std::make_unique<TFormulaWork>();
    try {
        formula_rewriting::Extract(EncodeFormula("(" + std::string(formula) + ")"), notes, *work);
    } catch (const FloatFault&) {
        return notes.Letters;  // a literal past the double range: the render reports it as the fault it is
    }
    // What the extraction left of the letters names nothing: the names are codes now,
    // the variables and pi markers (lower case 'h').
    for (const unsigned char c : work->WorkText()) {
        if (c >= 'A' && c <= 'Z')
            Note(notes.Letters.Unknown, c);
        else if (!IsLanguageCharacter(c) && notes.Letters.Others.find(static_cast<char>(c)) == std::string::npos)
            notes.Letters.Others += static_cast<char>(c);
    }
    return notes.Letters;
}
