/*
 * Shows one reward icon and remembers which item and how many it stands for, so that other code
 * can read them back from the icon. Set activates the node and Clear hides it; the owning cell
 * counts active nodes when it lays the icons out.
 */
#include "platform/shop/KXUIGoldShopRewardItemObject.h"

#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "engine/ui/UIAtlas.h"
#include "foundation/resources/ResourceCache.h"

namespace kx {

void KXUIGoldShopRewardItemObject::Set(const std::string& atlasName, const std::string& spriteName,
                                       const std::string& countText, uint32_t itemUid, int32_t count) {
    GetNode().SetActive(true);
    if (auto* icon = m_IconSprite.Get()) {
        icon->atlas = atlasName.empty() ? nullptr : ResourceCache::Load<engine::ui::UIAtlas>(atlasName);
        icon->spriteName = spriteName;
    }
    if (auto* label = m_CountLabel.Get()) {
        label->SetText(countText);
    }
    itemUid_ = itemUid;
    itemCount_ = count;
}

void KXUIGoldShopRewardItemObject::Clear() {
    GetNode().SetActive(false);
    if (auto* label = m_CountLabel.Get()) {
        label->SetText("");
    }
    // A UID of 0 means "no item"; readers of ItemUID skip such an icon.
    itemUid_ = 0;
    itemCount_ = 0;
}

void KXUIGoldShopRewardItemObject::RemapReferences(const engine::CloneMap& map) {
    m_IconSprite = map.Remap(m_IconSprite);
    m_CountLabel = map.Remap(m_CountLabel);
}

}  // namespace kx
