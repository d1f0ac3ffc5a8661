#pragma once

#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UILabel.h"
#include "popups/core/framework/KXPopupObject.h"

namespace kx {

// The self-hiding message (toast): fades in, stays, fades out by itself. It never takes the back key.
class KXPopup_CommonAutoHide : public engine::Cloneable<KXPopup_CommonAutoHide, KXPopupObject> {
public:
    class AutoHideData : public PopupData {
    public:
        AutoHideData() : PopupData(PopupKind::CommonAutoHide) {}
        std::string message;
        engine::Vec3 position{0, 0, 0};
    };

    // Template settings.
    engine::Ref<engine::Node> m_PositionTransform;
    engine::Ref<engine::ui::UILabel> m_ContextLabel;
    // The dark plate behind the message, fitted to the printed text so it reads over any screen.
    engine::Ref<engine::ui::UIWidget> m_Backdrop;
    int m_BackdropPadding = 24;
    float m_ShowTweenDuration = 0.5f;
    float m_HideTweenDuration = 3.0f;
    float m_DelayHideTime = 1.5f;

    KXPopup_CommonAutoHide() = default;
    KXPopup_CommonAutoHide(const KXPopup_CommonAutoHide& other);

    const AutoHideData* GetData() const { return data_.get(); }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    bool OnInitialize() override { return true; }
    bool CanAcceptData(const PopupData* data) override;
    bool OnShow(PopupData& data) override;
    void OnHide() override;
    void OnRelease() override;

private:
    engine::Routine HideLater();

    std::shared_ptr<AutoHideData> data_;
    engine::RoutineHandle hideRoutine_;
};

}  // namespace kx
