#pragma once
// How a fault ends the work of one event: the guard every handler runs in, and
// the words the fault message box shows.

#include <functional>
#include <string>

// Runs work with the floating-point flags cleared before and after. Returns ""
// when it ends normally, or the message of the FloatFault (or other
// std::exception) that ended it, as the box shows it; what work did stays done.
std::string RunInFaultGuard(const std::function<void()>& work);

// The text as the box shows it: a full stop appended unless there is one.
std::string WithFullStop(const std::string& text);
