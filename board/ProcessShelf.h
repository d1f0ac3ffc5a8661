#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace kx {

// What a released pool, finder or stage leaves for the next one of its kind, so that the game playing stage
// after stage builds its work memory once. Process-wide and never destroyed, so that something released
// while the process ends still finds it; used from the game thread only, like the pools themselves.
template <typename T>
class ProcessShelf {
public:
    // The item put last, if any waits.
    static std::optional<T> Take() {
        auto& items = Items();
        if (items.empty()) {
            return std::nullopt;
        }
        std::optional<T> item(std::move(items.back()));
        items.pop_back();
        return item;
    }
    // Keeps `item` unless `most` items wait already.
    static void Put(T item, std::size_t most = std::numeric_limits<std::size_t>::max()) {
        if (Items().size() < most) {
            Items().push_back(std::move(item));
        }
    }
    static std::size_t Size() { return Items().size(); }

private:
    static std::vector<T>& Items() {
        static auto* items = new std::vector<T>();
        return *items;
    }
};

}  // namespace kx
