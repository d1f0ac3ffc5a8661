#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "popups/core/data/ItemGetDisplayEntry.h"
#include "popups/core/dialogs/PopupButtonType.h"
#include "popups/core/framework/KXPopupObject.h"
#include "popups/core/framework/PopupData.h"
#include "popups/core/framework/PopupManager.h"

namespace kx {

// The one front end through which game code opens, closes and asks about popups, with a ready-made call
// for every recurring message. Texts are translation ids looked up when the call runs. Without a popup
// manager every request is dropped (false, none or 0).
class PopupHelper {
public:
    using Action = std::function<void()>;
    using ResultAction = std::function<void(bool)>;

    // Text ids.
    static constexpr uint32_t kErrorTitleText = 510722;
    static constexpr uint32_t kDataErrorText = 503042;
    static constexpr uint32_t kPurchaseFailedText = 512258;
    static constexpr uint32_t kPurchaseWaitingText = 512514;
    static constexpr uint32_t kErrorCodeLabelText = 635650;
    static constexpr uint32_t kQuitQuestionText = 518914;
    static constexpr uint32_t kAdsFailedText = 605442;
    static constexpr uint32_t kAdsOfflineWarningText = 1189376;
    static constexpr uint32_t kGoldBoxNotEnoughText = 510978;
    static constexpr uint32_t kNotEnoughGoldText = 652802;
    static constexpr uint32_t kNoBuildingSpaceText = 653058;
    static constexpr uint32_t kGoldBoostUnavailableText = 653314;
    static constexpr uint32_t kAdsOfflineText = 567298;
    static constexpr uint32_t kAdsLoadingText = 637186;
    static constexpr uint32_t kAdsCanceledText = 602114;
    static constexpr uint32_t kItemUnlockLevelText = 660738;
    static constexpr uint32_t kDatedNoticeText = 628738;

    // Closes a shown building balloon without response first, whatever kind is asked for.
    static bool OpenPopup(std::shared_ptr<PopupData> data);
    // Without response, when shown.
    static bool ClosePopup(PopupKind kind);
    // Without response: no callback runs.
    static bool CloseAllPopups();
    static bool IsPopupShown(PopupKind kind);
    template <class T>
    static T* GetPopup(PopupKind kind) {
        PopupManager* manager = PopupManager::Instance();
        return manager ? dynamic_cast<T*>(manager->GetPopup(kind)) : nullptr;
    }
    static bool UpdatePopupData(PopupKind kind, std::shared_ptr<PopupData> data);
    static int GetOpenPopupCount();
    // The global error overlay counts as an open window.
    static bool IsAnyPopupOpen();
    static void InvokeCallback(const Action& action);

    // Message boxes.
    static bool ShowCommonPopup(const std::string& title, const std::string& message, PopupButtonType buttons,
                                Action onConfirm, Action onCancel, bool muteYesSound = false);
    // Resets the time scale and every input lock first, so it can always be answered; every way out runs
    // onClose once.
    static bool ShowErrorPopup(const std::string& title, const std::string& message, Action onClose);
    // Dropped while another toast is shown, unless forced (the shown one is then replaced).
    static bool ShowCommonPopupAutoHide(const std::string& message, engine::Vec3 position, bool force);

    // Ready-made messages.
    static bool ShowDataErrorPopup(Action onConfirm);
    static bool ShowPurchasingFailedUI(const std::string& detail);
    static bool ShowPurchasingFailedUI(const std::string& reason, const std::string& detail);
    // A paid purchase that could not be granted yet: it is kept and tried again.
    static bool ShowPurchaseWaitingUI(const std::string& detail);
    static bool ShowApplicationQuitPopup();
    static bool ShowGDPRApplicationQuitPopup();
    // onResult(true) for yes, false for no or the back key. An empty error text shows "unknown error".
    static bool ShowAdsOfflineWarningPopup(const std::string& errorText, ResultAction onResult);
    static bool ShowDatedToast(const std::string& message, engine::Vec3 position);
    static bool ShowGoldBoxNotEnoughToast();
    static bool ShowNotEnoughGoldToast();
    static bool ShowNoBuildingSpaceToast();
    static bool ShowGoldBoostUnavailableToast();
    static bool ShowAdsOfflineToast();
    static bool ShowAdsLoadingToast();
    static bool ShowAdsFailedToast();
    static bool ShowAdsCanceledToast();
    static bool ShowItemUnlockLevelToast(int32_t level);

    // Result and question popups; confirm and cancel both run onDone.
    static bool ShowItemGetResult(uint32_t itemId, int32_t count, Action onDone);
    // Without an entry only onDone runs.
    static bool ShowItemGetResult(const ItemGetDisplayEntry* entry, Action onDone);
    // Drops the entries without an item id from the list (in place); nothing left: only onDone runs.
    // Several entries with allowList set: the list popup; otherwise the first entry alone.
    static bool ShowItemGetResult(std::vector<ItemGetDisplayEntry>* entries, Action onDone, bool allowList);
    static bool ShowItemGetListResult(const std::string& title, std::vector<ItemGetDisplayEntry> entries,
                                      Action onDone);
    static bool ShowDailyRewardConfirmUI(int32_t dayIndex, bool receiveMode, Action onResult);
    static bool ShowMakeNewBuilding(uint32_t buildingId, Action onDone);
    // onResult(true) on confirm, false on cancel.
    static bool ShowUseGoldBoxQuestion(int32_t boxesUsed, int32_t boxesAllowed, int32_t price,
                                       int64_t playerGold, ResultAction onResult);

    // The text of an id in the current language; empty while no tables are loaded.
    static std::string Text(uint32_t id);

private:
    static bool ShowToast(uint32_t textId);
};

}  // namespace kx
