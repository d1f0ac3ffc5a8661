/*
 * Declares the simplest of the message popups: it has no button type and no click handler of its
 * own, so closing goes through the base class.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "popups/core/framework/KXPopupObject.h"

namespace kx {

// The error box: a title, a message and a button that closes it.
class KXPopup_Error : public engine::Cloneable<KXPopup_Error, KXPopupObject> {
public:
    // Carries only the texts; a caller that wants to know when the box closes uses the callbacks
    // inherited from PopupData.
    class ErrorData : public PopupData {
    public:
        ErrorData() : PopupData(PopupKind::Error) {}
        std::string title;
        std::string message;
    };

    // Template settings.
    engine::Ref<engine::ui::UILabel> m_NameLabel;
    engine::Ref<engine::ui::UILabel> m_ContextLabel;

    // Valid only while the popup holds its data; null before the first show and after hiding.
    const ErrorData* GetData() const { return data_.get(); }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    bool OnInitialize() override { return true; }
    bool CanAcceptData(const PopupData* data) override;
    bool OnShow(PopupData& data) override;
    void OnHide() override;
    bool OnBackKey() override;

private:
    std::shared_ptr<ErrorData> data_;
};

}  // namespace kx
