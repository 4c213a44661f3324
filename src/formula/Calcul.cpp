#include "formula/Calcul.h"

#include "formula/calcul_stages.h"
#include "formula/formula_functions.h"
#include "formula/formula_rewriting.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using formula_rewriting::Byte;

// Wrapped formulas up to this length are encoded on the stack; longer ones (which can
// still encode to a short working text) in a short-lived string.
constexpr std::size_t kLocalEncodeCapacity = 1024;

// Characters that may begin a function name or a unary minus.
bool IsNameChar(unsigned char c) { return c == '-' || (c >= 'A' && c <= 'Z'); }

void UpperInPlace(char* text, std::size_t length)
{
    for (std::size_t i = 0; i < length; ++i)
        if (text[i] >= 'a' && text[i] <= 'z')
            text[i] = static_cast<char>(text[i] - ('a' - 'A'));
}

struct TNameRule {
    unsigned char Code = 0;   // 0: no rule applies
    std::size_t Deleted = 0;  // characters after the name's first letter removed unseen
};

// The encoding rule for a NameChars letter, from the only positions the names are told by:
// whether it opens the text or follows "(", and the next three characters (0 past the end).
TNameRule MatchNameRule(unsigned char letter, bool opensGroup, const unsigned char (&next)[3])
{
    namespace F = FunctionCode;
    switch (letter) {
    case '-':
        if (opensGroup)
            return {kUnaryMinusCode, 0};
        break;
    case 'S':
        if (next[1] == 'N')
            return {F::kSine, 2};
        if (next[1] == 'R' && next[2] == 'T')
            return {F::kSquareRoot, 3};
        if (next[1] == 'R')
            return {F::kSquare, 2};
        break;
    case 'C':
        if (next[0] == 'O')
            return {F::kCosine, 2};
        break;
    case 'E':
        if (next[0] == 'X')
            return {F::kExponential, 2};
        break;
    case 'L':
        return {F::kLogarithm, 1};
    case 'A':
        if (next[2] == 'C')
            return {F::kArcCosine, 5};
        if (next[2] == 'S')
            return {F::kArcSine, 5};
        if (next[2] == 'T')
            return {F::kArcTangent, 5};
        return {F::kAbsolute, 2};
    case 'T':
        if (next[0] == 'A')
            return {F::kTangent, 2};
        break;
    case 'F':
        return {F::kFactorialOf, 1};
    default:
        break;
    }
    return {};
}

// One encoding pass, compacting in place: the current text is always text[0, write)
// followed by text[read, length), so the letters after a position are still the ones the
// pass has not reached. Returns the new length; repeat tells whether the last NameChars
// character met was replaced.
std::size_t EncodePass(char* text, std::size_t length, bool& repeat)
{
    std::size_t write = 0;
    std::size_t read = 0;
    repeat = false;
    while (read < length) {
        const unsigned char letter = Byte(text[read]);
        if (IsNameChar(letter)) {
            repeat = false;
            unsigned char next[3];
            for (std::size_t k = 0; k < 3; ++k)
                next[k] = read + 1 + k < length ? Byte(text[read + 1 + k]) : 0;
            const bool opensGroup = write == 0 || text[write - 1] == '(';
            const TNameRule rule = MatchNameRule(letter, opensGroup, next);
            if (rule.Code != 0) {
                text[write++] = static_cast<char>(rule.Code);
                read = std::min(length, read + 1 + rule.Deleted);
                repeat = true;
                continue;
            }
        }
        text[write++] = text[read++];
    }
    return write;
}

// Each pass that goes on has turned a letter into a code, so the passes end; a later pass
// can only change a letter whose next characters the pass before rewrote, which in
// practice settles any text within three linear passes.
std::size_t EncodeInPlace(char* text, std::size_t length)
{
    UpperInPlace(text, length);
    bool repeat = true;
    while (repeat)
        length = EncodePass(text, length, repeat);
    return length;
}

// Wraps, encodes and extracts formula into work; returns None or TooLong.
TFormulaError PrepareWork(const TFormulaVariables& variables, std::string_view formula, TFormulaWork& work)
{
    const std::size_t length = formula.size() + 2;
    char local[kLocalEncodeCapacity];
    std::string spill;
    char* text = local;
    if (length > kLocalEncodeCapacity) {
        spill.resize(length);
        text = spill.data();
    }
    text[0] = '(';
    std::copy(formula.begin(), formula.end(), text + 1);
    text[length - 1] = ')';
    const std::size_t encodedLength = EncodeInPlace(text, length);
    return ExtractNumbers({text, encodedLength}, variables, work);
}

// The literal engine's arithmetic: every operation computed at once on doubles.
class TImmediateArithmetic {
public:
    using Value = double;

    explicit TImmediateArithmetic(const TFormulaVariables& variables) : variables_(variables) {}

    static double Blank() { return kBlankNumber; }
    static double Constant(double value) { return value; }
    double Variable(unsigned char letter) const { return VariableValue(variables_, letter); }
    static TFormulaError Binary(unsigned char op, double left, double right, double& result)
    {
        return ApplyOperator(op, left, right, result);
    }
    static TFormulaError Function(unsigned char code, double x, double& result)
    {
        const TFunctionResult applied = ApplyFunction(code, x);
        result = applied.Value;
        return applied.Error;
    }
    static double Negated(double x) { return -x; }

private:
    const TFormulaVariables& variables_;
};

// Reduces work, prepared with prepareError, to value; returns the error met (value then
// 1e20) or None. Throws FloatFault as Evaluate does.
TFormulaError ReduceWork(const TFormulaVariables& variables, TFormulaWork& work, TFormulaError prepareError,
                         double& value)
{
    TImmediateArithmetic arithmetic(variables);
    const TFormulaError error =
        prepareError == TFormulaError::None ? formula_rewriting::Reduce(work, arithmetic) : prepareError;
    value = error == TFormulaError::None ? work.Entry(1) : kErrorResult;
    return error;
}

}  // namespace

std::string UpperStr(std::string_view text)
{
    std::string upper(text);
    UpperInPlace(upper.data(), upper.size());
    return upper;
}

std::string EncodeFormula(std::string_view wrappedFormula)
{
    std::string text(wrappedFormula);
    text.resize(EncodeInPlace(text.data(), text.size()));
    return text;
}

TFormulaError ExtractNumbers(std::string_view encodedText, const TFormulaVariables& variables, TFormulaWork& work)
{
    TImmediateArithmetic arithmetic(variables);
    return formula_rewriting::Extract(encodedText, arithmetic, work);
}

TFormulaError EvalGroup(TFormulaWork& work, int open, int close)
{
    const TFormulaVariables unread;  // a group's reduction reads no variable
    TImmediateArithmetic arithmetic(unread);
    return formula_rewriting::ReduceGroup(work, arithmetic, open, close);
}

void Evaluate(const TFormulaVariables& variables, std::string_view formula, double& value, TFormulaError& error)
{
    TFormulaWork work;
    const TFormulaError prepareError = PrepareWork(variables, formula, work);
    error = TFormulaError::None;  // a literal's fault has left it alone; a later one leaves it None
    error = ReduceWork(variables, work, prepareError, value);
}

void Evaluate(const TFormulaVariables& variables, std::string_view formula, double& value, std::string& errorText)
{
    TFormulaWork work;
    const TFormulaError prepareError = PrepareWork(variables, formula, work);
    errorText.clear();  // as above: emptied once the literals are read
    errorText = FormulaErrorText(ReduceWork(variables, work, prepareError, value));
}
