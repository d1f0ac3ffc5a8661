#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/UIGrid.h"
#include "ingameui/popups/skillselect/KXUISelectSkillIconMover.h"
#include "ingameui/popups/skillselect/KXUISelectSkillObject.h"
#include "popups/core/framework/KXPopupObject.h"
#include "uikit/buttons/UIButton.h"

namespace kx {

// The choice of a skill from a gold or present box: one item per candidate, whose icon first flies from
// where the box opened to the item while the window fades in. A tap on an item picks that skill
// (confirm); the close button declines (cancel); the back key does nothing.
class KXPopup_SkillSelect : public engine::Cloneable<KXPopup_SkillSelect, KXPopupObject> {
public:
    class SkillSelectData : public PopupData {
    public:
        SkillSelectData() : PopupData(PopupKind::SkillSelect) {}
        engine::Vec3 startWorldPosition;
        // In offer order.
        std::vector<std::uint32_t> candidateSkillUids;
        // Written with the pick.
        std::uint32_t selectedSkillUid = 0;
        engine::Vec3 targetWorldPosition;
    };

    static constexpr const char* kItemNameFormat = "UISkillObject_";

    // Template settings.
    engine::Ref<engine::ui::TweenAlpha> m_twAlpha;
    engine::Ref<engine::ui::UIGrid> m_SkillIconGrid;
    // Their number limits how many candidates fly.
    std::vector<engine::Ref<KXUISelectSkillIconMover>> m_SkillIconMoverContainer;
    engine::Ref<UIButton> m_CloseButton;

    KXPopup_SkillSelect() = default;
    KXPopup_SkillSelect(const KXPopup_SkillSelect& other);

    void OnClick_Close() { Close(false); }
    void OnSelectSkill(std::uint32_t uid);

    KXUISelectSkillIconMover* GetIconMover(int index) const;
    KXUISelectSkillObject* FindSkillObject(std::uint32_t uid) const;
    const std::vector<engine::Ref<KXUISelectSkillObject>>& SkillObjects() const { return skillObjects_; }
    const SkillSelectData* GetData() const { return data_.get(); }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    bool OnInitialize() override;
    bool CanAcceptData(const PopupData* data) override;
    bool OnShow(PopupData& data) override;
    // The choice cannot be dismissed with the back key.
    bool OnBackKey() override { return true; }

private:
    void UpdateUIAll();
    void HideIconMovers();
    void ShowCandidateSkills();
    void MoveSkillIcon();
    bool IsCandidate(std::uint32_t uid) const;

    std::vector<engine::Ref<KXUISelectSkillObject>> skillObjects_;
    std::shared_ptr<SkillSelectData> data_;
};

}  // namespace kx
