/*
 * Passes the ads service's requests and questions on to the game's singletons and static helpers,
 * keeping no state of its own. The input locker and the contents table are looked up afresh on
 * each call, so the adapter can be created before they exist. When one is absent, the call answers
 * with a fallback or does nothing.
 */
#include "app/ads/AdsServiceAdapters.h"

#include <limits>

#include "app/core/input/KXInputLocker.h"
#include "foundation/singleton/SingletonHelper.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "localserver/state/UserProgressQuery.h"
#include "popups/core/helper/PopupHelper.h"
#include "tables/records/ContentsRecords.h"

namespace kx {

// False has two meanings here: the locker refused the name, or there is no locker at all.
bool AdsServiceAdapters::DirectLock(const std::string& name) {
    KXInputLocker* locker = SingletonHelper<KXInputLocker>::Instance();
    return locker != nullptr && locker->DirectLock(name);
}

bool AdsServiceAdapters::DirectUnLock(const std::string& name) {
    KXInputLocker* locker = SingletonHelper<KXInputLocker>::Instance();
    return locker != nullptr && locker->DirectUnLock(name);
}

// Without a locker the request is dropped and not remembered, so a locker created later does not
// learn of it.
void AdsServiceAdapters::SetActiveAdsBG(bool active) {
    if (KXInputLocker* locker = SingletonHelper<KXInputLocker>::Instance()) {
        locker->SetActiveAdsBG(active);
    }
}

void AdsServiceAdapters::ShowAdsFailedToast() {
    PopupHelper::ShowAdsFailedToast();
}

void AdsServiceAdapters::ShowAdsLoadingToast() {
    PopupHelper::ShowAdsLoadingToast();
}

void AdsServiceAdapters::ShowAdsOfflineToast() {
    PopupHelper::ShowAdsOfflineToast();
}

void AdsServiceAdapters::ShowAdsCanceledToast() {
    PopupHelper::ShowAdsCanceledToast();
}

bool AdsServiceAdapters::IsOncePurchaseDone() const {
    return LocalUserDataRules::IsOncePurchaseDone();
}

int32_t AdsServiceAdapters::GetBestClearLevel() const {
    return UserProgressQuery::GetBestClearLevel();
}

// The fallback is 2147483647, the largest value an int32_t can hold, so no best clear level can
// exceed it.
int32_t AdsServiceAdapters::GetAdsIntersStartRoundClearLevel() const {
    const auto* contents = SingletonHelper<KXContentsCommonCategory>::Instance();
    // Without the table no interstitial is due.
    return contents != nullptr ? contents->AdsIntersStartRoundClearLevel
                               : std::numeric_limits<int32_t>::max();
}

}  // namespace kx
