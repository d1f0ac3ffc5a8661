#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UISprite.h"
#include "foundation/sound/players/KXUISound.h"

namespace kx {

// The stage grade as stars: a show animation with a star sound, or at once when skipped.
class KXIngameClearGrade final : public engine::Cloneable<KXIngameClearGrade> {
public:
    static constexpr const char* kShowStarClip = "IngameClearShowStar";

    engine::Ref<engine::ui::UISprite> m_GradeSprite;
    engine::Ref<KXUISound> m_ShowStarSound;
    engine::Ref<engine::ui::Animation> m_Animation;
    engine::Ref<engine::Node> m_SpriteGroup;
    engine::Ref<engine::ui::UISprite> m_SpriteBGGroup;

    // The clip's length in seconds; 0 when there is no such clip (a skip asks for the unnamed one).
    float PlayAnimation(bool skip);
    void ResetAll();
    void ResetSpriteBGGroup();
    void SetActiveSpriteGroup(bool active);
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace kx
