/*
 * Reads a spin edit's text strictly and works out its value after a step. SpinInteger does the
 * reading and SpinValue only adds the fallback; SteppedSpinValue chooses between the edit's range
 * and the hand's. Sums are made in 64 bits, so they cannot overflow before the range is applied.
 */
#include "panel/spin_value.h"

#include "panel/edit_text.h"

#include <algorithm>
#include <charconv>
#include <string>

std::optional<std::int32_t> SpinInteger(std::string_view text)
{
    const std::string held = EditHeldText(text);
    const char* first = held.data();
    const char* last = first + held.size();
    // from_chars takes a minus sign but no plus, so the plus is skipped here; "+-5" keeps its plus
    // and fails.
    if (last - first >= 2 && *first == '+' && first[1] != '-')
        ++first;  // an explicit plus sign is part of a decimal integer too
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (first == last || error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

std::int32_t SpinValue(std::string_view text, std::int32_t minValue) { return SpinInteger(text).value_or(minValue); }

std::int64_t ClampSpinValue(std::int64_t value, std::int32_t minValue, std::int32_t maxValue)
{
    return std::clamp<std::int64_t>(value, minValue, maxValue);
}

std::int64_t SteppedSpinValue(std::int32_t value, int steps, std::int32_t increment, std::int32_t minValue,
                              std::int32_t maxValue, const std::optional<THandRange>& hand)
{
    const std::int64_t stepped = std::int64_t{value} + std::int64_t{steps} * increment;
    const bool inRange = value >= minValue && value <= maxValue;
    if (inRange || !hand)
        return ClampSpinValue(stepped, minValue, maxValue);
    if (!hand->Wraps)
        return ClampSpinValue(stepped, hand->Min, hand->Max);
    const std::int64_t turn = std::int64_t{hand->Max} - hand->Min + 1;
    // The remainder of a negative number is negative, hence the added turn: with a hand of 0 to
    // 359, -5 gives (-5 + 360) % 360 = 355.
    return ((stepped - hand->Min) % turn + turn) % turn + hand->Min;
}

double ViewingAngle(std::int32_t value)
{
    const double angle = value;
    if (angle == 0)
        return 0.05;
    if (angle == 90)
        return 89.95;
    return angle;
}
