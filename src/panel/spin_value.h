#pragma once
// How a spin edit of the panel reads its text, steps and keeps its range.

#include <cstdint>
#include <optional>
#include <string_view>

// The viewing angles' spin edits: 0 to 90 degrees in steps of 5.
inline constexpr std::int32_t kAngleIncrement = 5;
inline constexpr std::int32_t kAngleMin = 0;
inline constexpr std::int32_t kAngleMax = 90;

// The whole text (as the edit holds it) read as a decimal integer with an
// optional sign; any other text (empty, a lone "-", a fraction, beyond 32 bits)
// reads as minValue.
std::int32_t SpinValue(std::string_view text, std::int32_t minValue);

// The whole text read as SpinValue reads it, or nothing for any other text.
std::optional<std::int32_t> SpinInteger(std::string_view text);

// value brought into minValue..maxValue.
std::int64_t ClampSpinValue(std::int64_t value, std::int32_t minValue, std::int32_t maxValue);

// The angles a hand (a drag, an arrow key on the picture, a standard view) writes
// into a spin edit: Min to Max, and past Max on to Min again when Wraps.
struct THandRange {
    std::int32_t Min = 0;
    std::int32_t Max = 0;
    bool Wraps = false;
};

// The value steps increments (negative steps subtract) from value. A value within
// minValue..maxValue, or one a user typed, steps and is brought into that range; a
// value the program wrote outside it steps within hand, wrapping as a drag does,
// so that an arrow moves on from where a drag left the view.
std::int64_t SteppedSpinValue(std::int32_t value, int steps, std::int32_t increment, std::int32_t minValue,
                              std::int32_t maxValue, const std::optional<THandRange>& hand);

// The viewing angle a spin edit's value gives, in degrees: 0 and 90, where the
// camera's view direction has a zero component, become the nearest doubles to
// 0.05 and 89.95; every other value passes unchanged.
double ViewingAngle(std::int32_t value);
