#include "platform/sleep.h"

#include "platform/seams.h"

#include <chrono>
#include <thread>

void Sleep(std::uint32_t milliseconds)
{
    if (const auto& seam = InstalledSeams().Sleep)
        seam(milliseconds);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
