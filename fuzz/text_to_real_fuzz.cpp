// The panel's number conversions on any text: TextToReal, then the six-byte
// rounding of the eight limits, then the two-decimal text that SetY2 writes. A
// floating-point fault is a result; a crash, a sanitizer report or a hang is a
// finding.

#include "fuzz_input.h"
#include "numbers/float_fault.h"
#include "numbers/real_to_text.h"
#include "numbers/six_byte_real.h"
#include "numbers/text_to_real.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

// The 13 low fraction bits of a double that a six-byte real (40 significant bits) leaves 0.
constexpr std::uint64_t kBitsBeyondSixBytes = (std::uint64_t{1} << 13) - 1;

void CheckTwoDecimalText(double value)
{
    const std::string text = FormatFixed2(value);
    FUZZ_EXPECT(text.size() >= 4);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = TFuzzInput(data, size).Rest();
    ClearFaultFlags();
    long double value = 0;
    try {
        value = TextToReal(text);
    } catch (const FloatFault&) {
        return 0;
    }
    FUZZ_EXPECT(!std::isnan(value));  // no text reads as NaN

    // As SetY2 stores X1, X2 and Y1: the double, then its two-decimal text.
    ClearFaultFlags();
    double stored = static_cast<double>(value);
    if (std::fetestexcept(kFaultFlags) == 0)
        CheckTwoDecimalText(stored);

    // As ReadPanel stores the eight limits.
    ClearFaultFlags();
    try {
        const double limit = RoundToSixByteReal(value);
        FUZZ_EXPECT((std::bit_cast<std::uint64_t>(limit) & kBitsBeyondSixBytes) == 0);
        FUZZ_EXPECT(limit == 0 || std::fabs(limit) >= 0x1p-128);
        CheckTwoDecimalText(limit);
    } catch (const FloatFault&) {
        FUZZ_EXPECT(std::isinf(value) || std::fabs(value) >= 0x1p126L);
    }
    return 0;
}
