/*
 * Converts a parameter between its range, a slider position and a playing time. ParameterTextAt
 * and ReadParameter run inside RunInFaultGuard and turn a message into nullopt, while PositionOf
 * tests for what it cannot place.
 */
#include "panel/parameter_motion.h"

#include "formula/formula_letters.h"
#include "numbers/float_fault.h"
#include "numbers/six_byte_real.h"
#include "panel/edit_text.h"
#include "panel/fault_guard.h"
#include "panel/panel_reading.h"
#include "panel/typed_number.h"

#include <algorithm>
#include <cmath>

std::optional<std::string> ParameterTextAt(double from, double to, int position, int positions)
{
    std::optional<std::string> text;
    const std::string fault = RunInFaultGuard([&] {
        // Multiplying before dividing keeps the division in long double; position / positions
        // alone would be an integer division. Position 25 of 100 over 0 .. 2 gives 0.5.
        double held = RoundToSixByteReal(from + (static_cast<long double>(to) - from) * position / positions);
        CheckFault(held);
        text = LimitText(held);
    });
    return fault.empty() ? text : std::nullopt;
}

int PositionOf(double value, double from, double to, int positions)
{
    const long double span = static_cast<long double>(to) - from;
    if (!(span != 0) || !std::isfinite(value))
        return 0;
    // Both differences change sign in a backwards range: 7.5 over 10 .. 0 is -2.5 / -10 = 0.25.
    const long double share = (value - static_cast<long double>(from)) / span;
    if (!std::isfinite(share))
        return 0;
    return static_cast<int>(std::lround(std::clamp(share, 0.0L, 1.0L) * positions));
}

double PlayShare(double seconds, double halfPeriod)
{
    // One there-and-back run is 2 long: with halfPeriod 4, 5 seconds give phase 1.25 and share
    // 0.75.
    const double phase = std::fmod(seconds / halfPeriod, 2.0);
    return phase <= 1 ? phase : 2 - phase;
}

bool FormulasUseParameters(const TPanelTexts& texts)
{
    for (const std::string* formula : {&texts.X, &texts.Y, &texts.Z})
        if (!StrayLetters(EditLatin1Text(*formula)).Parameters.empty())
            return true;
    return false;
}

std::optional<TParameterReading> ReadParameter(const std::string& value, const std::string& from, const std::string& to)
{
    TParameterReading reading;
    const std::string fault = RunInFaultGuard([&] {
        reading.Value = ReadLimitText(value);
        reading.From = ReadLimitText(from);
        reading.To = ReadLimitText(to);
    });
    return fault.empty() ? std::optional(reading) : std::nullopt;
}
