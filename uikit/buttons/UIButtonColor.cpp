/*
 * Keeps a button's state and turns changes of it into colour tweens on the target node and on any
 * collected children. Init picks a colour source and stores its colour as the default; press and
 * drag events then go through SetState, which repaints only when the state differs. Init runs from
 * Awake, or earlier from the first call that needs it. Derived classes join in through the virtual
 * OnInit and SetState.
 */
#include "uikit/buttons/UIButtonColor.h"

#include "engine/CloneMap.h"
#include "engine/ui/Light.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/UICamera.h"
#include "uikit/tweens/TweenIntensity.h"

namespace kx {

using engine::ui::Color;

void UIButtonColor::Init() {
    // Set before OnInit, so an override that calls SetState or GetDefaultColor does not enter Init
    // again. It drops back to false when no widget, renderer material or light is found.
    initialized_ = true;
    engine::Node* target = tweenTarget.Get();
    widget_ = target ? target->GetComponent<engine::ui::UIWidget>() : nullptr;
    if (widget_) {
        startingColor_ = defaultColor_ = widget_->GetColor();
    } else if (auto* renderer = target ? target->GetComponent<engine::ui::Renderer>() : nullptr;
               renderer && renderer->material) {
        startingColor_ = defaultColor_ = renderer->material->color;
    } else if (auto* light = target ? target->GetComponent<engine::ui::Light>() : nullptr) {
        startingColor_ = defaultColor_ = light->color;
    } else {
        // Nothing to tint: the button never tints.
        tweenTarget.Reset();
        initialized_ = false;
        return;
    }
    OnInit();
}

void UIButtonColor::OnInit() {}

Color UIButtonColor::GetDefaultColor() {
    if (!initialized_) {
        Init();
    }
    return defaultColor_;
}

void UIButtonColor::SetDefaultColor(Color color) {
    if (!initialized_) {
        Init();
    }
    defaultColor_ = color;
    // SetState skips an unchanged state, so state_ moves to Disabled first to force a repaint: a
    // pressed button goes Pressed, Disabled, Pressed. A button that is already Disabled gets no
    // new tint, and needs none, as its grey does not depend on the default colour.
    const ButtonState previous = state_;
    state_ = ButtonState::Disabled;
    SetState(previous, false);
}

void UIButtonColor::CacheDefaultColor() {
    if (!initialized_) {
        Init();
    }
}

void UIButtonColor::SetState(ButtonState state, bool instant) {
    if (!initialized_) {
        Init();
    }
    if (state_ != state) {
        state_ = state;
        UpdateColor(instant);
    }
}

void UIButtonColor::UpdateColor(bool instant) {
    engine::Node* target = tweenTarget.Get();
    if (!target) {
        return;
    }
    Tint(*target, instant);
    // Children are gathered at most once, so widgets added or turned white afterwards are not
    // tinted.
    if (!childrenClosed_) {
        CollectChildren();
        childrenClosed_ = true;
    }
    for (const engine::Ref<engine::Node>& child : children_) {
        if (engine::Node* node = child.Get()) {
            Tint(*node, instant);
        }
    }
}

// Needs a live tweenTarget, because the walk dereferences its first node unchecked; UpdateColor
// has tested it by then.
void UIButtonColor::CollectChildren() {
    std::vector<engine::ui::UIWidget*> widgets;
    std::vector<const engine::Node*> pending{tweenTarget.Get()};
    while (!pending.empty()) {
        const engine::Node* node = pending.back();
        pending.pop_back();
        // Own flags, walking down from the target: while a tree is being activated the derived flags
        // below the waking button are not all set yet.
        if (!node->IsActiveSelf()) {
            continue;
        }
        for (auto* widget : node->GetComponents<engine::ui::UIWidget>()) {
            if (widget->IsEnabled() && widget->GetColor() == Color::White()) {
                children_.emplace_back(&widget->GetNode());
            }
        }
        // Pushed last to first so that the stack pops them in sibling order: for children A and B,
        // B goes in first and A comes out first.
        for (size_t i = node->GetChildCount(); i > 0; --i) {
            pending.push_back(node->GetChild(i - 1));
        }
    }
}

void UIButtonColor::Tint(engine::Node& node, bool instant) {
    Color color = defaultColor_;
    // A pressedIntensity of 0 leaves intensity alone altogether. Otherwise Pressed tweens to that
    // value, Normal and Hover tween back to 0, and Disabled starts no intensity tween.
    bool tweenIntensity = pressedIntensity != 0;
    float intensity = 0;
    switch (state_) {
        case ButtonState::Disabled:
            color = kDisabledTint;
            tweenIntensity = false;
            break;
        case ButtonState::Pressed:
            color = pressed;
            intensity = pressedIntensity;
            break;
        case ButtonState::Normal:
        case ButtonState::Hover:
            break;
    }
    auto* colorTween = engine::ui::TweenColor::Begin(node, duration, color);
    // Writes the end value and stops the tween, so the colour is reached now and not after the
    // duration.
    if (instant) {
        colorTween->SetValue(colorTween->to);
        colorTween->SetEnabled(false);
    }
    if (tweenIntensity) {
        auto* intensityTween = TweenIntensity::Begin(node, duration, intensity);
        if (instant) {
            intensityTween->SetValue(intensityTween->to);
            intensityTween->SetEnabled(false);
        }
    }
}

void UIButtonColor::Awake() {
    Init();
    if (!GetIsEnabled()) {
        SetState(ButtonState::Disabled, true);
    }
    if (!m_IncludeTweenTargetChildAll) {
        childrenClosed_ = true;
    }
}

void UIButtonColor::OnEnable() {
    // Catches up with a touch that was already on this node when it became enabled, as its press
    // event may have passed.
    const engine::ui::UICamera::Touch* touch = engine::ui::UICamera::GetCurrentTouch();
    if (!touch) {
        return;
    }
    if (touch->pressed.Get() == &GetNode()) {
        OnPress(true);
    } else if (touch->current.Get() == &GetNode()) {
        OnHover(true);
    }
}

void UIButtonColor::OnDisable() {
    if (!initialized_ || state_ == ButtonState::Normal) {
        return;
    }
    // The call is virtual, so a UIButton also gets its normal picture back here.
    SetState(ButtonState::Normal, true);
    if (engine::Node* target = tweenTarget.Get()) {
        if (auto* tween = target->GetComponent<engine::ui::TweenColor>()) {
            tween->SetValue(defaultColor_);
            tween->SetEnabled(false);
        }
    }
}

void UIButtonColor::RemapReferences(const engine::CloneMap& map) {
    tweenTarget = map.Remap(tweenTarget);
}

void UIButtonColor::OnPress(bool isPressed) {
    // Init empties tweenTarget when it finds nothing to tint, so such a button keeps its state
    // through presses and drags.
    if (!GetIsEnabled() || !tweenTarget) {
        return;
    }
    if (isPressed) {
        SetState(ButtonState::Pressed, false);
        return;
    }
    const engine::ui::UICamera::Touch* touch = engine::ui::UICamera::GetCurrentTouch();
    // Mouse touches have negative ids. Releasing with id -2 over this node gives Hover, while a
    // finger with id 0 gives Normal.
    const bool mouseHovering =
        touch && touch->id < 0 && engine::ui::UICamera::GetHoveredObject() == &GetNode();
    SetState(mouseHovering ? ButtonState::Hover : ButtonState::Normal, false);
}

// Hovering leaves the state as it is and only makes sure the default colour has been read.
void UIButtonColor::OnHover(bool over) {
    if (GetIsEnabled() && !initialized_) {
        Init();
    }
}

void UIButtonColor::OnDragOver(engine::Node* dragged) {
    if (GetIsEnabled() && tweenTarget) {
        SetState(ButtonState::Pressed, false);
    }
}

void UIButtonColor::OnDragOut(engine::Node* dragged) {
    if (GetIsEnabled() && tweenTarget) {
        SetState(ButtonState::Normal, false);
    }
}

}  // namespace kx
