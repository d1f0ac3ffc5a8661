#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/Animator.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UISprite.h"
#include "uikit/buttons/UIButtonColor.h"

namespace kx {

// The game's button: tints like UIButtonColor, swaps state sprites, fires an animator trigger on press,
// plays the animator's "Idle" state when enabled, and runs its click handlers in order. Hover and
// dragging over or out of it change nothing.
class UIButton : public engine::Cloneable<UIButton, UIButtonColor> {
public:
    bool dragHighlight = false;
    std::string hoverSprite;
    std::string pressedSprite;
    std::string disabledSprite;
    bool pixelSnap = false;
    std::string m_AnimTriggerName = "Pressed";
    engine::Ref<engine::ui::Animator> m_Animator;
    engine::Ref<engine::Node> m_AnimatorTransform;
    std::vector<engine::ui::EventDelegate> onClick;

    // The button whose click handlers are running; none otherwise.
    static UIButton* GetCurrent() { return current_; }

    // Enabled, and the node has an enabled collider.
    bool GetIsEnabled() const override;
    void SetIsEnabled(bool enabled) override;

    const std::string& GetNormalSprite();
    void SetNormalSprite(const std::string& name);

    using UIButtonColor::SetState;
    void SetState(ButtonState state, bool instant) override;

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void OnPress(bool isPressed) override;
    void OnClick() override;
    void OnDragOver(engine::Node* dragged) override {}
    void OnDragOut(engine::Node* dragged) override {}

protected:
    void OnInit() override;

private:
    void ShowSprite(const std::string& name);

    engine::Ref<engine::ui::UISprite> sprite_;
    std::string normalSprite_;
    static inline UIButton* current_ = nullptr;
};

}  // namespace kx
