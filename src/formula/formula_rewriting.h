#pragma once
// The extraction and the group reduction, written once over the kind of value a table
// entry holds. The literal engine runs them on doubles and computes at once; a prepared
// formula runs them once on symbols and records the operations in the order met. The
// structure of the rewriting depends only on the text, so both meet the same operations,
// on the same entries, in the same order.
//
// An Arithmetic provides:
//   using Value;                                  what a table entry holds
//   Value Blank();                                the entry no marker filled (1e-20)
//   Value Constant(double value);                 PI or a literal
//   Value Variable(unsigned char letter);         one of kVariableLetters
//   TFormulaError Binary(unsigned char op, Value left, Value right, Value& result);
//   TFormulaError Function(unsigned char code, Value x, Value& result);
//   Value Negated(Value x);
// Binary and Function return None or the error that ends the evaluation.

#include "formula/calcul_stages.h"
#include "formula/formula_errors.h"
#include "formula/formula_functions.h"
#include "numbers/float_fault.h"
#include "numbers/pi.h"
#include "numbers/text_to_real.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace formula_rewriting {

inline unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

// Characters that begin or continue a number; the letters are the variables and the P of PI.
inline bool IsNumberChar(unsigned char c)
{
    switch (c) {
    case '.':
    case 'C':
    case 'J':
    case 'N':
    case 'P':
    case 'R':
    case 'S':
    case 'T':
    case 'X':
    case 'Y':
    case 'Z':
        return true;
    default:
        return c >= '0' && c <= '9';
    }
}

// ExtractNumbers for any Arithmetic. A literal is converted here whatever the Arithmetic,
// so a literal past the double range throws FloatFault(Overflow) in the order met.
template <class Arithmetic>
TFormulaError Extract(std::string_view encodedText, Arithmetic& arithmetic, TWorkText<typename Arithmetic::Value>& work)
{
    using Work = TWorkText<typename Arithmetic::Value>;
    std::fill(std::begin(work.NumberTable), std::end(work.NumberTable), arithmetic.Blank());
    work.Length = 0;
    const std::size_t length = encodedText.size();
    std::size_t read = 0;
    // The last character, the closing ")", is never examined.
    while (read + 1 < length) {
        if (work.Length == Work::kCapacity)
            return TFormulaError::TooLong;  // a character at position 257: no entry for it
        const unsigned char c = Byte(encodedText[read]);
        if (!IsNumberChar(c)) {
            work.Text[work.Length++] = encodedText[read++];
            continue;
        }
        auto& entry = work.NumberTable[work.Length];
        if (c == 'P') {
            entry = arithmetic.Constant(kPiDouble);
            read += 2;  // the I of PI goes unseen
        } else if (c == '.' || (c >= '0' && c <= '9')) {
            // A literal runs over every following number character, letters included.
            std::size_t end = read + 1;
            while (end < length && IsNumberChar(Byte(encodedText[end])))
                ++end;
            double literal = static_cast<double>(TextToReal(encodedText.substr(read, end - read)));
            CheckFault(literal);
            entry = arithmetic.Constant(literal);
            read = end;
        } else {
            entry = arithmetic.Variable(c);
            ++read;
        }
        work.Text[work.Length++] = kNumberMarker;
    }
    if (read < length) {
        if (work.Length == Work::kCapacity)
            return TFormulaError::TooLong;
        work.Text[work.Length++] = encodedText[read];
    }
    return TFormulaError::None;
}

// Replaces count characters from position first on (fewer where the text ends sooner) by
// one marker, and moves the table down by count - 1 with the text: each entry from
// first + 1 to the old length takes the one count - 1 above it (1e-20 above the table),
// so entry p again belongs to character p. Entries above the old length keep their values.
template <class Value>
void Collapse(TWorkText<Value>& work, int first, int count, Value blank)
{
    const int shift = count - 1;
    const int oldLength = work.Length;
    for (int p = first + 1; p <= oldLength; ++p)
        work.Entry(p) = p + shift <= TWorkText<Value>::kCapacity ? work.Entry(p + shift) : blank;
    const int last = std::min(first + count - 1, oldLength);
    work.Text[first - 1] = kNumberMarker;
    std::memmove(work.Text + first, work.Text + last, static_cast<std::size_t>(oldLength - last));
    work.Length = oldLength - (last - first);
}

// The reduction of one group. Within a scan, open < b < close <= Length, so the operands
// b - 1 and b + 1 always lie in the text; only the leading minus and the closing step can
// read entries that a malformed group pushed past its end, and they read them as they
// read any other entry.
template <class Arithmetic>
class GroupReducer {
public:
    using Value = typename Arithmetic::Value;
    using Work = TWorkText<Value>;

