#include "formula/prepared_formula.h"

#include "formula/Calcul.h"
#include "formula/calcul_stages.h"
#include "formula/double_rounding.h"
#include "formula/formula_functions.h"
#include "formula/formula_rewriting.h"

#include <algorithm>
#include <memory>

namespace {

constexpr std::uint16_t kBlankSlot = 0;
constexpr std::uint16_t kFirstVariableSlot = 1;

// result := left op right by double arithmetic where that gives the same bits as the
// extended operation stored as a double (its chain of dependent steps is much shorter);
// false where it may not.
bool InDouble(unsigned char op, double left, double right, double& result)
{
    switch (op) {
    case '*':
        return ProductInDouble(left, right, result);
    case '+':
        return SumInDouble(left, right, result);
    case '-':
        return SumInDouble(left, -right, result);  // negation is exact
    default:
        return false;
    }
}

std::uint16_t SlotOfVariable(unsigned char letter)
{
    return static_cast<std::uint16_t>(kFirstVariableSlot + kVariableLetters.find(static_cast<char>(letter)));
}

}  // namespace

// The rewriting's arithmetic on symbols: a value is the slot that will hold it, and each
// operation is recorded as a step whose result is a new slot.
class TSymbolicArithmetic {
public:
    using Value = std::uint16_t;

    TSymbolicArithmetic(std::vector<double>& slots, std::vector<TPreparedFormula::TStep>& steps,
                        std::vector<TPreparedFormula::TVariableSlot>& variables)
        : slots_(slots), steps_(steps), variables_(variables)
    {
    }

    static Value Blank() { return kBlankSlot; }
    Value Constant(double value)
    {
        slots_.push_back(value);
        return LastSlot();
    }
    Value Variable(unsigned char letter)
    {
        const std::uint16_t slot = SlotOfVariable(letter);
        if (std::find(variables_.begin(), variables_.end(), TPreparedFormula::TVariableSlot{letter, slot}) ==
            variables_.end())
            variables_.push_back({letter, slot});
        return slot;
    }
    // A division's refusal and a function's domain error depend on the values: the
    // steps decide them when they run.
    TFormulaError Binary(unsigned char op, Value left, Value right, Value& result)
    {
        result = Record(op, left, right);
        return TFormulaError::None;
    }
    TFormulaError Function(unsigned char code, Value x, Value& result)
    {
        result = Record(code, x, kBlankSlot);
        return TFormulaError::None;
    }
    Value Negated(Value x) { return Record(kUnaryMinusCode, x, kBlankSlot); }

private:
    Value LastSlot() const { return static_cast<Value>(slots_.size() - 1); }
    Value Record(unsigned char operation, Value left, Value right)
    {
        slots_.push_back(0);
        steps_.push_back({operation, left, right, LastSlot()});
        return LastSlot();
    }

    std::vector<double>& slots_;
    std::vector<TPreparedFormula::TStep>& steps_;
    std::vector<TPreparedFormula::TVariableSlot>& variables_;
};

TPreparedFormula::TPreparedFormula(std::string_view formula) : slots_(kFirstVariableSlot + kVariableLetters.size(), 0.0)
{
    slots_[kBlankSlot] = kBlankNumber;
    // The literals are converted here, from clear flags, as an evaluation would convert
    // them; the caller's flags come back afterwards.
    const FaultFlagsKeeper callersFlags;
    ClearFaultFlags();
    const std::string encoded = EncodeFormula("(" + std::string(formula) + ")");
    TSymbolicArithmetic arithmetic(slots_, steps_, variableSlots_);
    const auto work = std::make_unique<TWorkText<std::uint16_t>>();
    try {
        extractionError_ = formula_rewriting::Extract(encoded, arithmetic, *work);
    } catch (const FloatFault& fault) {
        literalFault_ = fault.Kind();
        return;
    }
    if (extractionError_ != TFormulaError::None)
        return;
    reductionError_ = formula_rewriting::Reduce(*work, arithmetic);
    resultSlot_ = work->Entry(1);
}

void TPreparedFormula::Evaluate(const TFormulaVariables& variables, double& value, TFormulaError& error)
{
    double result = 0;
    TFormulaError met = TFormulaError::None;
    if (RunDeferred(variables, result, met)) {
        // Every result is stored before the flags are read.
        if (FaultFlagsAfterBarrier() == 0) {
            Deliver(result, met, value, error);
            return;
        }
    }
    // A fault, or an error that a fault may precede: the checked run tells which comes
    // first, as the literal engine would.
    std::feclearexcept(kFaultFlags);
    if (literalFault_) {
        // As the literal engine ends: the flags cleared, the error untouched.
        throw FloatFault(*literalFault_);
    }
    error = TFormulaError::None;
    met = extractionError_;
    if (met == TFormulaError::None) {
        met = RunSteps(true);
        if (met == TFormulaError::None)
            met = reductionError_;
    }
    Deliver(slots_[resultSlot_], met, value, error);
}

