#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"

namespace kx {

// The picture of a received item with its count (no count for a single one).
class KXUIRewardItemIcon : public engine::Cloneable<KXUIRewardItemIcon> {
public:
    static constexpr const char* kTemplatePath = "Prefab/UI/Common/UIRewardItemIcon";

    // Template settings.
    engine::Ref<engine::ui::UISprite> m_IconSprite;
    engine::Ref<engine::ui::UILabel> m_CountLabel;
    engine::Ref<engine::Node> m_SliderGroup;
    engine::Ref<engine::ui::UILabel> m_SliderLabel;
    engine::Ref<engine::ui::UISlider> m_Slider;

    // A new icon from its template, not yet attached; none when the template is missing.
    static KXUIRewardItemIcon* Create();

    // An empty atlas name leaves the sprite on the generated pictures.
    void Set(const std::string& atlasName, const std::string& spriteName, uint32_t itemId, int32_t count);
    void SetCountText(int32_t count);
    void SetScale(float factor);
    void SetActive(bool active);
    void SetParent(engine::Node* parent);
    void SetActiveSliderGroup(bool active);
    void Clear();
    uint32_t GetItemId() const { return itemId_; }
    int32_t GetCount() const { return count_; }

    void Awake() override { SetActiveSliderGroup(false); }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    uint32_t itemId_ = 0;
    int32_t count_ = 0;
};

}  // namespace kx
