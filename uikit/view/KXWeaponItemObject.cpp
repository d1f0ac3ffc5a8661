#include "uikit/view/KXWeaponItemObject.h"

#include "engine/CloneMap.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/nodes/TransformUtil.h"
#include "uikit/view/RestartTween.h"

namespace kx {

void KXWeaponItemObject::Awake() {
    GetTransform().SetLocalScale({1, 1, 1});
    SetActiveIsNewIcon(false);
}

void KXWeaponItemObject::SetActiveIsNewIcon(bool active) {
    if (engine::ui::UIWidget* mark = m_IsNewSprite.Get()) {
        NodeUtil::SetActive(mark->GetNode(), active);
    }
}

void KXWeaponItemObject::PlayHideNewTween() {
    engine::ui::TweenAlpha* tween = m_twNewSprite.Get();
    engine::ui::UIWidget* mark = m_IsNewSprite.Get();
    if (!tween || !mark || !mark->GetNode().IsActiveSelf()) {
        return;
    }
    tween->style = engine::ui::UITweener::Style::Once;
    tween->from = mark->GetAlpha();
    tween->to = 0;
    RestartTweenForward(*tween);
}

void KXWeaponItemObject::SetGlowColor(engine::ui::Color color) {
    if (engine::ui::UIWidget* glow = m_GlowSprite.Get()) {
        color.a = glow->GetAlpha();
        glow->SetColor(color);
    }
}

void KXWeaponItemObject::SetColor(engine::ui::Color color) {
    if (engine::ui::UISprite* icon = m_IconSprite.Get()) {
        icon->SetColor(color);
    }
}

void KXWeaponItemObject::SetGlowAlpha(float alpha) {
    if (engine::ui::UIWidget* glow = m_GlowWidget.Get()) {
        glow->SetAlpha(alpha);
    }
}

void KXWeaponItemObject::SetActiveGlow(bool active) {
    if (engine::ui::UIWidget* glow = m_GlowWidget.Get()) {
        NodeUtil::SetActive(glow->GetNode(), active);
    }
}

void KXWeaponItemObject::PlayLoopPositionTween() {
    if (engine::ui::TweenPosition* tween = m_twPosition.Get()) {
        tween->style = engine::ui::UITweener::Style::PingPong;
        tween->SetEnabled(true);
    }
}

void KXWeaponItemObject::PauseLoopPositionTween() {
    engine::ui::TweenPosition* tween = m_twPosition.Get();
    if (tween && tween->IsEnabled()) {
        tween->style = engine::ui::UITweener::Style::Once;
        tween->PlayReverse();
    }
}

void KXWeaponItemObject::StopPositionTween() {
    if (engine::ui::TweenPosition* tween = m_twPosition.Get()) {
        tween->SetEnabled(false);
        TransformUtil::ResetLocal(&tween->GetTransform());
    }
}

void KXWeaponItemObject::SetActive(bool active) {
    NodeUtil::SetActive(GetNode(), active);
}

void KXWeaponItemObject::SetDepth(int depth) {
    if (engine::ui::UISprite* icon = m_IconSprite.Get()) {
        icon->SetDepth(depth);
    }
}

void KXWeaponItemObject::SetParent(engine::Node* parent) {
    if (parent) {
        TransformUtil::AttachChild(&parent->GetTransform(), &GetTransform());
    }
}

void KXWeaponItemObject::RemapReferences(const engine::CloneMap& map) {
    m_SkillStartPosTransform = map.Remap(m_SkillStartPosTransform);
    m_IconSprite = map.Remap(m_IconSprite);
    m_twPosition = map.Remap(m_twPosition);
    m_GlowWidget = map.Remap(m_GlowWidget);
    m_GlowSprite = map.Remap(m_GlowSprite);
    m_IsNewSprite = map.Remap(m_IsNewSprite);
    m_twNewSprite = map.Remap(m_twNewSprite);
}

}  // namespace kx
