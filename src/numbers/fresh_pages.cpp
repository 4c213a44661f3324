/*
 * Shrinks the range inward to whole pages and has the kernel populate those with one madvise call.
 */
#include "numbers/fresh_pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

void PrepareForWriting(void* begin, std::size_t bytes)
{
    static const auto kPage = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // With 4096-byte pages, 10000 bytes at 5000 give 8192 to 12288.
    const auto first = (reinterpret_cast<std::uintptr_t>(begin) + kPage - 1) & ~(kPage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(begin) + bytes) & ~(kPage - 1);
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first,
                MADV_POPULATE_WRITE);  // a refusal (before Linux 5.14) changes nothing
}
