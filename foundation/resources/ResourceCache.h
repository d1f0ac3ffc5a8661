#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "foundation/resources/ResourceCacheEntry.h"
#include "foundation/resources/ResourceLoader.h"

namespace kx {

// The path-keyed cache in front of ResourceLoader. An entry lives 1200 cache-seconds from the moment it
// was added (a hit does not extend it); the cache clock runs on scaled game time, and expired entries
// are dropped only by ReleaseExpired, which runs once per scene switch.
class ResourceCache {
public:
    static constexpr float kEntryLifetime = 1200.0f;

    static bool Init() { return true; }

    template <class T>
    static LoadedResource<T> Load(std::string_view path) {
        if (path.empty()) {
            return nullptr;
        }
        // Looked up by the path as given: a hit makes no key string.
        auto found = Entries().find(path);
        if (found == Entries().end()) {
            if (!LoadAndAdd<T>(std::string(path))) {
                return nullptr;
            }
            found = Entries().find(path);
        }
        const ResourceCacheEntry& entry = found->second;
        if (!entry.IsAlive()) {
            return nullptr;
        }
        if (entry.GetKind() != typeid(T) && !IsKindOf<T>(entry)) {
            ReportKindMismatch(found->first, typeid(T).name());
            return nullptr;
        }
        if constexpr (std::is_same_v<T, engine::Node>) {
            return entry.GetTemplate();
        } else {
            return std::dynamic_pointer_cast<T>(entry.GetAsset());
        }
    }

    // False for an empty path or one already cached; otherwise stamps the expiry and keeps the entry.
    static bool Add(std::string_view path, ResourceCacheEntry entry);
    static bool Remove(std::string_view path);
    static bool Contains(std::string_view path);
    static size_t Count() { return Entries().size(); }

    static float GetClock() { return clock_; }
    // Once per frame: the clock moves by the scaled time of the last frame.
    static void AdvanceClock();
    static void ReleaseExpired();
    // Forgets every entry; the clock keeps its value.
    static void Clear();

private:
    struct PathHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view path) const noexcept {
            return std::hash<std::string_view>{}(path);
        }
    };
    using EntryMap = std::unordered_map<std::string, ResourceCacheEntry, PathHash, std::equal_to<>>;
    static EntryMap& Entries();

    template <class T>
    static bool LoadAndAdd(const std::string& path) {
        ResourceCacheEntry entry;
        if constexpr (std::is_same_v<T, engine::Node>) {
            if (!entry.SetAsset(ResourceLoader::Load<engine::Node>(path))) {
                return false;
            }
        } else {
            if (!entry.SetAsset(ResourceLoader::Load<T>(path), typeid(T))) {
                return false;
            }
        }
        return Add(path, std::move(entry));
    }

    // An asset cached as a derived kind may be read as its base.
    template <class T>
    static bool IsKindOf(const ResourceCacheEntry& entry) {
        if constexpr (std::is_same_v<T, engine::Node>) {
            return entry.HoldsTemplate();
        } else {
            return !entry.HoldsTemplate() && std::dynamic_pointer_cast<T>(entry.GetAsset()) != nullptr;
        }
    }

    static void ReportKindMismatch(const std::string& path, const char* requested);

    static inline float clock_ = 0.0f;
};

}  // namespace kx
