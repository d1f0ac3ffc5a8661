#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace kx {

// The resources preloaded into the cache at boot, and the two counters of that preload that the intro's
// progress bar reads.
class KXResourceCacheInitializer : public engine::Cloneable<KXResourceCacheInitializer> {
public:
    static constexpr const char* TemplatePath = "Prefab/Common/ResourceCacheInitializer";

    std::vector<std::string> m_InitObjectPathList;

    static void SetTotalResourceInitCount(int count) { total_ = count; }
    static void SetCurrResourceInitCount(int count) { current_ = count; }
    static void IncCurrResourceInitCount() { ++current_; }
    static int GetTotalResourceInitCount() { return total_; }
    static int GetCurrResourceInitCount() { return current_; }

    // The game's list: the pictures the first screens show.
    static void RegisterTemplate();

private:
    static inline int total_ = 0;
    static inline int current_ = 0;
};

}  // namespace kx
