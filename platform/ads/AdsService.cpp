/*
 * Puts the game's ad rules in front of the wired manager; a missing link turns a call into a no-op
 * or a negative answer. A rewarded request first waits for a load, then goes through ShowAds, and
 * OnRewardResult turns the outcome into a toast, an event, a reload and a yes or no. Interstitials
 * must first get past two counters, one set whenever an ad is shown and one set after a rewarded
 * ad was finished or cancelled. Wire has to run before an ad can show.
 */
#include "platform/ads/AdsService.h"

#include <string>

#include "localserver/save/LocalSaveManager.h"
#include "platform/core/AnalyticsEventNames.h"
#include "platform/core/AnalyticsService.h"

namespace kx {
namespace {

AdsServiceLinks links;

AnalyticsParameters RewardParameters(RewardAdsKind kind) {
    return {{"AdsType", std::string(RewardAdsKindName(kind))},
            {"AdsSrcType", std::string(AdsKindName(AdsKind::AdMobReward))}};
}

}  // namespace

void AdsService::Wire(AdsServiceLinks value) {
    links = value;
}

bool AdsService::IsLoaded(AdsKind kind) {
    return links.Manager != nullptr && links.Manager->IsLoaded(kind);
}

bool AdsService::IsAdsRemoved() {
    return links.Player != nullptr && links.Player->IsOncePurchaseDone();
}

// Returns early until the network is up; the manager calls this itself once it is, so a call that
// came too soon loses nothing. Rewarded ads are loaded even after the remove-ads purchase, which
// stops only banners and interstitials.
void AdsService::RefreshAds() {
    if (links.Manager == nullptr || !links.Manager->IsInitComplete()) {
        return;
    }
    LoadInterstitial();
    LoadRewarded();
    if (IsAdsRemoved()) {
        HideBanner();
    } else {
        LoadAds(AdsKind::Banner);
    }
}

void AdsService::LoadInterstitial() {
    if (!IsAdsRemoved()) {
        LoadAds(AdsKind::AdMobInterstitial);
    }
}

void AdsService::LoadRewarded() {
    LoadAds(AdsKind::AdMobReward);
}

void AdsService::LoadAds(AdsKind kind) {
    if (links.Manager != nullptr) {
        links.Manager->Load(kind);
    }
}

void AdsService::ShowBanner() {
    if (!IsAdsRemoved() && links.Manager != nullptr && links.Manager->HasAds(AdsKind::Banner)) {
        links.Manager->ShowAdObject(AdsKind::Banner);
    }
}

void AdsService::HideBanner() {
    if (links.Manager != nullptr) {
        links.Manager->HideAds(AdsKind::Banner);
    }
}

void AdsService::ShowMediationTestSuite() {
    if (links.Manager != nullptr) {
        links.Manager->ShowAdmobMediation();
    }
}

void AdsService::ShowAds(AdsKind kind, std::function<void(AdsResult)> callback) {
    // An ad that is not loaded is answered at once, before the skip counter or the input lock is
    // touched. Past this check the manager is known to be wired, so it is used below without a
    // test.
    if (!IsLoaded(kind)) {
        callback(AdsResult::Loading);
        return;
    }
    // Set for every kind and before the outcome is known, so a rewarded ad also uses up the next
    // ShowInterstitialWithSkip.
    ResetInterstitialSkip();
    if (links.InputLocker != nullptr) {
        links.InputLocker->DirectLock(kShowAdsLock);
        links.InputLocker->SetActiveAdsBG(true);
    }
    links.Manager->ShowAds(kind, [callback = std::move(callback)](AdsResult result) {
        // The lock is released before the callback runs; the other way round, this would undo the
        // lock of an ad that the callback itself started.
        if (links.InputLocker != nullptr) {
            links.InputLocker->SetActiveAdsBG(false);
            links.InputLocker->DirectUnLock(kShowAdsLock);
        }
        callback(result);
    });
}

// The old ad has to go first, because Load on an object that still reports a loaded ad only logs
// an event and returns.
void AdsService::ReloadAfterShow(AdsKind kind) {
    if (links.Manager != nullptr) {
        links.Manager->ClearAndDestroyAd(kind);
    }
    LoadAds(kind);
}

void AdsService::ShowInterstitialAds(AdsKind kind, std::function<void()> callback) {
    ShowAds(kind, [kind, callback = std::move(callback)](AdsResult result) {
        // Only a finished ad is replaced here. The caller's callback takes no result, so the game
        // goes on the same way whether or not an ad was seen.
        if (result == AdsResult::Finished) {
            ReloadAfterShow(kind);
        }
        callback();
    });
}

void AdsService::ShowInterstitialIfDue(std::function<void()> callback) {
    // The purchase is tested first, so a paying player never spends the grace.
    if (IsAdsRemoved()) {
        callback();
        return;
    }
    // A rewarded ad leaves a grace of 1; the next call lowers it to 0 and shows nothing, and the
    // one after that goes on to the level rule.
    if (InterstitialGraceCounter > 0) {
        --InterstitialGraceCounter;
        callback();
        return;
    }
    // With a start level of 10, a best clear level of 9 shows nothing and 10 shows the ad. Without
    // player facts none is shown.
    if (links.Player != nullptr &&
        links.Player->GetBestClearLevel() >= links.Player->GetAdsIntersStartRoundClearLevel()) {
        ShowInterstitialAds(AdsKind::AdMobInterstitial, std::move(callback));
        return;
    }
    callback();
}

void AdsService::ShowInterstitialWithSkip(std::function<void()> callback) {
    // The skip is spent before the grace is looked at. After a finished rewarded ad both stand at
    // 1, so two calls pass without an ad and only the third can show one.
    if (InterstitialSkipCounter > 0) {
        --InterstitialSkipCounter;
        callback();
        return;
    }
    ShowInterstitialIfDue(std::move(callback));
}

void AdsService::OnClickRewardAds(RewardAdsKind kind, std::function<void(bool)> callback) {
    AnalyticsService::LogEvent(AnalyticsEventNames::chk_ClickRewardAds,
                               {{"AdsType", std::string(RewardAdsKindName(kind))}});
    ShowRewardAds(kind, std::move(callback));
}

void AdsService::ShowRewardAds(RewardAdsKind kind, std::function<void(bool)> callback) {
    if (links.Manager == nullptr) {
        callback(false);
        return;
    }
    links.Manager->LoopCheckRewardAds(
        AdsKind::AdMobReward, [kind, callback = std::move(callback)](bool loaded) {
            // False means that the player declined another try or that no dialog is wired. It ends
            // the request without a toast or an event from here.
            if (!loaded) {
                callback(false);
                return;
            }
            ShowAds(AdsKind::AdMobReward,
                    [kind, callback](AdsResult result) { OnRewardResult(kind, result, callback); });
        });
}

void AdsService::OnRewardResult(RewardAdsKind kind, AdsResult result,
                                const std::function<void(bool)>& callback) {
    IAdsToasts* toasts = links.Toasts;
    switch (result) {
        case AdsResult::Failed: {
            if (toasts != nullptr) {
                toasts->ShowAdsFailedToast();
            }
            AnalyticsParameters parameters = RewardParameters(kind);
            parameters["FailedMsg"] =
                links.Manager != nullptr ? links.Manager->GetFailedMsg(AdsKind::AdMobReward) : std::string();
            AnalyticsService::LogEvent(AnalyticsEventNames::chk_FailedRewardAds, parameters);
            callback(false);
            return;
        }
        case AdsResult::Loading:
            if (toasts != nullptr) {
                toasts->ShowAdsLoadingToast();
            }
            callback(false);
            return;
        case AdsResult::Offline:
            if (toasts != nullptr) {
                toasts->ShowAdsOfflineToast();
            }
            callback(false);
            return;
        // A cancelled ad has still been on screen, so it is replaced and earns the grace just like
        // a finished one; only the reward is withheld.
        case AdsResult::UserCanceld:
            if (toasts != nullptr) {
                toasts->ShowAdsCanceledToast();
            }
            ReloadAfterShow(AdsKind::AdMobReward);
            SetInterstitialGrace();
            AnalyticsService::LogEvent(AnalyticsEventNames::chk_CancelRewardAds, RewardParameters(kind));
            callback(false);
            return;
        case AdsResult::Finished:
            ReloadAfterShow(AdsKind::AdMobReward);
            SetInterstitialGrace();
            AnalyticsService::LogEvent(AnalyticsEventNames::chk_ShowRewardAds, RewardParameters(kind));
            callback(true);
            // What the reward granted reaches the disk within the frame that took the network's report, so
            // a crash right after never loses it.
            if (LocalSaveManager::Get().IsDirty()) {
                LocalSaveManager::Get().SaveNow();
            }
            return;
    }
    // Reached only by a value outside the enum, so that even then the caller gets an answer.
    callback(false);
}

void AdsService::Reset() {
    links = {};
    InterstitialSkipCounter = 0;
    InterstitialGraceCounter = 0;
}

}  // namespace kx
