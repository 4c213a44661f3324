#pragma once
// The floating-point fault an operation raises, for tests of the fault paths.

#include "numbers/float_fault.h"

#include <gtest/gtest.h>

#include <functional>

// Runs operation from clear flags and returns the kind of the FloatFault it
// throws; a test failure (and Overflow) when it throws none.
inline FaultKind RaisedKind(const std::function<void()>& operation)
{
    ClearFaultFlags();
    try {
        operation();
    } catch (const FloatFault& fault) {
        return fault.Kind();
    }
    ADD_FAILURE() << "no fault raised";
    return FaultKind::Overflow;
}
