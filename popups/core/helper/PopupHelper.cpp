/*
 * Builds the data record for each kind of popup request and sends it through OpenPopup to the
 * current PopupManager. Plain actions are wrapped as record callbacks, and where one action serves
 * both answers it is set for confirm and cancel alike. Short notices funnel through
 * ShowCommonPopupAutoHide, errors through ShowErrorPopup. The functions share no state of their
 * own, and without a published manager the requests return false.
 */
#include "popups/core/helper/PopupHelper.h"

#include <utility>

#include "app/core/input/KXInputLocker.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/text/TextLookup.h"
#include "foundation/time/TimeHelper.h"
#include "popups/core/consent/KXPopup_EUGDPR.h"
#include "popups/core/data/RewardPopupData.h"
#include "popups/core/dialogs/KXPopup_Common.h"
#include "popups/core/dialogs/KXPopup_CommonAutoHide.h"
#include "popups/core/dialogs/KXPopup_Error.h"
#include "popups/core/dialogs/KXUIGlobalError.h"
#include "popups/core/helper/IPopupHostService.h"

namespace kx {
namespace {

// Positional "{0}", "{1}" ... filled in order.
std::string Format(std::string format, const std::vector<std::string>& values) {
    // For "[{0} {1}]" with "Code" and "7", round 0 gives "[Code {1}]" and round 1 gives "[Code
    // 7]". A token that occurs several times is replaced everywhere. The search resumes behind the
    // inserted value, so a value that contains its own token, such as "{0}" for index 0, cannot
    // loop forever.
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string token = "{" + std::to_string(i) + "}";
        for (size_t at = format.find(token); at != std::string::npos;
             at = format.find(token, at + values[i].size())) {
            format.replace(at, token.size(), values[i]);
        }
    }
    return format;
}

// An empty action stays an empty callback, so HasConfirmCallback and HasCancelCallback remain
// truthful. Wrapping it anyway would make the record look answered and throw
// std::bad_function_call when invoked.
PopupData::Callback Run(PopupHelper::Action action) {
    if (!action) {
        return nullptr;
    }
    return [action = std::move(action)](PopupData&) { action(); };
}

void QuitApplication() {
    if (IPopupHostService* host = SingletonHelper<IPopupHostService>::Instance()) {
        host->QuitApplication();
    }
}

}  // namespace

// The building balloon is hidden first, without a callback, and stays hidden even if the new
// request is then refused. A request for the balloon itself therefore finds it hidden and plays
// its open animation again.
bool PopupHelper::OpenPopup(std::shared_ptr<PopupData> data) {
    PopupManager* manager = PopupManager::Instance();
    if (manager == nullptr) {
        return false;
    }
    manager->ClosePopup(PopupKind::IngameBuildingBalloon);
    return manager->Open(std::move(data));
}

bool PopupHelper::ClosePopup(PopupKind kind) {
    PopupManager* manager = PopupManager::Instance();
    return manager != nullptr && manager->ClosePopup(kind);
}

bool PopupHelper::CloseAllPopups() {
    PopupManager* manager = PopupManager::Instance();
    return manager != nullptr && manager->CloseAllShown();
}

bool PopupHelper::IsPopupShown(PopupKind kind) {
    PopupManager* manager = PopupManager::Instance();
    return manager != nullptr && manager->IsShown(kind);
}

bool PopupHelper::UpdatePopupData(PopupKind kind, std::shared_ptr<PopupData> data) {
    PopupManager* manager = PopupManager::Instance();
    return manager != nullptr && manager->UpdatePopupData(kind, std::move(data));
}

int PopupHelper::GetOpenPopupCount() {
    PopupManager* manager = PopupManager::Instance();
    return manager == nullptr ? 0 : manager->GetOpenCount();
}

// The global error is asked separately and counts as open even when there is no manager or its
// list is empty.
bool PopupHelper::IsAnyPopupOpen() {
    return KXUIGlobalError::IsActive() || GetOpenPopupCount() > 0;
}

