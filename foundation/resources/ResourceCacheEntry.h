#pragma once

#include <memory>
#include <typeindex>

#include "engine/Asset.h"
#include "engine/Node.h"
#include "engine/Ref.h"

namespace kx {

// One cached asset (a template prototype or a typed asset) and the cache-clock time it expires at.
class ResourceCacheEntry {
public:
    // False for none or a destroyed node.
    bool SetAsset(const engine::Node* prototype);
    // False for none; the entry remembers the kind it was loaded as.
    bool SetAsset(std::shared_ptr<engine::Asset> asset, std::type_index kind);

    const engine::Node* GetTemplate() const { return prototype_.Get(); }
    const std::shared_ptr<engine::Asset>& GetAsset() const { return asset_; }
    bool HoldsTemplate() const { return holdsTemplate_; }
    std::type_index GetKind() const { return kind_; }
    // Whether what it holds is still there.
    bool IsAlive() const { return holdsTemplate_ ? prototype_.Get() != nullptr : asset_ != nullptr; }

    float GetExpiresAt() const { return expiresAt_; }
    void SetExpiresAt(float time) { expiresAt_ = time; }
    bool IsExpired(float clock) const { return clock >= expiresAt_; }
    void Clear();

private:
    engine::Ref<const engine::Node> prototype_;
    std::shared_ptr<engine::Asset> asset_;
    std::type_index kind_ = typeid(void);
    bool holdsTemplate_ = false;
    float expiresAt_ = 0.0f;
};

}  // namespace kx
