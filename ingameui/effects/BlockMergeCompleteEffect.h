#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UISprite.h"
#include "ingameui/effects/KXUIEffect.h"
#include "uikit/depth/KXUIWidgetDepthController.h"

namespace kx {

enum class BlockType : std::int32_t;
enum class GimmickType : std::int32_t;

// The merge flash: the images of the two merged blocks turn into one. It lasts as long as all its clips.
class KXUIEffect_BlockMergeComplete final
    : public engine::Cloneable<KXUIEffect_BlockMergeComplete, KXUIEffect> {
public:
    // The clips of m_ClipContainer, played one after the other.
    static constexpr const char* kClipNames[] = {"Merge", "MergeEnd"};

    engine::Ref<engine::ui::Animation> m_ClipContainer;
    engine::Ref<engine::ui::UISprite> m_Sprite1;
    engine::Ref<engine::ui::UISprite> m_Sprite2;
    engine::Ref<KXUIWidgetDepthController> m_Sprite1DepthController;
    engine::Ref<KXUIWidgetDepthController> m_Sprite2DepthController;
    engine::Ref<engine::Node> m_MergeTransform;
    std::vector<engine::Ref<engine::Node>> m_MergeInverseTransform;

    // sideBySide 1: the pair lies in one row; firstOnTop 1: the first block draws above the second.
    bool StartAnimation(int sideBySide, int firstOnTop, BlockType block1, GimmickType gimmick1,
                        BlockType block2, GimmickType gimmick2);
    float GetDuration() const { return duration_; }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnCreate() override;
    void OnInitEffect() override;
    void OnUpdateEffect() override;

private:
    float duration_ = 4.0f;
};

}  // namespace kx
