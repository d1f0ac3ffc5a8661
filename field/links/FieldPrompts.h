#pragma once

#include <cstdint>
#include <functional>

#include <vector>
#include "engine/Math.h"

#include "localserver/packets/PacketTypes.h"
#include "popups/core/data/ItemGetDisplayEntry.h"

namespace kx {

// The popups and toasts that field screens open. The field's own popups are opened here; popups of the
// layers above the field (daily reward, achievements, settings) through openers that the composition
// root wires, which do nothing until it does.
class FieldPrompts {
public:
    using Action = std::function<void()>;

    struct Links {
        std::function<void(int32_t index, int32_t takeReward)> showDailyRewardConfirmUI;
        Action showAchievement;
        Action showSetting;
        Action showCheat;
        // A running tutorial that does not let the building balloon open; none: no tutorial holds it.
        std::function<bool()> tutorialHoldsBalloon;
    };
    static void Wire(Links links) { links_ = std::move(links); }

    static void ShowNotEnoughGoldToast();
    static void ShowNoBuildingSpaceToast();
    static void ShowGoldBoostUnavailableToast();
    static void ShowDataErrorPopup();
    static void ShowApplicationQuitPopup();
    static void CloseAllPopups();
    static bool IsAnyPopupOpen();

    static void ShowBuildingBalloon(uint32_t buildingId, int32_t bestBuildingLevel,
                                    engine::Vec3 worldPosition);
    static void ShowMakeNewBuilding(uint32_t buildingItemId);
    static void ShowGoldBoost(Action onConfirm);
    static void ShowBuildingBoost(std::function<void(engine::Vec3)> onWatched);
    static void ShowFreeBuildingUpgrade(Action onConfirm);
    // The result popup of what a granted reward added.
    static void ShowGrantedReward(const GrantedRewardInfo& reward);
    // One entry in the single result popup, several in the list popup, none opens nothing.
    static void ShowItemGetResult(const std::vector<ItemGetDisplayEntry>& entries);

    static void ShowDailyRewardConfirmUI(int32_t index, int32_t takeReward);
    static void ShowAchievement();
    static void ShowSetting();
    // The developer cheat popup of tool builds.
    static void ShowCheat();

private:
    static inline Links links_;
};

}  // namespace kx
