/*
 * Fills an entry with either a node prototype or a typed asset, not both: each SetAsset clears the
 * old content first, but only after its input passed the check, so a refused input leaves the
 * entry unchanged.
 */
#include "foundation/resources/ResourceCacheEntry.h"

namespace kx {

bool ResourceCacheEntry::SetAsset(const engine::Node* prototype) {
    if (prototype == nullptr || !prototype->IsAlive()) {
        return false;
    }
    Clear();
    prototype_ = prototype;
    holdsTemplate_ = true;
    kind_ = typeid(engine::Node);
    return true;
}

bool ResourceCacheEntry::SetAsset(std::shared_ptr<engine::Asset> asset, std::type_index kind) {
    if (!asset) {
        return false;
    }
    Clear();
    asset_ = std::move(asset);
    kind_ = kind;
    return true;
}

void ResourceCacheEntry::Clear() {
    prototype_.Reset();
    asset_.reset();
    holdsTemplate_ = false;
}

}  // namespace kx
