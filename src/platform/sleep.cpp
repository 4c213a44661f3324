#include "platform/sleep.h"

#include <chrono>
#include <thread>
#include <utility>

namespace {
std::function<void(std::uint32_t)>& Sleeper()
{
    static std::function<void(std::uint32_t)> sleeper;
    return sleeper;
}
}  // namespace

void Sleep(std::uint32_t milliseconds)
{
    if (Sleeper())
        Sleeper()(milliseconds);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void SetSleepFunction(std::function<void(std::uint32_t)> sleeper) { Sleeper() = std::move(sleeper); }
