#pragma once
// Suspends the user-interface thread; no event runs meanwhile.

#include <cstdint>
#include <functional>

void Sleep(std::uint32_t milliseconds);

// Tests replace the wait (to record it instead of waiting); an empty function
// restores the real one.
void SetSleepFunction(std::function<void(std::uint32_t milliseconds)> sleeper);
