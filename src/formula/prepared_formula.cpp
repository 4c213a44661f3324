#include "formula/prepared_formula.h"

#include "formula/Calcul.h"
#include "formula/calcul_stages.h"
#include "formula/formula_functions.h"
#include "formula/formula_rewriting.h"

#include <memory>

namespace {

constexpr std::uint16_t kBlankSlot = 0;
constexpr std::uint16_t kFirstVariableSlot = 1;

}  // namespace

// The rewriting's arithmetic on symbols: a value is the slot that will hold it, and each
// operation is recorded as a step whose result is a new slot.
class TSymbolicArithmetic {
public:
    using Value = std::uint16_t;

    TSymbolicArithmetic(std::vector<double>& slots, std::vector<TPreparedFormula::TStep>& steps)
        : slots_(slots), steps_(steps)
    {
    }

    static Value Blank() { return kBlankSlot; }
    Value Constant(double value)
    {
        slots_.push_back(value);
        return LastSlot();
    }
    static Value Variable(unsigned char letter)
    {
        return static_cast<Value>(kFirstVariableSlot + kVariableLetters.find(static_cast<char>(letter)));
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
    TSymbolicArithmetic arithmetic(slots_, steps_);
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
        for (std::size_t i = 0; i < kVariableLetters.size(); ++i)
            slots_[kFirstVariableSlot + i] = VariableValue(variables, static_cast<unsigned char>(kVariableLetters[i]));
        error = RunSteps();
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

std::string_view TPreparedFormula::RunSteps()
{
    // Every operation but a power tests the flags before it returns a value; a power can
    // return without a test (0 to the power 0.5, or a NaN base that raised invalid
    // operation in its comparison). While that may have left a flag up, remembered
    // results are not used: the literal engine would compute and test.
    bool flagsMayBeUp = false;
    double* const slots = slots_.data();
    for (const TStep& step : steps_) {
        const double left = slots[step.Left];
        double& result = slots[step.Result];
        switch (step.Operation) {
        case kUnaryMinusCode:
            result = -left;
            break;
        case '^':
            result = RunPower(left, slots[step.Right], flagsMayBeUp);
            break;
        case '*':
        case '/':
        case '+':
        case '-':
            if (const std::string_view error = ApplyOperator(step.Operation, left, slots[step.Right], result);
                !error.empty())
                return error;
            flagsMayBeUp = false;
            break;
        default:
            if (const std::string_view error = RunFunction(step.Operation, left, result, flagsMayBeUp); !error.empty())
                return error;
            break;
        }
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
    // A value comes back only past a test of the flags: they are clear now, and were
    // before unless flagsMayBeUp says otherwise.
    if (!flagsMayBeUp)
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
    const bool clearBefore = !flagsMayBeUp;
    double result = Power(base, exponent);
    KeepComputed(result);
    const bool clearAfter = RaisedFaultFlags() == 0;
    if (clearBefore && clearAfter)
        memo_.Remember('^', base, exponent, result);
    flagsMayBeUp = !clearAfter;
    return result;
}
