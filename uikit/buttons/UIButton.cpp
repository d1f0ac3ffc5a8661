/*
 * Adds sprite swapping, an animator and click dispatch to the tinting of UIButtonColor.
 * Initialisation in the base class ends in OnInit here, which records the target's sprite and the
 * picture it starts with; each later SetState tints first and then swaps the picture. Clicks go
 * through one static marker shared by all buttons, so one click's handlers finish before another's
 * can start.
 */
#include "uikit/buttons/UIButton.h"

#include "engine/CloneMap.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UICamera.h"
#include "foundation/nodes/TransformUtil.h"

namespace kx {

namespace {

// Right and middle mouse buttons never click.
constexpr int kRightMouseTouch = -2;
constexpr int kMiddleMouseTouch = -3;

}  // namespace

bool UIButton::GetIsEnabled() const {
    if (!IsEnabled()) {
        return false;
    }
    const auto* collider = GetNode().GetComponent<engine::ui::BoxCollider>();
    return collider && collider->IsEnabled();
}

// With a collider present, the switch goes to the collider and not to the component's own flag.
// All UIButtons on the node share that collider, so each of them changes state along with it.
void UIButton::SetIsEnabled(bool enabled) {
    if (GetIsEnabled() == enabled) {
        return;
    }
    if (auto* collider = GetNode().GetComponent<engine::ui::BoxCollider>()) {
        collider->SetEnabled(enabled);
        for (UIButton* button : GetNode().GetComponents<UIButton>()) {
            button->SetState(enabled ? ButtonState::Normal : ButtonState::Disabled, false);
        }
        return;
    }
    SetEnabled(enabled);
}

void UIButton::OnInit() {
    engine::Node* target = tweenTarget.Get();
    sprite_ = target ? target->GetComponent<engine::ui::UISprite>() : nullptr;
    if (sprite_) {
        normalSprite_ = sprite_->spriteName;
    }
}

const std::string& UIButton::GetNormalSprite() {
    if (!IsInitialized()) {
        Init();
    }
    return normalSprite_;
}

void UIButton::SetNormalSprite(const std::string& name) {
    if (!IsInitialized()) {
        Init();
    }
    engine::ui::UISprite* sprite = sprite_.Get();
    if (!sprite) {
        normalSprite_ = name;
        return;
    }
    // Tested before normalSprite_ changes, since it compares the shown picture with the old name.
    // If normal is "a" and a pressed button shows "b", setting "c" only stores it, and "c" appears
    // on the next return to Normal.
    const bool showsNormal = sprite->spriteName == normalSprite_ || GetState() == ButtonState::Normal;
    normalSprite_ = name;
    if (showsNormal) {
        ShowSprite(name);
    }
}

void UIButton::SetState(ButtonState state, bool instant) {
    // The base call comes first because it may run Init, which fills sprite_ through OnInit.
    UIButtonColor::SetState(state, instant);
    if (!sprite_) {
        return;
    }
    switch (state) {
        case ButtonState::Normal:
            // The normal picture comes back, so a pressed or disabled picture never sticks.
            ShowSprite(normalSprite_);
            break;
        case ButtonState::Hover:
            ShowSprite(hoverSprite);
            break;
        case ButtonState::Pressed:
            ShowSprite(pressedSprite);
            break;
        case ButtonState::Disabled:
            ShowSprite(disabledSprite);
            break;
    }
}

void UIButton::ShowSprite(const std::string& name) {
    engine::ui::UISprite* sprite = sprite_.Get();
    // An empty name keeps the current picture, so a button without a hover sprite goes on showing
    // what it had.
    if (!sprite || name.empty() || sprite->spriteName == name) {
        return;
    }
    sprite->spriteName = name;
    if (pixelSnap) {
        sprite->MakePixelPerfect();
    }
}

void UIButton::OnEnable() {
    if (!GetIsEnabled()) {
        SetState(ButtonState::Disabled, true);
    }
    engine::ui::Animator* animator = m_Animator.Get();
    if (!animator) {
        return;
    }
    // Without an assigned node the animator's own is used, and OnDisable later resets the scale of
    // whichever was kept.
    if (!m_AnimatorTransform) {
        m_AnimatorTransform = &animator->GetNode();
    }
    if (!m_AnimatorTransform->IsActiveInHierarchy()) {
        return;
    }
    if (animator->HasState(0, "Idle")) {
        animator->Play("Idle", 0, 0);
    }
    animator->Evaluate(0);
}

void UIButton::OnDisable() {
    if (engine::Node* animated = m_AnimatorTransform.Get()) {
        TransformUtil::ResetLocalScale(&animated->GetTransform());
    }
    UIButtonColor::OnDisable();
}

void UIButton::RemapReferences(const engine::CloneMap& map) {
    UIButtonColor::RemapReferences(map);
    m_Animator = map.Remap(m_Animator);
    m_AnimatorTransform = map.Remap(m_AnimatorTransform);
}

void UIButton::OnPress(bool isPressed) {
    UIButtonColor::OnPress(isPressed);
    if (isPressed && m_Animator) {
        m_Animator->SetTrigger(m_AnimTriggerName);
    }
}

void UIButton::OnClick() {
    // The marker belongs to all buttons, so a click raised from inside a handler is dropped, even
    // one on another button.
    if (current_ || !GetIsEnabled()) {
        return;
    }
    const engine::ui::UICamera::Touch* touch = engine::ui::UICamera::GetCurrentTouch();
    if (touch && (touch->id == kRightMouseTouch || touch->id == kMiddleMouseTouch)) {
        return;
    }
    current_ = this;
    engine::ui::EventDelegate::Execute(onClick);
    current_ = nullptr;
}

}  // namespace kx
