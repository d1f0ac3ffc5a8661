#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/Ref.h"
#include "ingameui/popups/skillselect/KXUISkillItemBase.h"

namespace kx {

// One selectable skill of the skill select popup.
class KXUISelectSkillObject final : public engine::Cloneable<KXUISelectSkillObject, KXUISkillItemBase> {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/SelectSkill/UISelectSkillObject";

    // Template settings.
    engine::Ref<engine::Node> m_TutorialFocosObject;

    // A new item from its template; none when the template is missing.
    static KXUISelectSkillObject* Create();
    // Keeps the callback and the skill and shows the row's icon.
    bool Set(const KXSkillData& row, ClickCallback onClick);
    // The name the tutorial points at; the first name given stays.
    void AddTutorialFocusComponent(const std::string& name);
    const std::string& GetTutorialFocusName() const { return tutorialFocusName_; }

    void RemapReferences(const engine::CloneMap& map) override;

private:
    std::string tutorialFocusName_;
};

}  // namespace kx
