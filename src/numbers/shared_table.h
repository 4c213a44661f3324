#pragma once
// Tables of remembered values that one user after another shares: each user takes a
// new number, and an entry counts as filled for a user only if it holds that user's
// number. A new user so starts from an empty table without clearing it, and users
// alive at once each see only their own entries. One thread.

#include <cstddef>
#include <cstdint>

// The number for a new user of entries, whose member owner holds the number of the
// user that filled the entry (0: never filled); last is the table's last number given.
// When the numbers run out, every entry is marked unfilled and they start again at 1.
template <class Entry, std::size_t kSize>
std::uint32_t NewTableUser(std::uint32_t& last, Entry (&entries)[kSize], std::uint32_t Entry::*owner)
{
    if (++last == 0) {
        for (Entry& entry : entries) entry.*owner = 0;
        last = 1;
    }
    return last;
}
