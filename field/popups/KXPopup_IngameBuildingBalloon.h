#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UISprite.h"
#include "field/popups/GlobalTouchSubscription.h"
#include "field/popups/KXUIBuildingInfoItemObject.h"
#include "popups/core/framework/KXPopupObject.h"

namespace kx {

// A bubble over one building with the three levels that follow it; levels above the player's best
// building are silhouettes. Any touch and any drag that starts close it at once.
class KXPopup_IngameBuildingBalloon : public engine::Cloneable<KXPopup_IngameBuildingBalloon, KXPopupObject> {
public:
    class BuildingBalloonData : public PopupData {
    public:
        BuildingBalloonData() : PopupData(PopupKind::IngameBuildingBalloon) {}
        uint32_t buildingItemId = 0;
        int32_t bestBuildingLevel = 0;
        engine::Vec3 worldPosition{};
    };

    engine::Ref<engine::ui::UISprite> m_BGSprite;
    engine::Ref<engine::Node> m_PosTransform;
    engine::Ref<engine::Node> m_ScreenOffsetaTransform;
    engine::Ref<engine::Node> m_ScaleTransform;
    std::array<engine::Ref<KXUIBuildingInfoItemObject>, 3> m_InfoItems;
    // Full screen behind the bubble: a touch anywhere closes it.
    engine::Ref<engine::Node> m_TouchCatcher;

    // Whether the balloon over that position was hidden during the current frame, so that the touch on
    // the same building that closed it does not open it again.
    bool WasHiddenThisFrameAt(engine::Vec3 worldPosition) const;
    void OnClickClose() { Close(true); }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    bool OnInitialize() override;
    bool CanAcceptData(const PopupData* data) override;
    bool OnShow(PopupData& data) override;
    void OnHide() override;
    void OnDestroy() override;

private:
    std::shared_ptr<BuildingBalloonData> data_;
    float baseHeight_ = 350;
    int64_t lastHideFrame_ = -1;
    engine::Vec3 lastShownPosition_{};
    GlobalTouchSubscription touches_;
};

}  // namespace kx
