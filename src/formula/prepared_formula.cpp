#include "formula/prepared_formula.h"

#include "formula/Calcul.h"
#include "formula/calcul_stages.h"
#include "formula/formula_functions.h"
#include "formula/formula_rewriting.h"

#include <atomic>
#include <memory>

namespace {

constexpr std::uint16_t kBlankSlot = 0;
constexpr std::uint16_t kFirstVariableSlot = 1;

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
                        std::string& variableLetters)
        : slots_(slots), steps_(steps), variableLetters_(variableLetters)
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
        if (variableLetters_.find(static_cast<char>(letter)) == std::string::npos)
            variableLetters_ += static_cast<char>(letter);
        return SlotOfVariable(letter);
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
    std::string& variableLetters_;
};

TPreparedFormula::TPreparedFormula(std::string_view formula)
    : slots_(kFirstVariableSlot + kVariableLetters.size(), 0.0)
{
    slots_[kBlankSlot] = kBlankNumber;
    // The literals are converted here, from clear flags, as an evaluation would convert
    // them; the caller's flags come back afterwards.
    const FaultFlagsKeeper callersFlags;
    ClearFaultFlags();
    const std::string encoded = EncodeFormula("(" + std::string(formula) + ")");
    TSymbolicArithmetic arithmetic(slots_, steps_, variableLetters_);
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
    if (literalFault_) {
        // As the literal engine ends: the flags cleared, the error text untouched.
        std::feclearexcept(kFaultFlags);
        throw FloatFault(*literalFault_);
    }
    errorText.clear();
    std::string_view error = extractionError_;
    if (error.empty()) {
        for (const unsigned char letter : variableLetters_)
            slots_[SlotOfVariable(letter)] = VariableValue(variables, letter);
        if (!RunUnchecked(error)) {
            // A fault, or an error that a fault may precede: the checked run tells which
            // comes first, as the literal engine would.
            std::feclearexcept(kFaultFlags);
            error = RunSteps(true);
        }
        if (error.empty())
            error = reductionError_;
    }
    if (!error.empty()) {
        value = kErrorResult;
        errorText = error;
        return;
    }
    value = slots_[resultSlot_];
}

bool TPreparedFormula::RunUnchecked(std::string_view& error)
{
    try {
        error = RunSteps(false);
    } catch (const FloatFault&) {
        return false;
    }
    // Every result is stored before the flags are read.
    std::atomic_signal_fence(std::memory_order_seq_cst);
    return RaisedFaultFlags() == 0;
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
            error = checked ? ApplyOperator(step.Operation, left, slots[step.Right], result)
                            : ComputeOperator(step.Operation, left, slots[step.Right], result);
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
        if (const double* remembered = memo_.Find(code, x, 0)) {
            result = *remembered;
            return {};
        }
    }
    const TFunctionResult applied = ApplyFunction(code, x);
    if (!applied.ErrorText.empty())
        return applied.ErrorText;
    // A value comes back only past a test of the flags: they were clear all along.
    memo_.Remember(code, x, 0, applied.Value);
    flagsMayBeUp = false;
    result = applied.Value;
    return {};
}

double TPreparedFormula::RunPower(double base, double exponent, bool& flagsMayBeUp)
{
    if (!flagsMayBeUp) {
        if (const double* remembered = memo_.Find('^', base, exponent))
            return *remembered;
    }
    std::atomic_signal_fence(std::memory_order_seq_cst);
    const bool clearBefore = RaisedFaultFlags() == 0;
    double result = Power(base, exponent);
    KeepComputed(result);
    const bool clearAfter = RaisedFaultFlags() == 0;
    if (clearBefore && clearAfter)
        memo_.Remember('^', base, exponent, result);
    flagsMayBeUp = !clearAfter;
    return result;
}
