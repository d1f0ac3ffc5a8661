#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ingame/skills/demo/SkillDemoRunner.h"
#include "ingameui/popups/skillexplain/KXUISkillExplainSystem.h"
#include "popups/core/framework/KXPopupObject.h"
#include "uikit/buttons/UIButton.h"

namespace kx {

class IngameEffectManager;
class KXIngameSoundSystem;
class KXUIRankSelectSkillObject;

// A skill's icon, name and description with a live demonstration of the skill on a small board of its
// own, with its own sound system. Between shows the demonstration's blocks and effects are cleared, so
// every show starts on a clean board.
class KXPopup_IngameSkillExplain : public engine::Cloneable<KXPopup_IngameSkillExplain, KXPopupObject> {
public:
    class SkillExplainData : public PopupData {
    public:
        SkillExplainData() : PopupData(PopupKind::IngameSkillExplain) {}
        std::uint32_t skillUid = 0;
    };

    static constexpr const char* kSoundNodeName = "SkillExplainSoundSYstem";
    static constexpr const char* kItemNamePrefix = "UISkillObject_";

    // Template settings.
    engine::Ref<engine::ui::UISprite> m_SkillSprite;
    engine::Ref<engine::ui::UILabel> m_SkillNameLabel;
    engine::Ref<engine::ui::UILabel> m_SkillExplainLabel;
    engine::Ref<KXUISkillExplainSystem> m_uiSkillExplainSystem;
    engine::Ref<engine::Node> m_SkillIconGrid;
    engine::Ref<engine::Node> m_SkillRewardBoostGroup;
    engine::Ref<UIButton> m_CloseButton;

    // The effect sorting order of the demonstration, above the popup's own.
    static constexpr int kEffectSortingOrderBase = 1;

    KXPopup_IngameSkillExplain();
    KXPopup_IngameSkillExplain(const KXPopup_IngameSkillExplain& other);
    ~KXPopup_IngameSkillExplain() override;

    SkillDemoRunner* Runner() const { return runner_.get(); }
    KXIngameSoundSystem* SoundSystem() const;
    IngameEffectManager* EffectManager() const { return effects_.get(); }
    const SkillExplainData* GetData() const { return data_.get(); }

    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    bool OnInitialize() override;
    bool CanAcceptData(const PopupData* data) override;
    bool OnShow(PopupData& data) override;
    void OnHide() override;
    void OnRelease() override;

private:
    void CreateSkillIcons();
    void DeactivateDemoEffects();

    std::unique_ptr<SkillDemoRunner> runner_;
    std::unique_ptr<IngameEffectManager> effects_;
    engine::Ref<engine::Node> soundNode_;
    std::vector<engine::Ref<KXUIRankSelectSkillObject>> skillIcons_;
    std::shared_ptr<SkillExplainData> data_;
};

}  // namespace kx
