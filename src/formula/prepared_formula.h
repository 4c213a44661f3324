#pragma once
// A formula prepared once for the many evaluations of one render. The rewriting of a
// formula depends only on its text, so one run of the encoding, extraction and group
// reduction on symbols gives a fixed list of operations: the same operands, the same
// extended-precision expressions and the same stores to double as the literal engine
// (Evaluate in "formula/Calcul.h"), in the same order, so the same error or fault comes
// first. Blank and stale table entries, a literal that faults and the structural errors
// are recorded where they are met. Function and power results are remembered between
// evaluations.

#include "formula/formula_errors.h"
#include "formula/formula_variables.h"
#include "formula/result_memo.h"
#include "numbers/float_fault.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TPreparedFormula {
public:
    // Prepares formula (8-bit text, as typed). Throws nothing and leaves the fault flags
    // as they were.
    explicit TPreparedFormula(std::string_view formula);

    // The same value bits, error and FloatFault as Evaluate(variables, formula, value,
    // error), with the same precondition: the fault flags are clear.
    void Evaluate(const TFormulaVariables& variables, double& value, TFormulaError& error);

    // The same with the error as its text, as Evaluate(variables, formula, value, errorText).
    void Evaluate(const TFormulaVariables& variables, double& value, std::string& errorText);

    // Evaluate without any test of the fault flags, for a caller that tests them once
    // after several evaluations and, when one is up, does them again through Evaluate
    // (from the same variables, the flags cleared) before it relies on any of them.
    // Returns false when it could not finish: that caller must then do the same.
    bool EvaluateDeferred(const TFormulaVariables& variables, double& value, TFormulaError& error);

private:
    // One operation: a function code, an operator character, or the unary minus code, on
    // the values in slots Left (and Right), into slot Result.
    struct TStep {
        unsigned char Operation = 0;
        std::uint16_t Left = 0;
        std::uint16_t Right = 0;
        std::uint16_t Result = 0;
    };
    // A variable the formula reads and the slot that holds its value.
    struct TVariableSlot {
        unsigned char Letter = 0;
        std::uint16_t Slot = 0;
        bool operator==(const TVariableSlot&) const = default;
    };
    friend class TSymbolicArithmetic;

    // Runs the steps without a test of the flags: result and error (None or the error
    // met) hold only if the flags are clear afterwards. False when a fault was thrown.
    bool RunDeferred(const TFormulaVariables& variables, double& result, TFormulaError& error);
    // value and error as an evaluation ends with result, or with met when not None.
    static void Deliver(double result, TFormulaError met, double& value, TFormulaError& error);
    // Runs the steps, each operator's result tested at once when checked; returns None or
    // the error met. Throws FloatFault when checked, as the literal engine does.
    TFormulaError RunSteps(bool checked);
    TFormulaError RunFunction(unsigned char code, double x, double& result, bool& flagsMayBeUp);
    double RunPower(double base, double exponent, bool& flagsMayBeUp);

    // Slot 0 holds the blank 1e-20, slots 1..9 the variables in the order of
    // kVariableLetters, then the literals and PI, then the results of the steps.
    std::vector<double> slots_;
    std::vector<TStep> steps_;
    std::vector<TVariableSlot> variableSlots_;             // the variables the formula reads
    std::optional<FaultKind> literalFault_;                // a literal past the double range
    TFormulaError extractionError_ = TFormulaError::None;  // the formula too long for the table
    TFormulaError reductionError_ = TFormulaError::None;   // a reduction that found no parenthesis
    std::uint16_t resultSlot_ = 0;
    TResultMemo memo_;
};
