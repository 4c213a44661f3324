#pragma once
// Floating-point faults: invalid operation, division by zero and overflow.
//
// The program never enables hardware traps (Qt computes with infinities and NaNs
// on purpose). Instead each handler starts with clear status flags, and every
// operation that can fault is followed by CheckFault on its result: if one of the
// three flags is up, the handler ends by throwing FloatFault, which the windowing
// layer catches around every handler and reports in the fault message box.
// Underflow, denormal operands and inexact results are ignored.

#include <cfloat>
#include <cfenv>
#include <string>

static_assert(LDBL_MANT_DIG == 64, "extended precision must be the x87 64-bit significand");

enum class FaultKind { DivisionByZero, InvalidOperation, Overflow };

class FloatFault {
public:
    explicit FloatFault(FaultKind kind) : kind_(kind) {}
    FaultKind Kind() const { return kind_; }
    // The platform's message for the fault, without the closing full stop.
    const char* Message() const;

private:
    FaultKind kind_;
};

inline constexpr int kFaultFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// Clears every floating-point status flag; each handler starts with this.
inline void ClearFaultFlags() { std::feclearexcept(FE_ALL_EXCEPT); }

// Clears the fault flags and throws the FloatFault for flags (at least one of
// kFaultFlags): invalid operation wins over division by zero, which wins over overflow
// (0/0 raises only invalid; x/0 only division by zero).
[[noreturn]] void ThrowRaisedFault(int flags);

// The fault flags now up in the SSE and the x87 status words (the same bits in
// both). It is what fetestexcept reads, without the call: the renders test the
// flags after nearly every operation.
inline int RaisedFaultFlags()
{
    unsigned short x87Status;
    unsigned int sseStatus;
    __asm__ volatile("fnstsw %0" : "=am"(x87Status));
    __asm__ volatile("stmxcsr %0" : "=m"(sseStatus));
    return static_cast<int>((x87Status | sseStatus) & kFaultFlags);
}

// The fault flags up once everything before the call that reads or writes memory is
// done, and before anything after it starts: a compiler barrier on either side of the
// reading. Values computed in registers take part only through memory (KeepComputed).
inline int FaultFlagsAfterBarrier()
{
    __asm__ volatile("" ::: "memory");
    const int raised = RaisedFaultFlags();
    __asm__ volatile("" ::: "memory");
    return raised;
}

// A compiler barrier on value: it is computed and stored before whatever follows.
template <class Value>
inline void KeepComputed(Value& value)
{
    __asm__ volatile("" : "+m"(value));
}

// Tests the fault flags (invalid operation, division by zero, overflow) right after
// the operations that produced values, and throws FloatFault through ThrowRaisedFault
// when one is up: the flags are sticky, so this also sees any untested operation since
// the handler cleared them. Pass every value whose operation can fault: GCC does not
// honour FENV_ACCESS and at -O2 moves an operation below a flag test whose result the
// test does not touch, so an empty asm on each value (KeepComputed) keeps it above.
// Place it before the value is used or stored anywhere that outlives the handler.
template <class... Values>
inline void CheckFault(Values&... values)
{
    (KeepComputed(values), ...);
    const int raised = RaisedFaultFlags();
    if (raised != 0) [[unlikely]]
        ThrowRaisedFault(raised);
}

// Runs code that is not ours (a Qt repaint) without letting it change the flags
// our next CheckFault reads.
class FaultFlagsKeeper {
public:
    FaultFlagsKeeper() { std::fegetexceptflag(&saved_, FE_ALL_EXCEPT); }
    ~FaultFlagsKeeper() { std::fesetexceptflag(&saved_, FE_ALL_EXCEPT); }
    FaultFlagsKeeper(const FaultFlagsKeeper&) = delete;
    FaultFlagsKeeper& operator=(const FaultFlagsKeeper&) = delete;

private:
    std::fexcept_t saved_{};
};
