/*
 * Switches a stage button between its two backgrounds and lets a skill icon open the explanation
 * popup for the skill last given to Set, whose id is kept even when no sprite is linked.
 */
#include "popups/tutorial/overlay/KXTutorialStageButton.h"

#include <memory>

#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "ingameui/popups/skillexplain/KXPopup_IngameSkillExplain.h"
#include "popups/core/helper/PopupHelper.h"
#include "tables/records/SkillRecords.h"

namespace kx {

void KXTutorialStageButton::ShowBackgrounds(bool active) {
    if (engine::ui::UIWidget* on = m_ActiveBG.Get()) {
        on->GetNode().SetActive(active);
    }
    if (engine::ui::UIWidget* off = m_DeactiveBG.Get()) {
        off->GetNode().SetActive(!active);
    }
}

// A cloned button must point at its own sprites: without this step ShowBackgrounds on the copy
// would toggle the template's. A reference field added later needs its line here.
void KXTutorialStageButton::RemapReferences(const engine::CloneMap& map) {
    m_ActiveBG = map.Remap(m_ActiveBG);
    m_DeactiveBG = map.Remap(m_DeactiveBG);
}

void KXTutorialStageSkillIcon::Set(const KXSkillData& skill) {
    skillId_ = skill.UID;
    if (engine::ui::UISprite* icon = m_IconSprite.Get()) {
        icon->spriteName = skill.IconSprite;
    }
}

void KXTutorialStageSkillIcon::OnClickExplain() {
    auto data = std::make_shared<KXPopup_IngameSkillExplain::SkillExplainData>();
    data->skillUid = skillId_;
    PopupHelper::OpenPopup(data);
}

void KXTutorialStageSkillIcon::RemapReferences(const engine::CloneMap& map) {
    m_IconSprite = map.Remap(m_IconSprite);
}

}  // namespace kx
