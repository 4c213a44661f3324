/*
 * Blocks the calling thread, either in one wait that a seam can replace or in short slices with a
 * look at the stop request before each.
 */
#include "platform/sleep.h"

#include "run/stop_request.h"
#include "platform/seams.h"

#include <algorithm>
#include <chrono>
#include <thread>

void Sleep(std::uint32_t milliseconds)
{
    if (const auto& seam = InstalledSeams().Sleep)
        seam(milliseconds);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void SleepUnlessStopped(std::uint32_t milliseconds)
{
    constexpr auto kLook = std::chrono::milliseconds(5);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
        CheckStopRequest();
        // The last slice is cut to the time left: 12 ms sleeps about 5, 5 and 2.
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(kLook, end - now));
    }
    CheckStopRequest();
}