// Calling an empty std::function throws, so callers with an optional action go through this check.
void PopupHelper::InvokeCallback(const Action& action) {
    if (action) {
        action();
    }
}

bool PopupHelper::ShowCommonPopup(const std::string& title, const std::string& message,
                                  PopupButtonType buttons, Action onConfirm, Action onCancel,
                                  bool muteYesSound) {
    auto data = std::make_shared<KXPopup_Common::CommonData>();
    data->buttonType = buttons;
    data->title = title;
    data->message = message;
    data->muteYesSound = muteYesSound;
    data->SetCallbacks(Run(std::move(onConfirm)), Run(std::move(onCancel)));
    return OpenPopup(std::move(data));
}

// Time scale returns to 1 and all input locks are dropped before the request is made, so both
// changes remain even when the popup cannot be opened.
bool PopupHelper::ShowErrorPopup(const std::string& title, const std::string& message, Action onClose) {
    TimeHelper::SetTimeScale(1);
    if (KXInputLocker* locker = SingletonHelper<KXInputLocker>::Instance()) {
        locker->UnLockAll();
    }
    auto data = std::make_shared<KXPopup_Error::ErrorData>();
    data->title = title;
    data->message = message;
    PopupData::Callback callback = Run(std::move(onClose));
    // Confirm and cancel share the action, so onClose runs whichever way the player answers. A
    // close without response, as in ClosePopup, runs neither.
    data->SetCallbacks(callback, callback);
    return OpenPopup(std::move(data));
}

// Without force, a notice on screen wins and the new one is dropped with false. With force, the
// old one is hidden first, because Open on a shown popup would only swap the data and not replay
// the open animation.
bool PopupHelper::ShowCommonPopupAutoHide(const std::string& message, engine::Vec3 position, bool force) {
    if (IsPopupShown(PopupKind::CommonAutoHide)) {
        if (!force) {
            return false;
        }
        ClosePopup(PopupKind::CommonAutoHide);
    }
    auto data = std::make_shared<KXPopup_CommonAutoHide::AutoHideData>();
    data->message = message;
    data->position = position;
    return OpenPopup(std::move(data));
}

bool PopupHelper::ShowDataErrorPopup(Action onConfirm) {
    return ShowErrorPopup(Text(kErrorTitleText), Text(kDataErrorText), std::move(onConfirm));
}

// The detail ends up in the bracketed last line: with detail "E7" the message is the failure text,
// a blank line, then the label and E7 in brackets.
bool PopupHelper::ShowPurchasingFailedUI(const std::string& detail) {
    const std::string message =
        Format("{0}\n\n[{1} {2}]", {Text(kPurchaseFailedText), Text(kErrorCodeLabelText), detail});
    return ShowErrorPopup(Text(kErrorTitleText), message, nullptr);
}

bool PopupHelper::ShowPurchaseWaitingUI(const std::string& detail) {
    const std::string message =
        Format("{0}\n\n[{1} {2}]", {Text(kPurchaseWaitingText), Text(kErrorCodeLabelText), detail});
    return ShowErrorPopup(Text(kDatedNoticeText), message, nullptr);
}

// This overload puts the reason in front of the failure text, separated by a space; the bracketed
// line is built as in the one-argument form.
bool PopupHelper::ShowPurchasingFailedUI(const std::string& reason, const std::string& detail) {
    const std::string message = Format(
        "{0} {1}\n\n[{2} {3}]", {reason, Text(kPurchaseFailedText), Text(kErrorCodeLabelText), detail});
    return ShowErrorPopup(Text(kErrorTitleText), message, nullptr);
}

// Only a yes has an effect beyond closing: no cancel callback is set. The final argument mutes the
// yes sound.
bool PopupHelper::ShowApplicationQuitPopup() {
    return ShowCommonPopup(Text(kErrorTitleText), Text(kQuitQuestionText), PopupButtonType::YesNo,
                           QuitApplication, nullptr, true);
}

