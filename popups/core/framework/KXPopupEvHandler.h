#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "popups/core/framework/KXPopupObject.h"

namespace kx {

// Sits on a button of a popup template and closes or confirms that popup when the button is clicked.
// `m_ClickHandler` names which of the three handlers the click runs.
class KXPopupEvHandler : public engine::Cloneable<KXPopupEvHandler> {
public:
    static constexpr const char* kClose = "OnClickClose";
    static constexpr const char* kConfirm = "OnClickConfirm";
    static constexpr const char* kCloseImmediate = "OnClickCloseImmediate";

    // Template settings.
    engine::Ref<KXPopupObject> m_PopupObject;
    std::string m_ClickHandler = kClose;

    void OnClickClose();
    void OnClickConfirm();
    void OnClickCloseImmediate();

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace kx
