#pragma once
// Tables of remembered values that one user after another shares: each user takes a
// new number, and an entry counts as filled for a user only if it holds that user's
// number. A new user so starts from an empty table without clearing it (fresh pages
// for a table of its own cost more than the work a memo saves), and users alive at
// once each see only their own entries. One thread.

#include "numbers/fresh_pages.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The exact bits of a memo's key: Words 64-bit words, compared whole.
template <std::size_t Words>
using TBitPattern = std::array<std::uint64_t, Words>;

// A memo of values keyed by bit patterns, over a table of 2^SlotBits entries that every
// memo of the same key, value and size shares. Two-way: a key may stand in either slot
// of its pair, so two keys that meet in one pair are both kept (a render's keys come
// back render after render, and in a table of one slot a key they would evict each
// other every time); a new value takes the slot of an entry not this memo's, or else
// of the older of the pair. Only values that are the same bits whenever they are
// computed from the same key, and raise no fault flag, belong in it.
template <std::size_t Words, class Value, int SlotBits>
class TSharedMemo {
public:
    using TKey = TBitPattern<Words>;

    // An empty memo, with a number of its own. A copy shares the number, and so the
    // entries: it sees what the original filled and fills for it.
    TSharedMemo();

    // Whether the entries filled under this memo's number are still its: false once
    // the numbers have run out and been given again from 1.
    bool OwnsItsNumber() const { return round_ == rounds_; }

    // The value remembered for exactly these bits, or nullptr.
    const Value* Find(const TKey& key) const;

    // Remembers value for key, in place of the older entry of its pair.
    void Remember(const TKey& key, const Value& value);

private:
    struct TEntry {
        TKey Stored{};
        Value Remembered{};
        std::uint32_t User = 0;  // the number of the memo that filled it; 0: never filled
    };

    // The first slot of the key's pair.
    std::size_t PairOf(const TKey& key) const;
    bool Holds(const TEntry& entry, const TKey& key) const
    {
        return entry.User == user_ && SameBits(entry.Stored, key);
    }
    // Word by word in line: the array's own == calls the library's memcmp, a call
    // that cost more than the two or three compares it makes.
    static bool SameBits(const TKey& a, const TKey& b)
    {
        std::uint64_t differing = 0;
        for (std::size_t i = 0; i < Words; ++i)
            differing |= a[i] ^ b[i];
        return differing == 0;
    }

    static inline TEntry entries_[std::size_t{1} << SlotBits];
    static inline std::uint32_t lastUser_ = 0;
    static inline std::uint32_t rounds_ = 0;  // how often the numbers started at 1
    std::uint32_t user_;
    std::uint32_t round_;
};

// The number for a new user of entries, whose member owner holds the number of the
// user that filled the entry (0: never filled); last is the table's last number given.
// When the numbers run out, every entry is marked unfilled and they start again at 1.
template <class Entry, std::size_t kSize>
std::uint32_t NewTableUser(std::uint32_t& last, Entry (&entries)[kSize], std::uint32_t Entry::*owner)
{
    if (++last == 0) {
        for (Entry& entry : entries)
            entry.*owner = 0;
        last = 1;
    }
    return last;
}

template <std::size_t Words, class Value, int SlotBits>
TSharedMemo<Words, Value, SlotBits>::TSharedMemo() : user_(NewTableUser(lastUser_, entries_, &TEntry::User))
{
    if (user_ == 1) {
        ++rounds_;
        // The table's first user meets it untouched; lookups then writes all over it.
        if (rounds_ == 1)
            PrepareForWriting(entries_, sizeof entries_);
    }
    round_ = rounds_;
}

template <std::size_t Words, class Value, int SlotBits>
const Value* TSharedMemo<Words, Value, SlotBits>::Find(const TKey& key) const
{
    const TEntry* pair = entries_ + PairOf(key);
    if (Holds(pair[0], key))
        return &pair[0].Remembered;
    if (Holds(pair[1], key))
        return &pair[1].Remembered;
    return nullptr;
}

template <std::size_t Words, class Value, int SlotBits>
void TSharedMemo<Words, Value, SlotBits>::Remember(const TKey& key, const Value& value)
{
    // The newer entry of a pair stands first.
    TEntry* pair = entries_ + PairOf(key);
    if (pair[0].User == user_ && !SameBits(pair[0].Stored, key))
        pair[1] = pair[0];
    pair[0] = {key, value, user_};
}

// The memo's number takes part, so that memos alive at once meeting the same keys
// (the formulas x and y both take cos(s), say) keep them in different slots. Odd
// multipliers spread close bit patterns apart, each word by its own so that the
// products need not wait for each other; the top bits are the best mixed.
template <std::size_t Words, class Value, int SlotBits>
std::size_t TSharedMemo<Words, Value, SlotBits>::PairOf(const TKey& key) const
{
    static_assert(SlotBits >= 2, "pairs of slots, more than one pair");
    constexpr std::uint64_t kMix[] = {0x9E3779B97F4A7C15u, 0xC2B2AE3D27D4EB4Fu, 0x165667B19E3779F9u};
    std::uint64_t mixed = ((std::uint64_t{user_} << 32) ^ key[0]) * kMix[0];
    for (std::size_t i = 1; i < Words; ++i)
        mixed ^= key[i] * kMix[i % 3];
    return 2 * static_cast<std::size_t>(mixed >> (64 - (SlotBits - 1)));
}
