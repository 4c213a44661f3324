#pragma once
// Cuts a fuzzer's input into the values a target needs. Bytes past the end of the
// input read as 0, so every input, the empty one included, gives every value.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

class TFuzzInput {
public:
    TFuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    // The next byte.
    std::uint8_t TakeByte()
    {
        std::uint8_t byte = 0;
        TakeBytes(&byte, 1);
        return byte;
    }

    // The next 8 bytes as the bits of a double: NaNs, infinities and denormals included.
    double TakeDouble()
    {
        double value = 0;
        TakeBytes(&value, sizeof value);
        return value;
    }

    // The bytes up to the next separator (not included) or the end.
    std::string_view TakeText(char separator)
    {
        const std::string_view rest = Rest();
        const std::size_t end = rest.find(separator);
        const std::size_t length = end == std::string_view::npos ? rest.size() : end;
        offset_ += end == std::string_view::npos ? length : length + 1;
        return rest.substr(0, length);
    }

    // Everything not taken yet.
    std::string_view Rest() const { return {reinterpret_cast<const char*>(data_) + offset_, size_ - offset_}; }

private:
    void TakeBytes(void* out, std::size_t count)
    {
        const std::size_t available = count < size_ - offset_ ? count : size_ - offset_;
        if (available > 0)
            std::memcpy(out, data_ + offset_, available);
        offset_ += available;
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t offset_ = 0;
};

// A broken promise of the code under test: libFuzzer records the input as a crash.
#define FUZZ_EXPECT(condition) \
    do {                       \
        if (!(condition))      \
            __builtin_trap();  \
    } while (false)
