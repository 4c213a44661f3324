#pragma once
// Work that must leave the floating-point status as it found it: the renders test
// the flags after their own operations (numbers/float_fault.h), so a flag raised by
// drawing around the surface would end the render with a fault not its own.

#include <cfenv>

class TFaultFlagsKept {
public:
    TFaultFlagsKept() { std::fegetenv(&saved_); }
    ~TFaultFlagsKept() { std::fesetenv(&saved_); }
    TFaultFlagsKept(const TFaultFlagsKept&) = delete;
    TFaultFlagsKept& operator=(const TFaultFlagsKept&) = delete;

private:
    std::fenv_t saved_;
};