    GroupReducer(Work& work, Arithmetic& arithmetic, int open, int close)
        : work_(work), arithmetic_(arithmetic), open_(open), close_(close)
    {
    }

    TFormulaError Reduce()
    {
        if (open_ + 1 < close_) {
            // Only the division can refuse its operands; powers and sums fault or succeed.
            ScanBinary([](unsigned char c) { return c == '^'; });
            if (const TFormulaError error = ScanFunctions(); error != TFormulaError::None)
                return error;
            if (const TFormulaError error = ScanBinary([](unsigned char c) { return c == '*' || c == '/'; });
                error != TFormulaError::None)
                return error;
            LeadingMinus();
            ScanBinary([](unsigned char c) { return c == '+' || c == '-'; });
        }
        CloseGroup();
        return TFormulaError::None;
    }

private:
    bool InText(int position) const { return position >= 1 && position <= work_.Length; }
    Value EntryOrBlank(int position) const
    {
        return position <= Work::kCapacity ? work_.Entry(position) : arithmetic_.Blank();
    }

    // One binary operator replaced with its operands by one marker at b - 1. The scan stays
    // at b, so a result is the left operand of the next operator of the same phase.
    template <class IsOperator>
    TFormulaError ScanBinary(IsOperator isOperator)
    {
        for (int b = open_ + 1; b < close_;) {
            const unsigned char op = work_.At(b);
            if (!isOperator(op)) {
                ++b;
                continue;
            }
            Value result{};
            if (const TFormulaError error = arithmetic_.Binary(op, work_.Entry(b - 1), work_.Entry(b + 1), result);
                error != TFormulaError::None)
                return error;
            work_.Entry(b - 1) = result;
            Collapse(work_, b - 1, 3, arithmetic_.Blank());
            close_ -= 2;
        }
        return TFormulaError::None;
    }

    TFormulaError ScanFunctions()
    {
        for (int b = open_ + 1; b < close_; ++b) {
            const unsigned char code = work_.At(b);
            if (code < FunctionCode::kFirst || code > FunctionCode::kLast)
                continue;
            Value result{};
            if (const TFormulaError error = arithmetic_.Function(code, work_.Entry(b + 1), result);
                error != TFormulaError::None)
                return error;
            work_.Entry(b) = result;
            Collapse(work_, b, 2, arithmetic_.Blank());
            close_ -= 1;
            // b now holds the new marker, which no rule of this phase applies to.
        }
        return TFormulaError::None;
    }

    void LeadingMinus()
    {
        if (!InText(open_ + 1) || work_.At(open_ + 1) != kUnaryMinusCode)
            return;
        work_.Entry(open_ + 1) = arithmetic_.Negated(EntryOrBlank(open_ + 2));
        Collapse(work_, open_ + 1, 2, arithmetic_.Blank());
        close_ -= 1;
    }

    // '(h)' becomes 'h' holding the group's value; the third character is deleted unseen.
    // When an operator's reduction has already taken the group's ")" (as in '(+)'), the
    // entry after the group's first character is taken all the same: usually a blank.
    void CloseGroup()
    {
        work_.Entry(open_) = EntryOrBlank(open_ + 1);
        Collapse(work_, open_, 3, arithmetic_.Blank());
    }

    Work& work_;
    Arithmetic& arithmetic_;
    const int open_;
    int close_;  // moves down as the group shrinks
};

// EvalGroup for any Arithmetic.
template <class Arithmetic>
TFormulaError ReduceGroup(TWorkText<typename Arithmetic::Value>& work, Arithmetic& arithmetic, int open, int close)
{
    if (open < 1 || open >= close || close > work.Length)
        return TFormulaError::Malformed;
    return GroupReducer<Arithmetic>(work, arithmetic, open, close).Reduce();
}

// Reduces the leftmost innermost group until one character is left. Returns None or the
// error that ended the reduction.
template <class Arithmetic>
TFormulaError Reduce(TWorkText<typename Arithmetic::Value>& work, Arithmetic& arithmetic)
{
    while (work.Length > 1) {
        const void* found = std::memchr(work.Text, ')', static_cast<std::size_t>(work.Length));
        if (found == nullptr)
            return TFormulaError::Malformed;
        const int close = static_cast<int>(static_cast<const char*>(found) - work.Text) + 1;
        int open = close - 1;
        while (open >= 1 && work.At(open) != '(')
            --open;
        if (open < 1)
            return TFormulaError::Malformed;
        if (const TFormulaError error = ReduceGroup(work, arithmetic, open, close); error != TFormulaError::None)
            return error;
    }
    return TFormulaError::None;
}

}  // namespace formula_rewriting
