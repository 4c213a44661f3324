#pragma once
// How a fault ends the work of one event: the guard every handler runs in, and
// the words the fault message box shows.

#include "numbers/float_fault.h"

#include <functional>
#include <optional>
#include <string>

// Runs work with the floating-point flags cleared before and after. Returns ""
// when it ends normally, or the message of the FloatFault (or other
// std::exception) that ended it, as the box shows it; what work did stays done.
std::string RunInFaultGuard(const std::function<void()>& work);

// The text as the box shows it: a full stop appended unless there is one.
std::string WithFullStop(const std::string& text);

// What work returns, or nullopt when a fault ends it: a trial that leaves the
// caller's floating-point flags as they were.
template <class Work>
auto UnlessFault(Work work) -> std::optional<decltype(work())>
{
    std::optional<decltype(work())> result;
    FaultFlagsKeeper keeper;
    RunInFaultGuard([&] { result = work(); });
    return result;
}
