#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/ui/Color.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UIWidget.h"
#include "uikit/buttons/ButtonState.h"

namespace kx {

// Tints a button's target node by its state: pressed colour while pressed, a fixed grey while disabled,
// the default colour otherwise (hover looks like normal). Optionally also tints the target's pure-white
// child widgets, collected once.
class UIButtonColor : public engine::Cloneable<UIButtonColor>, public engine::ui::UIEventHandler {
public:
    static constexpr engine::ui::Color kDisabledTint{0.68f, 0.68f, 0.68f, 1};

    engine::Ref<engine::Node> tweenTarget;
    bool m_IncludeTweenTargetChildAll = false;
    engine::ui::Color hover = engine::ui::Color::White();
    engine::ui::Color pressed = engine::ui::Color::White();
    float pressedIntensity = 0;
    engine::ui::Color disabledColor = kDisabledTint;
    float duration = 0.2f;

    virtual bool GetIsEnabled() const { return IsEnabled(); }
    virtual void SetIsEnabled(bool enabled) { SetEnabled(enabled); }

    engine::ui::Color GetDefaultColor();
    void SetDefaultColor(engine::ui::Color color);
    void ResetDefaultColor() { SetDefaultColor(startingColor_); }
    void CacheDefaultColor();
    engine::ui::Color GetDisableColor() const { return kDisabledTint; }

    ButtonState GetState() const { return state_; }
    void SetState(ButtonState state) { SetState(state, false); }
    virtual void SetState(ButtonState state, bool instant);
    void UpdateColor(bool instant);

    bool IsInitialized() const { return initialized_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void OnPress(bool isPressed) override;
    void OnHover(bool over) override;
    void OnDragOver(engine::Node* dragged) override;
    void OnDragOut(engine::Node* dragged) override;

protected:
    virtual void OnInit();
    void Init();
    // The target's widget, kept by Init; none when the target tints no widget.
    engine::ui::UIWidget* TargetWidget() const { return widget_.Get(); }

private:
    void CollectChildren();
    void Tint(engine::Node& node, bool instant);

    std::vector<engine::Ref<engine::Node>> children_;
    bool childrenClosed_ = false;
    engine::ui::Color startingColor_ = engine::ui::Color::White();
    engine::ui::Color defaultColor_ = engine::ui::Color::White();
    bool initialized_ = false;
    engine::Ref<engine::ui::UIWidget> widget_;
    ButtonState state_ = ButtonState::Normal;
};

}  // namespace kx
