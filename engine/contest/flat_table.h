#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quenlo {

// A table of entries found by a hash, flat in one array: open addressing with linear probing
// from the slot the hash picks, a power of two of slots, at most half of them used, so that a
// lookup reads a cache line or two and adding an entry allocates nothing but when the table
// doubles. An Entry is a plain value whose `key` (a std::uint64_t) is 0 in a free slot and
// never 0 in a used one; what else tells two entries apart, and how an entry is hashed, the
// caller says.
template <class Entry> class FlatTable {
public:
    // `firstSize` (a power of two) is the table's size when its first entry comes.
    explicit FlatTable(std::size_t firstSize) : m_firstSize(firstSize) {}

    // The entry from the slot `hash` picks on for which `same` holds, or nothing.
    template <class Same> [[nodiscard]] const Entry* find(std::uint64_t hash, Same same) const {
        if (m_slots.empty())
            return nullptr;
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t at = hash & mask; m_slots[at].key != 0; at = (at + 1) & mask) {
            if (same(m_slots[at]))
                return &m_slots[at];
        }
        return nullptr;
    }

    // Adds an entry that the table does not hold yet; `hashOf` gives any entry's hash, for the
    // entries moved when the table doubles.
    template <class HashOf> void add(const Entry& entry, HashOf hashOf) {
        if ((m_used + 1) * 2 > m_slots.size())
            grow(hashOf);
        place(entry, hashOf(entry));
        ++m_used;
    }

    [[nodiscard]] bool empty() const { return m_used == 0; }

private:
    void place(const Entry& entry, std::uint64_t hash) {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t at = hash & mask;
        while (m_slots[at].key != 0)
            at = (at + 1) & mask;
        m_slots[at] = entry;
    }

    template <class HashOf> void grow(HashOf hashOf) {
        std::vector<Entry> old(std::max(m_firstSize, m_slots.size() * 2), Entry{});
        old.swap(m_slots);
        for (const Entry& entry : old) {
            if (entry.key != 0)
                place(entry, hashOf(entry));
        }
    }

    std::size_t m_firstSize;
    std::vector<Entry> m_slots;
    std::size_t m_used = 0;
};

} // namespace quenlo
