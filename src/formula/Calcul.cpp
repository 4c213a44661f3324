#include "formula/Calcul.h"

#include "formula/formula_errors.h"
#include "formula/formula_functions.h"
#include "numbers/float_fault.h"
#include "numbers/pi.h"
#include "numbers/text_to_real.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr double DivisorThreshold = 1e-12;  // divisors of at most this magnitude are refused

// Wrapped formulas up to this length are encoded on the stack; longer ones (which can
// still encode to a short working text) in a short-lived string.
constexpr std::size_t LocalEncodeCapacity = 1024;

unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

// Characters that may begin a function name or a unary minus.
bool IsNameChar(unsigned char c) { return c == '-' || (c >= 'A' && c <= 'Z'); }

// Characters that begin or continue a number; the letters are the variables and the P of PI.
bool IsNumberChar(unsigned char c)
{
    switch (c) {
    case '.': case 'C': case 'J': case 'N': case 'P': case 'R':
    case 'S': case 'T': case 'X': case 'Y': case 'Z':
        return true;
    default:
        return c >= '0' && c <= '9';
    }
}

void UpperInPlace(char* text, std::size_t length)
{
    for (std::size_t i = 0; i < length; ++i)
        if (text[i] >= 'a' && text[i] <= 'z')
            text[i] = static_cast<char>(text[i] - ('a' - 'A'));
}

struct TNameRule {
    unsigned char Code = 0;  // 0: no rule applies
    std::size_t Deleted = 0;  // characters after the name's first letter removed unseen
};

