#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "tables/TagIdIndex.h"

namespace kx {

// Map of rows by integer key that keeps file order and looks keys up in one flat index.
template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, std::unique_ptr<V>>;

    // False, and nothing changes, when the key is present already.
    bool Insert(K key, std::unique_ptr<V> value) {
        if (!m_Index.Insert(key, static_cast<uint32_t>(m_Entries.size()))) {
            return false;
        }
        m_Entries.emplace_back(key, std::move(value));
        return true;
    }
    V* Find(const K& key) const {
        const uint32_t position = m_Index.Find(key);
        return position == m_Index.kNone ? nullptr : m_Entries[position].second.get();
    }
    // Moves the value out of the map; the entry stays with no value until the map is dropped.
    std::unique_ptr<V> Extract(const K& key) {
        const uint32_t position = m_Index.Find(key);
        return position == m_Index.kNone ? nullptr : std::move(m_Entries[position].second);
    }
    bool Contains(const K& key) const { return m_Index.Find(key) != m_Index.kNone; }
    void Reserve(size_t count) {
        m_Entries.reserve(count);
        m_Index.Reserve(count);
    }
    void Clear() {
        m_Entries.clear();
        m_Index.Clear();
    }
    size_t Size() const { return m_Entries.size(); }
    bool Empty() const { return m_Entries.empty(); }
    const Entry& At(size_t i) const { return m_Entries[i]; }
    typename std::vector<Entry>::const_iterator begin() const { return m_Entries.begin(); }
    typename std::vector<Entry>::const_iterator end() const { return m_Entries.end(); }

private:
    std::vector<Entry> m_Entries;
    TagIdIndex<K> m_Index;
};

}  // namespace kx
