// The quit popups after a failed save: the save manager keeps the failure until this check takes it.
#include <string>

#include "app/common/CommonFramework.h"
#include "app/core/scenes/KXSceneFrameworkManager.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/text/TextLookup.h"
#include "localserver/core/AppEventInfo.h"
#include "localserver/save/LocalSaveManager.h"
#include "platform/core/AnalyticsService.h"
#include "popups/core/dialogs/KXUIGlobalError.h"
#include "popups/core/helper/IPopupHostService.h"

namespace kx {
namespace {

constexpr uint32_t kTitleText = 510722;
constexpr uint32_t kPermissionText = 652290;
constexpr uint32_t kDiskFullText = 652034;

void LogSaveQuit(const std::string& event) {
    AnalyticsService::LogEvent(event, AppEventInfo::Base());
}

void ShowQuitError(uint32_t messageText) {
    // A text id without an entry gives an empty string, so the popup still opens with its confirm
    // button.
    KXUIGlobalError::Show(true, TextLookup::GetText(kTitleText).value_or(""),
                          TextLookup::GetText(messageText).value_or(""), GlobalErrorButtonType::Confirm,
                          [](bool) {
                              // The host is looked up when the popup is answered, not when it
                              // opens; if there is none by then, nothing is called.
                              if (IPopupHostService* host = SingletonHelper<IPopupHostService>::Instance()) {
                                  host->QuitApplication();
                              }
                          });
}

// A frame later, so that the failing frame's other work ends first.
engine::Routine DelayRequestPermission() {
    co_await engine::WaitEndOfFrame{};
    LogSaveQuit("dev_RequestPermission");
    ShowQuitError(kPermissionText);
}

}  // namespace

// Handles at most one failure per call. A failed save goes first and returns, so a disk-full flag
// set at the same time stays set and is reported by the next call.
void CommonFramework::ShowSaveErrorIfAny() {
    LocalSaveManager& saves = LocalSaveManager::Get();
    if (saves.IsSaveFailed()) {
        // Cleared before the routine starts, so a call in the frames that follow does not queue
        // the same popup again.
        saves.ClearSaveFailedFlag();
        if (KXSceneFrameworkBaseManager* manager = SingletonHelper<KXSceneFrameworkManager>::Instance()) {
            manager->StartRoutine(DelayRequestPermission());
        }
        return;
    }
    if (saves.IsDiskFull()) {
        saves.ClearDiskFullFlag();
        // Unlike the failed save, this one is logged and shown within the call, without waiting
        // for the end of the frame.
        LogSaveQuit("dev_DiskFullQuit");
        ShowQuitError(kDiskFullText);
    }
}

}  // namespace kx
