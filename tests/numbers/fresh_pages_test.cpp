// Making pages ready for writing keeps what they hold: a wrong request to the
// system (one that discards pages) would zero a table or a picture in use.

#include "numbers/fresh_pages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

TEST(FreshPages, ContentsAreKeptWhateverTheRangesEdges)
{
    std::vector<std::uint8_t> memory(5 * 65536 + 123);
    for (std::size_t i = 0; i < memory.size(); ++i)
        memory[i] = static_cast<std::uint8_t>(i * 7 + 1);
    for (const std::size_t offset : {std::size_t{0}, std::size_t{1}, std::size_t{4095}, std::size_t{65536}})
        PrepareForWriting(memory.data() + offset, memory.size() - offset);
    PrepareForWriting(memory.data(), 0);
    for (std::size_t i = 0; i < memory.size(); ++i)
        ASSERT_EQ(memory[i], static_cast<std::uint8_t>(i * 7 + 1)) << i;
}
