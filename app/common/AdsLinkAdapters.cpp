/*
 * Forwards the ads manager's calls to the app's screen metrics, input locker and popup helper. It
 * holds no state: the locker is looked up on each lock or unlock call, so it may be made or
 * destroyed independently of this object.
 */
#include "app/common/AdsLinkAdapters.h"

#include "app/core/input/KXInputLocker.h"
#include "foundation/singleton/SingletonHelper.h"
#include "popups/core/helper/PopupHelper.h"
#include "uikit/screen/ScreenMetrics.h"

namespace kx {

void AdsLinkAdapters::SetBannerHeight(float pixels) {
    ScreenMetrics::SetBannerHeight(pixels);
}

bool AdsLinkAdapters::NetLock(const std::string& name, std::function<void()> cancel, float cancelDelaySec) {
    KXInputLocker* locker = SingletonHelper<KXInputLocker>::Instance();
    // Without a locker the answer is false and the cancel callback is dropped without being
    // called.
    return locker != nullptr && locker->NetLock(name, std::move(cancel), cancelDelaySec);
}

bool AdsLinkAdapters::NetUnLock(const std::string& name) {
    KXInputLocker* locker = SingletonHelper<KXInputLocker>::Instance();
    return locker != nullptr && locker->NetUnLock(name);
}

void AdsLinkAdapters::ShowAdsOfflineWarningPopup(const std::string& failedMsg,
                                                 std::function<void(bool)> answer) {
    PopupHelper::ShowAdsOfflineWarningPopup(failedMsg, std::move(answer));
}

}  // namespace kx
