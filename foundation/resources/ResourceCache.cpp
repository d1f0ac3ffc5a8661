/*
 * Keeps loaded assets under their paths in one map shared by the whole class and drops those past
 * their time. Load looks here first and adds what ResourceLoader finds. Add stamps entries against
 * clock_, which moves only through AdvanceClock, and ReleaseExpired compares the stamps with that
 * same clock.
 */
#include "foundation/resources/ResourceCache.h"

#include <vector>

#include "engine/Log.h"
#include "foundation/time/TimeHelper.h"

namespace kx {

ResourceCache::EntryMap& ResourceCache::Entries() {
    // Built on first use, so it does not depend on the order of static initialisation.
    static EntryMap entries = [] {
        EntryMap map;
        map.reserve(1024);
        return map;
    }();
    return entries;
}

bool ResourceCache::Add(std::string_view path, ResourceCacheEntry entry) {
    if (path.empty() || Contains(path)) {
        return false;
    }
    // Added at clock 300, an entry expires at 1500, and counts as expired from exactly 1500 on.
    entry.SetExpiresAt(clock_ + kEntryLifetime);
    Entries().emplace(std::string(path), std::move(entry));
    return true;
}

bool ResourceCache::Remove(std::string_view path) {
    const auto found = Entries().find(path);
    if (found == Entries().end()) {
        return false;
    }
    found->second.Clear();
    Entries().erase(found);
    return true;
}

bool ResourceCache::Contains(std::string_view path) {
    return Entries().contains(path);
}

void ResourceCache::AdvanceClock() {
    clock_ += TimeHelper::GetDeltaTime();
}

void ResourceCache::ReleaseExpired() {
    // The paths are copied out first because Remove erases from the map, which would invalidate
    // the iterator of a loop still running over it.
    std::vector<std::string> expired;
    for (const auto& [path, entry] : Entries()) {
        if (entry.IsExpired(clock_)) {
            expired.push_back(path);
        }
    }
    for (const auto& path : expired) {
        Remove(path);
    }
}

void ResourceCache::Clear() {
    Entries().clear();
}

void ResourceCache::ReportKindMismatch(const std::string& path, const char* requested) {
    engine::Log::Error("Resource \"" + path + "\" is cached as another kind of asset than the requested " +
                       requested);
}

}  // namespace kx
