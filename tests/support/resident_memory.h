#pragma once
// The process's resident memory, for the soak and the monkey: what they measure
// for growth after their warm-up.

#include <cstdint>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

// Resident memory of this process in bytes, from /proc/self/statm, after the
// allocator has given back its free pages (what is free but held back is the heap's
// shape, not memory in use); 0 if unreadable.
inline std::int64_t ResidentBytes()
{
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    std::int64_t totalPages = 0;
    std::int64_t residentPages = 0;
    if (!(statm >> totalPages >> residentPages))
        return 0;
    return residentPages * static_cast<std::int64_t>(sysconf(_SC_PAGESIZE));
}

// The growth a long run may show after its warm-up and still count as flat.
inline constexpr std::int64_t kFlatGrowthBytes = 5 * 1024 * 1024;

// Whether AddressSanitizer's quarantine holds freed memory back: resident memory
// then grows by design, and only its leak check speaks for what is lost.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kFreedMemoryQuarantined = true;
#else
inline constexpr bool kFreedMemoryQuarantined = false;
#endif
