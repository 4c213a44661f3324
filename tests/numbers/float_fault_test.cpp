#include "numbers/float_fault.h"
#include "support/raised_fault.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Operands the compiler cannot see, so that nothing is folded at compile time.
volatile double runtimeZero = 0.0;
volatile double runtimeOne = 1.0;
volatile double runtimeHuge = 1e308;
volatile long double runtimeExtendedHuge = 1e400L;

TEST(FloatFault, EachFaultIsSeenRightAfterItsOperation)
{
    EXPECT_EQ(RaisedKind([] {
                  long double q = static_cast<long double>(runtimeOne) / runtimeZero;
                  CheckFault(q);
              }),
              FaultKind::DivisionByZero);
    EXPECT_EQ(RaisedKind([] {
                  long double q = static_cast<long double>(runtimeZero) / runtimeZero;
                  CheckFault(q);
              }),
              FaultKind::InvalidOperation);
    EXPECT_EQ(RaisedKind([] {
                  double d = runtimeHuge * 10.0;
                  CheckFault(d);
              }),
              FaultKind::Overflow);
    // An extended value that does not fit a double overflows where it is stored.
    EXPECT_EQ(RaisedKind([] {
                  double d = static_cast<double>(runtimeExtendedHuge);
                  CheckFault(d);
              }),
              FaultKind::Overflow);
}

TEST(FloatFault, UnderflowAndInexactAreIgnored)
{
    ClearFaultFlags();
    double tiny = runtimeOne * 1e-300;
    tiny = tiny * 1e-300;
    double third = runtimeOne / 3.0;
    EXPECT_NO_THROW(CheckFault(tiny, third));
}

TEST(FloatFault, MessagesAreThePlatformTexts)
{
    EXPECT_STREQ(FloatFault(FaultKind::DivisionByZero).Message(), "Floating point division by zero");
    EXPECT_STREQ(FloatFault(FaultKind::InvalidOperation).Message(), "Invalid floating point operation");
    EXPECT_STREQ(FloatFault(FaultKind::Overflow).Message(), "Floating point overflow");
}

TEST(FloatFault, KeeperRestoresTheFlagsAroundForeignCode)
{
    ClearFaultFlags();
    {
        FaultFlagsKeeper keeper;
        volatile double nan = std::numeric_limits<double>::quiet_NaN();
        volatile bool ordered = nan < runtimeOne;  // raises invalid, as a repaint might
        (void)ordered;
    }
    EXPECT_NO_THROW(CheckFault());
}

}  // namespace

namespace {

// The inline reading of the status words agrees with the C library's.
TEST(FloatFault, RaisedFlagsAgreeWithTheLibrary)
{
    const int flags[] = {FE_INVALID, FE_DIVBYZERO, FE_OVERFLOW, FE_INVALID | FE_OVERFLOW};
    for (int raised : flags) {
        ClearFaultFlags();
        std::feraiseexcept(raised);
        EXPECT_EQ(RaisedFaultFlags(), std::fetestexcept(kFaultFlags));
        EXPECT_EQ(RaisedFaultFlags(), raised);
    }
    ClearFaultFlags();
    EXPECT_EQ(RaisedFaultFlags(), 0);
}

// What a caller stored before the barrier is computed before the flags are read,
// though nothing but memory ties the two: the tests run at -O2 on operands the
// compiler cannot see, where an unfenced reading may move above the arithmetic.
// A value kept in registers is not ordered by it (CheckFault's KeepComputed is), nor
// a store the compiler can prove nobody reads: the result goes where the program's
// go, to memory others can see.
}  // namespace
extern double storedBeforeReading;
double storedBeforeReading = 0;
namespace {
volatile double runtimeFirst = 0;
volatile double runtimeSecond = 0;

TEST(FloatFault, FlagsAfterBarrierSeeEveryStoreBeforeIt)
{
    const struct {
        const char* Name;
        double First;
        double Second;
        bool Multiply;  // else divide
        int Flags;
    } cases[] = {
        {"1 / 0", 1, 0, false, FE_DIVBYZERO},
        {"0 / 0", 0, 0, false, FE_INVALID},
        {"1e308 * 10", 1e308, 10, true, FE_OVERFLOW},
        {"1 / 4", 1, 4, false, 0},
        {"1e-300 * 1e-300: underflow is no fault", 1e-300, 1e-300, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        runtimeFirst = c.First;
        runtimeSecond = c.Second;
        // Read after the clearing, as a handler's values are computed after its start.
        ClearFaultFlags();
        const double first = runtimeFirst;
        const double second = runtimeSecond;
        storedBeforeReading = c.Multiply ? first * second : first / second;
        const int raised = FaultFlagsAfterBarrier();
        EXPECT_EQ(raised, c.Flags);
        EXPECT_EQ(raised, std::fetestexcept(kFaultFlags));
    }
    ClearFaultFlags();
}

}  // namespace
