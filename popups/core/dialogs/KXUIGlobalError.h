#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/core/input/InputEventHandler.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "foundation/text/KXUITextTranslation.h"
#include "uikit/buttons/UIButton.h"

namespace kx {

enum class GlobalErrorButtonType : int32_t { Confirm = 0, YesNo = 1 };

// The overlay for states the game cannot go on from (disk full, a refused permission or agreement). Not
// a framework popup: one node of its own above every popup, made on first use and kept across scene
// loads. While shown it owns the back key and swallows every other input event.
class KXUIGlobalError : public engine::Cloneable<KXUIGlobalError>, public InputEventHandler {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Common/UIGlobalError";
    using ResultCallback = std::function<void(bool)>;

    // Template settings.
    engine::Ref<engine::ui::UILabel> m_Title;
    engine::Ref<engine::ui::UILabel> m_Context;
    bool m_InfiniteShow = false;
    std::vector<engine::Ref<KXUITextTranslation>> m_LocalLabels;
    // Indexed by GlobalErrorButtonType.
    std::vector<engine::Ref<engine::Node>> m_ButtonGroup;
    // Every button that runs OnClickConfirm, and every one that runs OnClickClose.
    std::vector<engine::Ref<UIButton>> m_ConfirmButtons;
    std::vector<engine::Ref<UIButton>> m_CloseButtons;

    KXUIGlobalError() = default;
    // Copies the settings; the callback is run-time state.
    KXUIGlobalError(const KXUIGlobalError& other);

    // Makes the overlay on first use. False when its template is missing.
    static bool Show(bool unlockInput, const std::string& title, const std::string& message,
                     GlobalErrorButtonType buttonType, ResultCallback resultCallback,
                     bool infiniteShow = false);
    static bool IsActive();
    static KXUIGlobalError* GetInstance();
    // Destroys the overlay (tests and a full restart).
    static void DestroyInstance();

    void OnClickConfirm();
    void OnClickClose();
    GlobalErrorButtonType GetButtonType() const { return buttonType_; }

    bool OnInputEvent(InputEventKind kind) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Hide();

    GlobalErrorButtonType buttonType_ = GlobalErrorButtonType::Confirm;
    ResultCallback callback_;
};

}  // namespace kx
