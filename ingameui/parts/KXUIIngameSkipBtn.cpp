/*
 * Binds the button's click to a stored callback that is used up by the first press.
 * SetEventHandler arms it, SetActive(true) enables the button again, and PlayDirect(true) replays
 * the label's fade; these are independent, so showing the button does not supply a new handler.
 */
#include "ingameui/parts/KXUIIngameSkipBtn.h"

#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "foundation/nodes/NodeUtil.h"
#include "uikit/view/RestartTween.h"

namespace kx {
namespace {

constexpr const char* kClickHandler = "OnClickEnter";

}  // namespace

void KXUIIngameSkipBtn::Awake() {
    if (UIButton* button = m_Button.Get()) {
        engine::ui::EventDelegate::Add(button->onClick, kClickHandler, [this] { OnClickEnter(); });
    }
}

void KXUIIngameSkipBtn::SetActive(bool show) {
    NodeUtil::SetActive(GetNode(), show);
    if (UIButton* button = m_Button.Get(); button != nullptr && show) {
        button->SetIsEnabled(true);
    }
}

void KXUIIngameSkipBtn::PlayDirect(bool play) {
    if (!play) {
        return;
    }
    for (const auto& tween : m_LabelTweens) {
        if (tween) {
            RestartTweenForward(*tween);
        }
    }
    // The tweens fade it in from nothing.
    if (engine::ui::UILabel* label = m_Label.Get()) {
        label->SetAlpha(0);
    }
}

void KXUIIngameSkipBtn::OnClickEnter() {
    // A press with no handler set leaves the button enabled.
    if (!handler_) {
        return;
    }
    // The callback is taken out and the button disabled before it runs. It can therefore set a new
    // handler or show the button again without that being undone here, and a nested press finds
    // nothing to run.
    auto handler = std::move(handler_);
    handler_ = nullptr;
    if (UIButton* button = m_Button.Get()) {
        button->SetIsEnabled(false);
    }
    handler();
}

void KXUIIngameSkipBtn::RemapReferences(const engine::CloneMap& map) {
    m_Button = map.Remap(m_Button);
    m_Label = map.Remap(m_Label);
    for (auto& tween : m_LabelTweens) {
        tween = map.Remap(tween);
    }
}

}  // namespace kx
