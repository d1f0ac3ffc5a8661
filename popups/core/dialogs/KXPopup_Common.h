/*
 * Declares a popup whose whole content comes from one CommonData record, set by the caller before
 * the show and held by the popup until it hides.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "foundation/sound/players/KXUISound.h"
#include "popups/core/dialogs/PopupButtonType.h"
#include "popups/core/framework/KXPopupObject.h"
#include "uikit/buttons/UIButton.h"

namespace kx {

// The message box: a title, a message and one, OK or yes/no buttons.
class KXPopup_Common : public engine::Cloneable<KXPopup_Common, KXPopupObject> {
public:
    // The request for one message box. The answer comes back through the callbacks of PopupData,
    // so the record itself has no result field.
    class CommonData : public PopupData {
    public:
        CommonData() : PopupData(PopupKind::Common) {}
        PopupButtonType buttonType = PopupButtonType::Close;
        std::string title;
        std::string message;
        // When true, the sound component of the yes button is disabled for this show; OnShow sets
        // it each time, so the choice does not carry over.
        bool muteYesSound = false;
    };

    // Template settings.
    engine::Ref<engine::ui::UILabel> m_NameLabel;
    engine::Ref<engine::ui::UILabel> m_ContextLabel;
    engine::Ref<KXUISound> m_YesButtonSound;
    // Indexed by PopupButtonType.
    std::vector<engine::Ref<engine::Node>> m_ButtonGroupContainer;
    // Every button that runs OnClick_Close.
    std::vector<engine::Ref<UIButton>> m_CloseButtons;

    void OnClick_Close();
    const CommonData* GetData() const { return data_.get(); }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    bool OnInitialize() override;
    bool CanAcceptData(const PopupData* data) override;
    bool OnShow(PopupData& data) override;
    void OnHide() override;
    bool OnBackKey() override;

private:
    // Null while the box is hidden, and so is the result of GetData.
    std::shared_ptr<CommonData> data_;
};

}  // namespace kx
