/*
 * Gives each fault kind its message and turns raised status flags into a thrown FloatFault.
 */
#include "numbers/float_fault.h"

const char* FloatFault::Message() const
{
    switch (kind_) {
    case FaultKind::DivisionByZero:
        return "Floating point division by zero";
    case FaultKind::InvalidOperation:
        return "Invalid floating point operation";
    case FaultKind::Overflow:
        return "Floating point overflow";
    }
    return "Invalid floating point operation";
}

void ThrowRaisedFault(int flags)
{
    // The flags are sticky: left up, they would make the next CheckFault throw again for this same
    // fault.
    std::feclearexcept(kFaultFlags);
    if (flags & FE_INVALID)
        throw FloatFault(FaultKind::InvalidOperation);
    if (flags & FE_DIVBYZERO)
        throw FloatFault(FaultKind::DivisionByZero);
    throw FloatFault(FaultKind::Overflow);
}
