#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kx {

// Map of rows by key that keeps file order and looks keys up by hash.
template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, std::unique_ptr<V>>;

    // False, and nothing changes, when the key is present already.
    bool Insert(K key, std::unique_ptr<V> value) {
        if (m_Index.count(key) != 0) {
            return false;
        }
        m_Index.emplace(key, m_Entries.size());
        m_Entries.emplace_back(key, std::move(value));
        return true;
    }
    V* Find(const K& key) const {
        auto it = m_Index.find(key);
        return it == m_Index.end() ? nullptr : m_Entries[it->second].second.get();
    }
    // Moves the value out of the map; the entry stays with no value until the map is dropped.
    std::unique_ptr<V> Extract(const K& key) {
        auto it = m_Index.find(key);
        return it == m_Index.end() ? nullptr : std::move(m_Entries[it->second].second);
    }
    bool Contains(const K& key) const { return m_Index.count(key) != 0; }
    void Reserve(size_t count) {
        m_Entries.reserve(count);
        m_Index.reserve(count);
    }
    void Clear() {
        m_Entries.clear();
        m_Index.clear();
    }
    size_t Size() const { return m_Entries.size(); }
    bool Empty() const { return m_Entries.empty(); }
    const Entry& At(size_t i) const { return m_Entries[i]; }
    typename std::vector<Entry>::const_iterator begin() const { return m_Entries.begin(); }
    typename std::vector<Entry>::const_iterator end() const { return m_Entries.end(); }

private:
    std::vector<Entry> m_Entries;
    std::unordered_map<K, size_t> m_Index;
};

}  // namespace kx
