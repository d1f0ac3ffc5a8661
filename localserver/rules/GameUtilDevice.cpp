/*
 * Clears the preference and option records of the device when CreateNewAccount starts a new
 * player, and hands links to the popup host service.
 */
#include "foundation/singleton/SingletonHelper.h"
#include "localserver/options/OptionStore.h"
#include "localserver/prefs/AppStatePrefs.h"
#include "localserver/prefs/IngameLocalData.h"
#include "localserver/prefs/OnceFlagPrefs.h"
#include "localserver/rules/GameUtil.h"
#include "popups/core/helper/IPopupHostService.h"

namespace kx {

void GameUtil::ResetDeviceRecords() {
    AppStatePrefs::ClearAll();
    IngameLocalData::ResetAll();
    OnceFlagPrefs::Save();
    if (OptionStore* options = SingletonHelper<OptionStore>::Instance()) {
        options->SetAppEvaluateOption(AppEvaluateShowType::FirstShow, "0");
    }
}

void GameUtil::OpenUrl(const std::string& url) {
    // Without a registered host the link is dropped and the caller is not told.
    if (IPopupHostService* host = SingletonHelper<IPopupHostService>::Instance()) {
        host->OpenUrl(url);
    }
}

}  // namespace kx