bool PopupHelper::ShowGDPRApplicationQuitPopup() {
    auto data = std::make_shared<KXPopup_EUGDPR::EUGDPRData>();
    data->mode = ConsentPopupType::YesNo;
    data->showCloseButton = false;
    // Here confirm means refusing consent. The refusal is stored before the quit request, so it
    // does not depend on code running after that request. Cancelling just closes the popup.
    data->SetCallbacks(
        [](PopupData&) {
            if (IPopupHostService* host = SingletonHelper<IPopupHostService>::Instance()) {
                host->StoreConsentRefused();
                host->QuitApplication();
            }
        },
        nullptr);
    return OpenPopup(std::move(data));
}

bool PopupHelper::ShowAdsOfflineWarningPopup(const std::string& errorText, ResultAction onResult) {
    const std::string detail = errorText.empty() ? "unknown error" : errorText;
    const std::string message =
        Format("{0}\n\n[{1} : {2}]", {Text(kAdsOfflineWarningText), Text(kErrorCodeLabelText), detail});
    Action yes;
    Action no;
    // Both answers report through the one action, true for yes and false for no. Each lambda holds
    // its own copy, so either can outlive this call. Without onResult both stay empty.
    if (onResult) {
        yes = [onResult] { onResult(true); };
        no = [onResult] { onResult(false); };
    }
    return ShowCommonPopup(Text(kAdsFailedText), message, PopupButtonType::YesNo, std::move(yes),
                           std::move(no), true);
}

// Builds two lines, the local date above the bracketed notice label followed directly by the
// message, and replaces a notice already showing.
bool PopupHelper::ShowDatedToast(const std::string& message, engine::Vec3 position) {
    const std::string text =
        Format("{0}\n[{1}]{2}", {TimeHelper::GetLocalDateText(), Text(kDatedNoticeText), message});
    return ShowCommonPopupAutoHide(text, position, true);
}

// This and the fixed-text notices below differ only in their text id; ShowToast makes each replace
// the notice on screen.
bool PopupHelper::ShowGoldBoxNotEnoughToast() {
    return ShowToast(kGoldBoxNotEnoughText);
}
bool PopupHelper::ShowNotEnoughGoldToast() {
    return ShowToast(kNotEnoughGoldText);
}
bool PopupHelper::ShowNoBuildingSpaceToast() {
    return ShowToast(kNoBuildingSpaceText);
}
bool PopupHelper::ShowGoldBoostUnavailableToast() {
    return ShowToast(kGoldBoostUnavailableText);
}
bool PopupHelper::ShowAdsOfflineToast() {
    return ShowToast(kAdsOfflineText);
}
bool PopupHelper::ShowAdsLoadingToast() {
    return ShowToast(kAdsLoadingText);
}
bool PopupHelper::ShowAdsFailedToast() {
    return ShowToast(kAdsFailedText);
}
bool PopupHelper::ShowAdsCanceledToast() {
    return ShowToast(kAdsCanceledText);
}

// The looked-up text is itself the format, so level 12 replaces its "{0}" with "12"; a text
// without that token is shown unchanged.
bool PopupHelper::ShowItemUnlockLevelToast(int32_t level) {
    return ShowCommonPopupAutoHide(Format(Text(kItemUnlockLevelText), {std::to_string(level)}), {0, 0, 0},
                                   true);
}

// Passing the address of a local is fine because the pointer overload copies the entry into the
// record before returning.
bool PopupHelper::ShowItemGetResult(uint32_t itemId, int32_t count, Action onDone) {
    ItemGetDisplayEntry entry;
    entry.itemId = itemId;
    entry.count = count;
    return ShowItemGetResult(&entry, std::move(onDone));
}

