#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

namespace kx {

class KXSkillData;

// A stage of the overlay's tutorial stage selection (kept hidden): its id and its chosen look.
class KXTutorialStageButton : public engine::Cloneable<KXTutorialStageButton> {
public:
    // Template settings.
    engine::Ref<engine::ui::UIWidget> m_ActiveBG;
    engine::Ref<engine::ui::UIWidget> m_DeactiveBG;

    void Set(uint32_t tutorialFieldId) { tutorialFieldId_ = tutorialFieldId; }
    uint32_t TutorialFieldID() const { return tutorialFieldId_; }
    void ActiveUI() { ShowBackgrounds(true); }
    void DeactiveUI() { ShowBackgrounds(false); }

    void RemapReferences(const engine::CloneMap& map) override;

private:
    void ShowBackgrounds(bool active);

    uint32_t tutorialFieldId_ = 0;
};

// A skill shown beside a tutorial stage; its explanation opens the in-game skill explanation popup.
class KXTutorialStageSkillIcon : public engine::Cloneable<KXTutorialStageSkillIcon> {
public:
    // Template settings.
    engine::Ref<engine::ui::UISprite> m_IconSprite;

    void Set(const KXSkillData& skill);
    uint32_t SkillID() const { return skillId_; }
    void OnClickExplain();
    void OnClickEnter() {}

    void RemapReferences(const engine::CloneMap& map) override;

private:
    uint32_t skillId_ = 0;
};

}  // namespace kx
