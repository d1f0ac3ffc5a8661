#include "field/popups/KXUIRewardItemIcon.h"

#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "foundation/display/UIDisplayUtil.h"

namespace kx {

void KXUIRewardItemIcon::Set(const std::string& spriteName, uint32_t itemId, int32_t count) {
    if (auto* icon = m_IconSprite.Get()) {
        icon->spriteName = spriteName;
    }
    if (count < 2) {
        if (auto* label = m_CountLabel.Get()) {
            label->GetNode().SetActive(false);
        }
    } else {
        SetCountText(count);
    }
    itemId_ = itemId;
    count_ = count;
}

void KXUIRewardItemIcon::SetCountText(int32_t count) {
    if (auto* label = m_CountLabel.Get()) {
        label->GetNode().SetActive(true);
        label->SetText(UIDisplayUtil::FormatBigNumber(count));
    }
}

void KXUIRewardItemIcon::Clear() {
    itemId_ = 0;
    count_ = 0;
}

void KXUIRewardItemIcon::RemapReferences(const engine::CloneMap& map) {
    m_IconSprite = map.Remap(m_IconSprite);
    m_CountLabel = map.Remap(m_CountLabel);
}

}  // namespace kx
