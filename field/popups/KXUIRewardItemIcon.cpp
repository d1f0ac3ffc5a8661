/*
 * Creates reward icons from the registered template and fills them with a picture, a count and an
 * item id. Create gives a detached icon, SetParent places it, and Set can be called again on the
 * same icon because it rewrites the sprite, the label state and the stored values. Parts whose
 * reference is empty are skipped.
 */
#include "field/popups/KXUIRewardItemIcon.h"

#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "engine/ui/UIAtlas.h"
#include "foundation/display/UIDisplayUtil.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/nodes/TransformUtil.h"
#include "foundation/resources/ResourceCache.h"

namespace kx {

// Null passes through each step, so the result is also null when the instance lacks the component.
KXUIRewardItemIcon* KXUIRewardItemIcon::Create() {
    const engine::Node* prototype = ResourceCache::Load<engine::Node>(kTemplatePath);
    engine::Node* node = prototype != nullptr ? NodeUtil::Instantiate(prototype) : nullptr;
    return node != nullptr ? node->GetComponent<KXUIRewardItemIcon>() : nullptr;
}

void KXUIRewardItemIcon::Set(const std::string& atlasName, const std::string& spriteName, uint32_t itemId,
                             int32_t count) {
    if (auto* icon = m_IconSprite.Get()) {
        icon->atlas = atlasName.empty() ? nullptr : ResourceCache::Load<engine::ui::UIAtlas>(atlasName);
        icon->spriteName = spriteName;
        icon->MakePixelPerfect();
    }
    // A count of 1 leaves only the picture, while 12 goes through SetCountText, which also turns
    // the label back on after an earlier call hid it.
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

void KXUIRewardItemIcon::SetScale(float factor) {
    if (auto* icon = m_IconSprite.Get()) {
        icon->GetTransform().SetLocalScale({factor, factor, factor});
    }
}

void KXUIRewardItemIcon::SetActive(bool active) {
    GetNode().SetActive(active);
}

void KXUIRewardItemIcon::SetParent(engine::Node* parent) {
    TransformUtil::AttachChild(parent != nullptr ? &parent->GetTransform() : nullptr, &GetTransform());
}

void KXUIRewardItemIcon::SetActiveSliderGroup(bool active) {
    if (auto* group = m_SliderGroup.Get()) {
        group->SetActive(active);
    }
}

// Resets only the stored id and count; the picture and label keep what the last Set gave them.
void KXUIRewardItemIcon::Clear() {
    itemId_ = 0;
    count_ = 0;
}

void KXUIRewardItemIcon::RemapReferences(const engine::CloneMap& map) {
    m_IconSprite = map.Remap(m_IconSprite);
    m_CountLabel = map.Remap(m_CountLabel);
    m_SliderGroup = map.Remap(m_SliderGroup);
    m_SliderLabel = map.Remap(m_SliderLabel);
    m_Slider = map.Remap(m_Slider);
}

}  // namespace kx