// With no entry there is nothing to show, so onDone runs at once, before the return. False then
// means no popup appeared, not that the action is still pending.
bool PopupHelper::ShowItemGetResult(const ItemGetDisplayEntry* entry, Action onDone) {
    if (entry == nullptr) {
        InvokeCallback(onDone);
        return false;
    }
    auto data = std::make_shared<ItemGetResultData>();
    data->entry = *entry;
    PopupData::Callback callback = Run(std::move(onDone));
    data->SetCallbacks(callback, callback);
    return OpenPopup(std::move(data));
}

bool PopupHelper::ShowItemGetResult(std::vector<ItemGetDisplayEntry>* entries, Action onDone,
                                    bool allowList) {
    if (entries == nullptr) {
        InvokeCallback(onDone);
        return false;
    }
    // Entries with item id 0 are removed from the caller's own vector, so the caller sees the
    // shortened list afterwards. Ids 0, 5, 7 become 5, 7.
    std::erase_if(*entries, [](const ItemGetDisplayEntry& entry) { return entry.itemId == 0; });
    if (entries->empty()) {
        InvokeCallback(onDone);
        return false;
    }
    // Two or more remaining entries open the list popup only when allowed; otherwise just the
    // first is shown. With 5 and 7 left and allowList false, only 5 appears, and onDone still
    // belongs to that single popup.
    if (allowList && entries->size() > 1) {
        return ShowItemGetListResult("", *entries, std::move(onDone));
    }
    return ShowItemGetResult(&entries->front(), std::move(onDone));
}

// The entries are taken by value and moved into the record, so the caller's vector may change
// while the popup is open.
bool PopupHelper::ShowItemGetListResult(const std::string& title, std::vector<ItemGetDisplayEntry> entries,
                                        Action onDone) {
    auto data = std::make_shared<ItemListGetResultData>();
    data->title = title;
    data->entries = std::move(entries);
    PopupData::Callback callback = Run(std::move(onDone));
    data->SetCallbacks(callback, callback);
    return OpenPopup(std::move(data));
}

// The result action gets no argument and is set for both answers, so it cannot tell confirm from
// cancel.
bool PopupHelper::ShowDailyRewardConfirmUI(int32_t dayIndex, bool receiveMode, Action onResult) {
    auto data = std::make_shared<DailyRewardData>();
    data->DayIndex = dayIndex;
    data->IsReceiveMode = receiveMode;
    PopupData::Callback callback = Run(std::move(onResult));
    data->SetCallbacks(callback, callback);
    return OpenPopup(std::move(data));
}

bool PopupHelper::ShowMakeNewBuilding(uint32_t buildingId, Action onDone) {
    auto data = std::make_shared<MakeNewBuildingData>();
    data->buildingItemId = buildingId;
    PopupData::Callback callback = Run(std::move(onDone));
    data->SetCallbacks(callback, callback);
    return OpenPopup(std::move(data));
}

bool PopupHelper::ShowUseGoldBoxQuestion(int32_t boxesUsed, int32_t boxesAllowed, int32_t price,
                                         int64_t playerGold, ResultAction onResult) {
    auto data = std::make_shared<UseGoldBoxQuestionData>();
    data->boxesUsed = boxesUsed;
    data->boxesAllowed = boxesAllowed;
    data->price = price;
    data->playerGold = playerGold;
    // The callbacks are set as a pair or not at all, so a record without onResult has neither.
    // Confirm reports true and cancel false.
    if (onResult) {
        data->SetCallbacks([onResult](PopupData&) { onResult(true); },
                           [onResult](PopupData&) { onResult(false); });
    }
    return OpenPopup(std::move(data));
}

// A missing text id gives an empty string, so the popup still opens, with that part of its wording
// blank.
std::string PopupHelper::Text(uint32_t id) {
    return TextLookup::GetText(id).value_or(std::string());
}

// Uses the zero position and force, so of several notices in a row the latest is the one left on
// screen.
bool PopupHelper::ShowToast(uint32_t textId) {
    return ShowCommonPopupAutoHide(Text(textId), {0, 0, 0}, true);
}

}  // namespace kx
