#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "foundation/display/LabelColorStyle.h"

namespace kx {

// Flies an icon from a start position and rotation to where its root node stands, spinning it back
// upright and growing it from the start width to its own size.
class KXMoveRotationDirect : public engine::Cloneable<KXMoveRotationDirect> {
public:
    float m_Duration = 2;
    engine::Ref<engine::Node> m_ScaleTransform;
    engine::Ref<engine::ui::UISprite> m_Sprite;
    engine::Ref<engine::ui::UILabel> m_Label;
    engine::Ref<engine::Node> m_Root;
    std::vector<engine::Ref<engine::ui::UITweener>> m_TwContainer;

    struct DirectArgs {
        float startDelayTime = 0;
        float endDelayTime = 0;
        engine::Vec3 startWorldPos;
        engine::Quat startWorldRot;
        float scaleFactor = 1;
        std::shared_ptr<const engine::ui::UIAtlas> atlas;
        std::string spriteName;
        int width = 0;
        int32_t unused = 0;
        int count = 0;
        LabelColorStyle labelPropInfo;
    };

    // The routine that plays the flight; the caller runs it on this component, so it stops with it.
    engine::Routine StartDirect(DirectArgs args);
    void SetActive(bool active);

    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace kx
