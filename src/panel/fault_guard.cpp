/*
 * Clears the floating-point flags, runs the work and turns a FloatFault or std::exception into
 * message text; an exception of another type passes through and skips the second clearing.
 */
#include "panel/fault_guard.h"

#include "numbers/float_fault.h"

#include <exception>

std::string RunInFaultGuard(const std::function<void()>& work)
{
    std::string message;
    ClearFaultFlags();
    try {
        work();
    } catch (const FloatFault& fault) {
        message = WithFullStop(fault.Message());
    } catch (const std::exception& error) {
        message = WithFullStop(error.what());
    }
    ClearFaultFlags();
    return message;
}

std::string WithFullStop(const std::string& text)
{
    if (!text.empty() && text.back() == '.')
        return text;
    return text + ".";
}
