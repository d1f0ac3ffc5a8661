/*
 * Carries the behaviour common to the skill items. Awake ties the two buttons to their handlers,
 * and Store keeps the skill's UID and the callback that those handlers use later. The icon tap
 * passes the UID to the callback, while the explain tap opens a popup for the same UID. Until
 * Store has run, the UID is 0 and the icon tap does nothing.
 */
#include "ingameui/popups/skillselect/KXUISkillItemBase.h"

#include <memory>

#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "foundation/nodes/TransformUtil.h"
#include "ingameui/popups/skillexplain/KXPopup_IngameSkillExplain.h"
#include "ingameui/popups/skillselect/SkillIconArt.h"
#include "popups/core/framework/PopupButtonBinding.h"
#include "popups/core/helper/PopupHelper.h"
#include "tables/records/SkillRecords.h"

namespace kx {

// The callback and UID are left out, so a clone does not report the source's skill.
KXUISkillItemBase::KXUISkillItemBase(const KXUISkillItemBase& other)
    : Component(other),
      m_IconSprite(other.m_IconSprite),
      m_tweener(other.m_tweener),
      m_Label(other.m_Label),
      m_IconButton(other.m_IconButton),
      m_ExplainButton(other.m_ExplainButton) {}

// The handlers capture this object, so each clone must bind its own buttons. The references have
// to be remapped by then, or the handlers would land on the source's buttons.
void KXUISkillItemBase::Awake() {
    BindPopupButton(m_IconButton, "OnClickSkillIcon", [this] { OnClickSkillIcon(); });
    BindPopupButton(m_ExplainButton, "OnClickExplain", [this] { OnClickExplain(); });
}

void KXUISkillItemBase::Store(const KXSkillData& row, ClickCallback onClick) {
    onClick_ = std::move(onClick);
    skillUid_ = row.UID;
}

void KXUISkillItemBase::SetIcon(const std::string& atlas, const std::string& sprite) {
    atlasName_ = atlas;
    spriteName_ = sprite;
    SkillIconArt::Apply(m_IconSprite.Get(), atlas, sprite);
}

void KXUISkillItemBase::SetParent(engine::Transform* parent) {
    TransformUtil::AttachChild(parent, &GetTransform());
}

void KXUISkillItemBase::SetActive(bool active) {
    GetNode().SetActive(active);
}

bool KXUISkillItemBase::GetActive() const {
    return GetNode().IsActiveSelf();
}

// Falls back to the item's own position when there is no icon sprite.
engine::Vec3 KXUISkillItemBase::GetIconWorldPos() const {
    const engine::ui::UISprite* icon = m_IconSprite.Get();
    return icon != nullptr ? icon->GetTransform().GetPosition() : GetTransform().GetPosition();
}

void KXUISkillItemBase::UpdateLabel() {
    if (engine::ui::UILabel* label = m_Label.Get()) {
        // Emptied first, so that setting the question mark is a change even when the label already
        // shows it.
        label->SetText("");
        label->SetText("?");
    }
}

void KXUISkillItemBase::ResetTween() {
    if (engine::ui::UITweener* tween = m_tweener.Get()) {
        // Rewinds between two forward plays, so an item shown before starts its tween from the
        // beginning again.
        tween->PlayForward();
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void KXUISkillItemBase::OnClickSkillIcon() {
    if (onClick_) {
        onClick_(skillUid_);
    }
}

void KXUISkillItemBase::OnClickExplain() {
    auto data = std::make_shared<KXPopup_IngameSkillExplain::SkillExplainData>();
    data->skillUid = skillUid_;
    PopupHelper::OpenPopup(std::move(data));
}

// An override in a derived class has to call this too, or these references stay on the source's
// parts.
void KXUISkillItemBase::RemapReferences(const engine::CloneMap& map) {
    m_IconSprite = map.Remap(m_IconSprite);
    m_tweener = map.Remap(m_tweener);
    m_Label = map.Remap(m_Label);
    m_IconButton = map.Remap(m_IconButton);
    m_ExplainButton = map.Remap(m_ExplainButton);
}

}  // namespace kx
