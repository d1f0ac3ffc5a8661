#pragma once

#include <string>

#include "boardview/blocks/BlockAnimationType.h"
#include "engine/Component.h"

namespace engine {
class Node;
}

namespace kx {

// Process-wide block settings (the node "BlockPropertyData") and the clip name of every block state.
class KXBlockPropertyData : public engine::Cloneable<KXBlockPropertyData> {
public:
    static constexpr const char* TemplatePath = "Prefab/Common/BlockPropertyData";
    static constexpr const char* InstanceName = "BlockPropertyData";

    // Registers the template builder of TemplatePath.
    static void RegisterTemplate();
    // A new node copied from the template; none when the template is not registered.
    static engine::Node* Create();
    // The state's own name; empty for None, MaxCount and unknown values, which play nothing.
    static const std::string& GetStateClipName(BlockAnimationType state);

    void SetUIBlockObjectCache(bool on) { uiBlockObjectCache_ = on; }
    bool GetUIBlockObjectCache() const { return uiBlockObjectCache_; }
    void CopyFrom(const KXBlockPropertyData& other) { uiBlockObjectCache_ = other.uiBlockObjectCache_; }

private:
    bool uiBlockObjectCache_ = false;
};

}  // namespace kx
