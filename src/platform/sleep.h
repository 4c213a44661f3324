#pragma once
// Suspends the user-interface thread (no event runs meanwhile), or a worker.

#include <cstdint>

// Waits milliseconds (or hands them to the installed Sleep seam).
void Sleep(std::uint32_t milliseconds);

// Waits milliseconds on any thread, looking at the stop request (run/stop_request.h)
// every few milliseconds: a stop ends the wait by throwing RenderStopped.
void SleepUnlessStopped(std::uint32_t milliseconds);
