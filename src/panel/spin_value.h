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

// The viewing angle a spin edit's value gives, in degrees: 0 and 90, where the
// camera's view direction has a zero component, become the nearest doubles to
// 0.05 and 89.95; every other value passes unchanged.
double ViewingAngle(std::int32_t value);
