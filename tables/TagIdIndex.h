#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace kx {

// Positions by integer key in one flat table (open addressing, linear probing, at most half full): a
// table set looks up ids by the thousand, and a node per id would cost an allocation each.
template <class K>
class TagIdIndex {
    static_assert(std::is_integral_v<K> && sizeof(K) <= 4, "keys are 32-bit ids");

public:
    static constexpr uint32_t kNone = UINT32_MAX;

    // Room for `count` keys without growing.
    void Reserve(size_t count) {
        if (count * 2 > m_Slots.size()) {
            Grow(count * 2);
        }
    }
    // The position stored under the key, or kNone.
    uint32_t Find(K key) const {
        if (m_Slots.empty()) {
            return kNone;
        }
        for (size_t i = SlotOf(key);; i = (i + 1) & (m_Slots.size() - 1)) {
            const Slot& slot = m_Slots[i];
            if (slot.position == kNone || slot.key == key) {
                return slot.position;
            }
        }
    }
    // False, and nothing changes, when the key is present already.
    bool Insert(K key, uint32_t position) {
        const size_t before = m_Size;
        FindOrInsert(key, position);
        return m_Size != before;
    }
    // The position stored under the key; one not yet there is entered with `position`.
    uint32_t FindOrInsert(K key, uint32_t position) {
        if ((m_Size + 1) * 2 > m_Slots.size()) {
            Grow((m_Size + 1) * 2);
        }
        for (size_t i = SlotOf(key);; i = (i + 1) & (m_Slots.size() - 1)) {
            Slot& slot = m_Slots[i];
            if (slot.position == kNone) {
                slot = {key, position};
                ++m_Size;
                return position;
            }
            if (slot.key == key) {
                return slot.position;
            }
        }
    }
    void Clear() {
        m_Slots.clear();
        m_Size = 0;
    }
    size_t Size() const { return m_Size; }

private:
    struct Slot {
        K key;
        uint32_t position;
    };

    size_t SlotOf(K key) const {
        // Fibonacci hashing spreads ids that differ only above their low byte (the category byte).
        const uint64_t mixed = static_cast<uint64_t>(static_cast<uint32_t>(key)) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(mixed >> m_Shift);
    }
    void Grow(size_t atLeast) {
        size_t capacity = 16;
        unsigned bits = 4;
        while (capacity < atLeast) {
            capacity *= 2;
            ++bits;
        }
        std::vector<Slot> old = std::exchange(m_Slots, std::vector<Slot>(capacity, Slot{K{}, kNone}));
        m_Shift = 64 - bits;
        m_Size = 0;
        for (const Slot& slot : old) {
            if (slot.position != kNone) {
                Insert(slot.key, slot.position);
            }
        }
    }

    std::vector<Slot> m_Slots;
    size_t m_Size = 0;
    unsigned m_Shift = 60;
};

}  // namespace kx