void TPreparedFormula::Evaluate(const TFormulaVariables& variables, double& value, std::string& errorText)
{
    // The error is None from the start but for a literal's fault, which leaves the text
    // alone, as the literal engine does.
    if (!literalFault_)
        errorText.clear();
    TFormulaError error = TFormulaError::None;
    Evaluate(variables, value, error);
    errorText = FormulaErrorText(error);
}

bool TPreparedFormula::EvaluateDeferred(const TFormulaVariables& variables, double& value, TFormulaError& error)
{
    double result = 0;
    TFormulaError met = TFormulaError::None;
    if (!RunDeferred(variables, result, met))
        return false;
    Deliver(result, met, value, error);
    return true;
}

bool TPreparedFormula::RunDeferred(const TFormulaVariables& variables, double& result, TFormulaError& error)
{
    if (literalFault_)
        return false;
    error = extractionError_;
    if (error != TFormulaError::None)
        return true;
    for (const TVariableSlot& variable : variableSlots_)
        slots_[variable.Slot] = VariableValue(variables, variable.Letter);
    try {
        error = RunSteps(false);
    } catch (const FloatFault&) {
        return false;
    }
    if (error == TFormulaError::None)
        error = reductionError_;
    result = slots_[resultSlot_];
    return true;
}

void TPreparedFormula::Deliver(double result, TFormulaError met, double& value, TFormulaError& error)
{
    value = met == TFormulaError::None ? result : kErrorResult;
    error = met;
}

TFormulaError TPreparedFormula::RunSteps(bool checked)
{
    // Checked, an operation that can return without a test of the flags is a power (0 to
    // the power 0.5, or a NaN base that raised invalid operation in its comparison). While
    // that may have left a flag up, remembered results are not used: the literal engine
    // would compute and test. Unchecked, a flag left up anywhere is seen at the end.
    bool flagsMayBeUp = false;
    double* const slots = slots_.data();
    for (const TStep& step : steps_) {
        const double left = slots[step.Left];
        double& result = slots[step.Result];
        TFormulaError error = TFormulaError::None;
        switch (step.Operation) {
        case kUnaryMinusCode:
            result = -left;
            break;
        case '^':
            result = RunPower(left, slots[step.Right], flagsMayBeUp);
            flagsMayBeUp = flagsMayBeUp && checked;
            break;
        case '*':
        case '/':
        case '+':
        case '-':
            if (checked)
                error = ApplyOperator(step.Operation, left, slots[step.Right], result);
            else if (!InDouble(step.Operation, left, slots[step.Right], result))
                error = ComputeOperator(step.Operation, left, slots[step.Right], result);
            flagsMayBeUp = false;  // checked: the test passed; unchecked: never set
            break;
        default:
            error = RunFunction(step.Operation, left, result, flagsMayBeUp);
            break;
        }
        if (error != TFormulaError::None)
            return error;
    }
    return TFormulaError::None;
}

TFormulaError TPreparedFormula::RunFunction(unsigned char code, double x, double& result, bool& flagsMayBeUp)
{
    if (!flagsMayBeUp) {
        if (const double* remembered = memo_.FindFunction(code, x)) {
            result = *remembered;
            return TFormulaError::None;
        }
    }
    const TFunctionResult applied = ApplyFunction(code, x);
    if (applied.Error != TFormulaError::None)
        return applied.Error;
    // A value comes back only past a test of the flags: they were clear all along.
    memo_.RememberFunction(code, x, applied.Value);
    flagsMayBeUp = false;
    result = applied.Value;
    return TFormulaError::None;
}

double TPreparedFormula::RunPower(double base, double exponent, bool& flagsMayBeUp)
{
    if (!flagsMayBeUp) {
        if (const double* remembered = memo_.FindPower(base, exponent))
            return *remembered;
    }
    const bool clearBefore = FaultFlagsAfterBarrier() == 0;
    double result = Power(base, exponent);
    KeepComputed(result);
    const bool clearAfter = RaisedFaultFlags() == 0;
    if (clearBefore && clearAfter)
        memo_.RememberPower(base, exponent, result);
    flagsMayBeUp = !clearAfter;
    return result;
}
