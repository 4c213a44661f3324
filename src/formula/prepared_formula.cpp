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
    std::string_view Binary(unsigned char op, Value left, Value right, Value& result)
    {
        result = Record(op, left, right);
        return {};
    }
    std::string_view Function(unsigned char code, Value x, Value& result)
    {
        result = Record(code, x, kBlankSlot);
        return {};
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
    if (!extractionError_.empty())
        return;
    reductionError_ = formula_rewriting::Reduce(*work, arithmetic);
    resultSlot_ = work->Entry(1);
}

void TPreparedFormula::Evaluate(const TFormulaVariables& variables, double& value, std::string& errorText)
{
    double result = 0;
    std::string_view error;
    if (RunDeferred(variables, result, error)) {
        // Every result is stored before the flags are read.
        if (FaultFlagsAfterBarrier() == 0) {
            Deliver(result, error, value, errorText);
            return;
        }
    }
    // A fault, or an error that a fault may precede: the checked run tells which comes
    // first, as the literal engine would.
    std::feclearexcept(kFaultFlags);
    if (literalFault_) {
        // As the literal engine ends: the flags cleared, the error text untouched.
        throw FloatFault(*literalFault_);
    }
    errorText.clear();
    error = extractionError_;
    if (error.empty()) {
        error = RunSteps(true);
        if (error.empty())
            error = reductionError_;
    }
    Deliver(slots_[resultSlot_], error, value, errorText);
}

bool TPreparedFormula::EvaluateDeferred(const TFormulaVariables& variables, double& value, std::string& errorText)
{
    double result = 0;
    std::string_view error;
    if (!RunDeferred(variables, result, error))
        return false;
    Deliver(result, error, value, errorText);
    return true;
}

bool TPreparedFormula::RunDeferred(const TFormulaVariables& variables, double& result, std::string_view& error)
{
    if (literalFault_)
        return false;
    error = extractionError_;
    if (!error.empty())
        return true;
    for (const TVariableSlot& variable : variableSlots_)
        slots_[variable.Slot] = VariableValue(variables, variable.Letter);
    try {
        error = RunSteps(false);
    } catch (const FloatFault&) {
        return false;
    }
    if (error.empty())
        error = reductionError_;
    result = slots_[resultSlot_];
    return true;
}

void TPreparedFormula::Deliver(double result, std::string_view error, double& value, std::string& errorText)
{
    if (!error.empty()) {
        value = kErrorResult;
        errorText = error;
        return;
    }
    errorText.clear();
    value = result;
}

std::string_view TPreparedFormula::RunSteps(bool checked)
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
        std::string_view error;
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
        if (!error.empty())
            return error;
    }
    return {};
}

std::string_view TPreparedFormula::RunFunction(unsigned char code, double x, double& result, bool& flagsMayBeUp)
{
    if (!flagsMayBeUp) {
        if (const double* remembered = memo_.FindFunction(code, x)) {
            result = *remembered;
            return {};
        }
    }
    const TFunctionResult applied = ApplyFunction(code, x);
    if (!applied.ErrorText.empty())
        return applied.ErrorText;
    // A value comes back only past a test of the flags: they were clear all along.
    memo_.RememberFunction(code, x, applied.Value);
    flagsMayBeUp = false;
    result = applied.Value;
    return {};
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
