#pragma once
// Suspends the user-interface thread; no event runs meanwhile.

#include <cstdint>

// Waits milliseconds (or hands them to the installed Sleep seam).
void Sleep(std::uint32_t milliseconds);
