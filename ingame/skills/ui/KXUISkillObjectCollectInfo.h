#pragma once

#include "board/kinds/BlockKinds.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"

namespace kx {

// A counter of one block kind for templates: its icon, "current / total", a progress slider and a tween
// that pulses when the count grows.
class KXUISkillObjectCollectInfo final : public engine::Cloneable<KXUISkillObjectCollectInfo> {
public:
    // Template settings.
    BlockType m_BlockType = BlockType::None;
    engine::Ref<engine::ui::UITweener> m_Tween;
    engine::Ref<engine::ui::UISprite> m_TypeIcon;
    engine::Ref<engine::ui::UISlider> m_Slider;
    engine::Ref<engine::ui::UILabel> m_CountLabel;

    // A total of 0 leaves the slider empty instead of handing it no finite value.
    void SetCountInfo(int current, int total);
    void ResetInfo();
    void PlayCollectIncCountDirect();
    engine::Vec3 GetCollectIconWorldPos() const;

    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace kx
