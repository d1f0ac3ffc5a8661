#pragma once

#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/ui/UISprite.h"
#include "ingameui/popups/skillselect/KXUISkillItemBase.h"

namespace kx {

// One skill in the skill explanation popup's list: a check mark and an explanation part, no icon.
class KXUIRankSelectSkillObject final
    : public engine::Cloneable<KXUIRankSelectSkillObject, KXUISkillItemBase> {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/RankSelectSkill/UIRankSelectSkillObject";

    // Template settings.
    engine::Ref<engine::ui::UISprite> m_CheckSprite;
    engine::Ref<engine::Node> m_ExplainGroup;

    static KXUIRankSelectSkillObject* Create();
    // Keeps only the callback and the skill.
    bool Set(const KXSkillData& row, ClickCallback onClick);
    void SetCheckSprite(bool show);
    void SetActiveExplainGroup(bool show);

    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace kx
