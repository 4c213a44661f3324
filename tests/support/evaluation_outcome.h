#pragma once
// One evaluation as its caller sees it, for comparing two ways of evaluating a formula:
// the value's bits, the error text, the fault and the fault flags it leaves up.

#include "numbers/float_fault.h"

#include <bit>
#include <cstdint>
#include <optional>
#include <string>

struct TEvaluationOutcome {
    std::uint64_t ValueBits = 0;
    std::string ErrorText;
    std::optional<FaultKind> Fault;
    int FlagsLeft = 0;

    bool operator==(const TEvaluationOutcome&) const = default;
};

// Runs evaluation(value, errorText) from clear flags, with a value and an error text
// that a call must overwrite or leave alone as its contract says.
template <class Evaluation>
TEvaluationOutcome OutcomeOf(Evaluation evaluation)
{
    TEvaluationOutcome outcome;
    double value = 7.25;
    std::string errorText = "left from an earlier call";
    ClearFaultFlags();
    try {
        evaluation(value, errorText);
    } catch (const FloatFault& fault) {
        outcome.Fault = fault.Kind();
    }
    outcome.FlagsLeft = RaisedFaultFlags();
    outcome.ValueBits = std::bit_cast<std::uint64_t>(value);
    outcome.ErrorText = errorText;
    return outcome;
}
