#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "popups/core/framework/KXPopupObject.h"
#include "popups/core/framework/PopupManager.h"

namespace kx {

// A scratch component for test scenes: a popup manager of its own over `m_UIRoot`, and after each frame
// the time left until a fixed moment of the millisecond clock, shown in `m_Label` when set.
class KXTestScript : public engine::Cloneable<KXTestScript> {
public:
    static constexpr int64_t kFixedMomentMilliseconds = 1488586826544;

    engine::Ref<engine::Node> m_UIRoot;
    engine::Ref<engine::ui::UILabel> m_Label;

    KXTestScript() = default;
    // The popup manager belongs to this component: a copy makes its own.
    KXTestScript(const KXTestScript& other)
        : Cloneable(other), m_UIRoot(other.m_UIRoot), m_Label(other.m_Label) {}

    const std::string& Text() const { return text_; }
    PopupManager& Popups() { return popups_; }
    // "[-]d.hh:mm:ss.fff".
    static std::string FormatSpan(int64_t milliseconds);

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override { popups_.Release(); }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    PopupManager popups_;
    std::string text_;
};

}  // namespace kx