// The encoding rule for a NameChars letter, from the only positions the names are told by:
// whether it opens the text or follows "(", and the next three characters (0 past the end).
TNameRule MatchNameRule(unsigned char letter, bool opensGroup, const unsigned char (&next)[3])
{
    namespace F = FunctionCode;
    switch (letter) {
    case '-':
        if (opensGroup) return {UnaryMinusCode, 0};
        break;
    case 'S':
        if (next[1] == 'N') return {F::Sine, 2};
        if (next[1] == 'R' && next[2] == 'T') return {F::SquareRoot, 3};
        if (next[1] == 'R') return {F::Square, 2};
        break;
    case 'C':
        if (next[0] == 'O') return {F::Cosine, 2};
        break;
    case 'E':
        if (next[0] == 'X') return {F::Exponential, 2};
        break;
    case 'L': return {F::Logarithm, 1};
    case 'A':
        if (next[2] == 'C') return {F::ArcCosine, 5};
        if (next[2] == 'S') return {F::ArcSine, 5};
        if (next[2] == 'T') return {F::ArcTangent, 5};
        return {F::Absolute, 2};
    case 'T':
        if (next[0] == 'A') return {F::Tangent, 2};
        break;
    case 'F': return {F::FactorialOf, 1};
    default: break;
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

double VariableValue(const TFormulaVariables& form, unsigned char letter)
{
    switch (letter) {
    case 'X': return form.ParamX;
    case 'Y': return form.ParamY;
    case 'Z': return form.ParamZ;
    case 'T': return form.ParamT;
    case 'J': return form.ParamJ;
    case 'R': return form.ParamR;
    case 'S': return form.ParamS;
    case 'C': return form.ParamC;
    default: return form.ParamN;  // 'N'
    }
}

// Wraps, encodes and extracts formula into work; returns "" or the too-long error.
std::string_view PrepareWork(const TFormulaVariables& form, std::string_view formula, TFormulaWork& work)
{
    const std::size_t length = formula.size() + 2;
    char local[LocalEncodeCapacity];
    std::string spill;
    char* text = local;
    if (length > LocalEncodeCapacity) {
        spill.resize(length);
        text = spill.data();
    }
    text[0] = '(';
    std::copy(formula.begin(), formula.end(), text + 1);
    text[length - 1] = ')';
    const std::size_t encodedLength = EncodeInPlace(text, length);
    return ExtractNumbers({text, encodedLength}, form, work);
}

// Replaces count characters from position first on (fewer where the text ends sooner) by
// one marker, and moves the table down by count - 1 with the text: each entry from
// first + 1 to the old length takes the one count - 1 above it (1e-20 above the table),
// so entry p again belongs to character p. Entries above the old length keep their values.
void Collapse(TFormulaWork& work, int first, int count)
{
    const int shift = count - 1;
    const int oldLength = work.Length;
    for (int p = first + 1; p <= oldLength; ++p)
        work.Entry(p) = p + shift <= TFormulaWork::Capacity ? work.Entry(p + shift) : BlankNumber;
    const int last = std::min(first + count - 1, oldLength);
    work.Text[first - 1] = NumberMarker;
    std::memmove(work.Text + first, work.Text + last, static_cast<std::size_t>(oldLength - last));
    work.Length = oldLength - (last - first);
}

// The reduction of one group. Within a scan, open < b < close <= Length, so the operands
// b - 1 and b + 1 always lie in the text; only the leading minus and the closing step look
// at positions that a malformed group may have pushed past its end.
class GroupReducer {
public:
    GroupReducer(TFormulaWork& work, int open, int close) : work_(work), open_(open), close_(close) {}

    std::string_view Reduce()
    {
        if (open_ + 1 < close_) {
            // Only the division can refuse its operands; powers and sums fault or succeed.
            ScanBinary([](unsigned char c) { return c == '^'; });
            if (const std::string_view error = ScanFunctions(); !error.empty())
                return error;
            if (const std::string_view error = ScanBinary([](unsigned char c) { return c == '*' || c == '/'; });
                !error.empty())
                return error;
            if (const std::string_view error = LeadingMinus(); !error.empty())
                return error;
            ScanBinary([](unsigned char c) { return c == '+' || c == '-'; });
        }
        return CloseGroup();
    }

private:
    bool InText(int position) const { return position >= 1 && position <= work_.Length; }

    // One binary operator replaced with its operands by one marker at b - 1. The scan stays
    // at b, so a result is the left operand of the next operator of the same phase.
    template <class IsOperator>
    std::string_view ScanBinary(IsOperator isOperator)
    {
        for (int b = open_ + 1; b < close_;) {
            const unsigned char op = work_.At(b);
            if (!isOperator(op)) {
                ++b;
                continue;
            }
            double result = 0;
            if (const std::string_view error = ApplyOperator(op, work_.Entry(b - 1), work_.Entry(b + 1), result);
                !error.empty())
                return error;
            work_.Entry(b - 1) = result;
            Collapse(work_, b - 1, 3);
            close_ -= 2;
        }
        return {};
    }

    static std::string_view ApplyOperator(unsigned char op, double left, double right, double& result)
    {
        switch (op) {
        case '^': result = Power(left, right); return {};
        case '*': result = static_cast<long double>(left) * right; break;
        case '/':
            if (std::fabs(right) <= DivisorThreshold)
                return kDivisionByZeroError;
            result = static_cast<long double>(left) / right;
            break;
        case '+': result = static_cast<long double>(left) + right; break;
        default: result = static_cast<long double>(left) - right; break;  // '-'
        }
        CheckFault(result);
        return {};
    }

    std::string_view ScanFunctions()
    {
        for (int b = open_ + 1; b < close_; ++b) {
            const unsigned char code = work_.At(b);
            if (code < FunctionCode::First || code > FunctionCode::Last)
                continue;
            const TFunctionResult result = ApplyFunction(code, work_.Entry(b + 1));
            if (!result.ErrorText.empty())
                return result.ErrorText;
            work_.Entry(b) = result.Value;
            Collapse(work_, b, 2);
            close_ -= 1;
            // b now holds the new marker, which no rule of this phase applies to.
        }
        return {};
    }

    std::string_view LeadingMinus()
    {
        if (!InText(open_ + 1) || work_.At(open_ + 1) != UnaryMinusCode)
            return {};
        if (!InText(open_ + 2))
            return kMalformedError;
        work_.Entry(open_ + 1) = -work_.Entry(open_ + 2);
        Collapse(work_, open_ + 1, 2);
        close_ -= 1;
        return {};
    }

    // '(h)' becomes 'h' holding the group's value; the third character is deleted unseen.
    std::string_view CloseGroup()
    {
        if (!InText(open_ + 1))
            return kMalformedError;
        work_.Entry(open_) = work_.Entry(open_ + 1);
        Collapse(work_, open_, 3);
        return {};
    }

    TFormulaWork& work_;
    const int open_;
    int close_;  // moves down as the group shrinks
};

// Reduces the leftmost innermost group until one character is left.
std::string_view ReduceWork(TFormulaWork& work)
{
    while (work.Length > 1) {
        const void* found = std::memchr(work.Text, ')', static_cast<std::size_t>(work.Length));
        if (found == nullptr)
            return kMalformedError;
        const int close = static_cast<int>(static_cast<const char*>(found) - work.Text) + 1;
        int open = close - 1;
        while (open >= 1 && work.At(open) != '(')
            --open;
        if (open < 1)
            return kMalformedError;
        if (const std::string_view error = EvalGroup(work, open, close); !error.empty())
            return error;
    }
    return {};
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

std::string_view ExtractNumbers(std::string_view encodedText, const TFormulaVariables& form, TFormulaWork& work)
{
    std::fill(std::begin(work.NumberTable), std::end(work.NumberTable), BlankNumber);
    work.Length = 0;
    const std::size_t length = encodedText.size();
    std::size_t read = 0;
    // The last character, the closing ")", is never examined.
    while (read + 1 < length) {
        if (work.Length == TFormulaWork::Capacity)
            return kTooLongError;  // a character at position 257: no entry for it
        const unsigned char c = Byte(encodedText[read]);
        if (!IsNumberChar(c)) {
            work.Text[work.Length++] = encodedText[read++];
            continue;
        }
        double& entry = work.NumberTable[work.Length];
        if (c == 'P') {
            entry = kPiDouble;
            read += 2;  // the I of PI goes unseen
        } else if (c == '.' || (c >= '0' && c <= '9')) {
            // A literal runs over every following number character, letters included.
            std::size_t end = read + 1;
            while (end < length && IsNumberChar(Byte(encodedText[end])))
                ++end;
            entry = static_cast<double>(TextToReal(encodedText.substr(read, end - read)));
            CheckFault(entry);
            read = end;
        } else {
            entry = VariableValue(form, c);
            ++read;
        }
        work.Text[work.Length++] = NumberMarker;
    }
    if (read < length) {
        if (work.Length == TFormulaWork::Capacity)
            return kTooLongError;
        work.Text[work.Length++] = encodedText[read];
    }
    return {};
}

std::string_view EvalGroup(TFormulaWork& work, int open, int close)
{
    if (open < 1 || open >= close || close > work.Length)
        return kMalformedError;
    return GroupReducer(work, open, close).Reduce();
}

void Evaluate(const TFormulaVariables& form, std::string_view formula, double& value, std::string& errorText)
{
    TFormulaWork work;
    const std::string_view prepareError = PrepareWork(form, formula, work);
    errorText.clear();
    const std::string_view error = prepareError.empty() ? ReduceWork(work) : prepareError;
    if (!error.empty()) {
        value = ErrorResult;
        errorText = error;
        return;
    }
    value = work.Entry(1);
}
