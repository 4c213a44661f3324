#pragma once
// Memory for large buffers that starts zero without being written: calloc takes
// fresh pages from the system, which are zero already, so a buffer that is then
// filled touches each page once.

#include <cstddef>
#include <cstdlib>
#include <new>
#include <utility>

// Bytes of fresh memory from the system, zero already: a new bitmap is black
// without writing a byte, so a render that then clears it touches each page once.
template <class T>
struct TZeroedAllocator {
    using value_type = T;
    TZeroedAllocator() = default;
    template <class U>
    TZeroedAllocator(const TZeroedAllocator<U>&) noexcept
    {
    }
    T* allocate(std::size_t n)
    {
        if (void* memory = std::calloc(n, sizeof(T)))
            return static_cast<T*>(memory);
        throw std::bad_alloc();
    }
    void deallocate(T* memory, std::size_t) noexcept { std::free(memory); }
    // A new element keeps the zero calloc gave it; a value given is written.
    template <class U>
    void construct(U*) noexcept
    {
    }
    template <class U, class... Args>
    void construct(U* at, Args&&... args)
    {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
    friend bool operator==(const TZeroedAllocator&, const TZeroedAllocator&) = default;
};
