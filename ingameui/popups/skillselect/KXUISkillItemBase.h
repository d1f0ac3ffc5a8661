#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "uikit/buttons/UIButton.h"

namespace kx {

class KXSkillData;

// What the skill items of the select and explanation popups share: the icon, a label, a tween played
// when shown, a tap on the icon that reports the skill and a tap on the explain button that opens the
// skill's explanation above the current popup.
class KXUISkillItemBase : public engine::Component {
public:
    using ClickCallback = std::function<void(std::uint32_t)>;

    // Template settings.
    engine::Ref<engine::ui::UISprite> m_IconSprite;
    engine::Ref<engine::ui::UITweener> m_tweener;
    engine::Ref<engine::ui::UILabel> m_Label;
    engine::Ref<UIButton> m_IconButton;
    engine::Ref<UIButton> m_ExplainButton;

    void SetParent(engine::Transform* parent);
    void SetActive(bool active);
    bool GetActive() const;
    engine::Vec3 GetIconWorldPos() const;
    void UpdateLabel();
    void ResetTween();
    void OnClickSkillIcon();
    void OnClickExplain();

    const std::string& AtlasName() const { return atlasName_; }
    const std::string& SpriteName() const { return spriteName_; }
    std::uint32_t SkillDataID() const { return skillUid_; }

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    KXUISkillItemBase() = default;
    // Template settings only; the run-time state starts empty.
    KXUISkillItemBase(const KXUISkillItemBase& other);

    void Store(const KXSkillData& row, ClickCallback onClick);
    void SetIcon(const std::string& atlas, const std::string& sprite);

private:
    std::string atlasName_;
    std::string spriteName_;
    std::uint32_t skillUid_ = 0;
    ClickCallback onClick_;
};

}  // namespace kx
