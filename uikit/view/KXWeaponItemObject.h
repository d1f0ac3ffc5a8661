#pragma once

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/ui/Color.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

namespace kx {

// An item icon with a glow, a new-item mark that can fade out and a bobbing position tween.
class KXWeaponItemObject : public engine::Cloneable<KXWeaponItemObject> {
public:
    // Where a skill launched from this icon starts; read by the skill presentation.
    engine::Ref<engine::Node> m_SkillStartPosTransform;
    engine::Ref<engine::ui::UISprite> m_IconSprite;
    engine::Ref<engine::ui::TweenPosition> m_twPosition;
    engine::Ref<engine::ui::UIWidget> m_GlowWidget;
    engine::Ref<engine::ui::UIWidget> m_GlowSprite;
    engine::Ref<engine::ui::UIWidget> m_IsNewSprite;
    engine::Ref<engine::ui::TweenAlpha> m_twNewSprite;

    void SetActiveIsNewIcon(bool active);
    // Fades a shown new-item mark from its current alpha to 0, once.
    void PlayHideNewTween();
    // Keeps the glow's alpha.
    void SetGlowColor(engine::ui::Color color);
    void SetColor(engine::ui::Color color);
    void SetGlowAlpha(float alpha);
    void SetActiveGlow(bool active);
    void PlayLoopPositionTween();
    // Lets a running bob return to its start and stop there.
    void PauseLoopPositionTween();
    void StopPositionTween();
    void SetActive(bool active);
    void SetDepth(int depth);
    void SetParent(engine::Node* parent);

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace kx
