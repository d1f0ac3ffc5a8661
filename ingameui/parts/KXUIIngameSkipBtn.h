#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/UILabel.h"
#include "uikit/buttons/UIButton.h"

namespace kx {

// The finish-time skip button. One press counts: the handler runs once and the button stays disabled
// until it is shown again.
class KXUIIngameSkipBtn final : public engine::Cloneable<KXUIIngameSkipBtn> {
public:
    engine::Ref<UIButton> m_Button;
    std::vector<engine::Ref<engine::ui::TweenAlpha>> m_LabelTweens;
    engine::Ref<engine::ui::UILabel> m_Label;

    // Showing enables the button again.
    void SetActive(bool show);
    // True fades the label in again.
    void PlayDirect(bool play);
    void SetEventHandler(std::function<void()> action) { handler_ = std::move(action); }
    void Clear() { handler_ = nullptr; }
    bool HasEventHandler() const { return static_cast<bool>(handler_); }
    void OnClickEnter();

    // Bound at run time: a handler captured in the template would point at the prototype.
    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    std::function<void()> handler_;
};

}  // namespace kx
