/*
 * Runs the ad objects and starts the network behind them. Start makes one object per kind, then a
 * routine waits for the network and has AdsService preload. ShowAds stores a single pending
 * callback, and the results of all the objects meet in Relay, which hands them to that callback.
 * Rewarded ads have a routine of their own that loads, waits and asks the player about another
 * try. Wire must come before Start, which copies the links.
 */
#include "platform/ads/KXAdsManager.h"

#include <optional>
#include <string>

#include "engine/Time.h"
#include "foundation/env/AppEnvironment.h"
#include "foundation/singleton/SingletonHelper.h"
#include "platform/ads/AdsDeviceFigures.h"
#include "platform/ads/AdsObjectFactory.h"
#include "platform/ads/AdsService.h"
#include "platform/ads/IAdNetwork.h"
#include "platform/core/AnalyticsEventNames.h"
#include "platform/core/AnalyticsService.h"

namespace kx {
namespace {

AdsManagerLinks wiredLinks;

std::string KindName(AdsKind kind) {
    return std::string(AdsKindName(kind));
}

}  // namespace

void KXAdsManager::Wire(AdsManagerLinks links) {
    wiredLinks = links;
}

KXAdsManager* KXAdsManager::Instance() {
    return SingletonHelper<KXAdsManager>::Instance();
}

void KXAdsManager::Start() {
    links_ = wiredLinks;
    for (AdsKind kind : {AdsKind::Banner, AdsKind::AdMobInterstitial, AdsKind::AdMobReward}) {
        KXAdsObject* ad = AdsObjectFactory::Create(kind, GetNode(), links_);
        ad->Initialize(kind, [this](AdsResult result) { Relay(result); });
        ads_[kind] = ad;
    }
    StartRoutine(InitAdmobMediation());
}

engine::Routine KXAdsManager::InitAdmobMediation() {
    // Without a network the state stays None, so AdsService::RefreshAds keeps returning early and
    // preloads nothing.
    if (links_.Network == nullptr) {
        co_return;
    }
    // The network may set the flag on another thread, and possibly after this routine is gone, so
    // it is atomic and shared with the callback.
    auto initialized = std::make_shared<std::atomic<bool>>(false);
    links_.Network->Initialize([initialized] { initialized->store(true); });
    links_.Network->SetAppVolume(kAppVolume);
    while (!initialized->load()) {
        co_await engine::WaitNextFrame{};
    }
    co_await engine::WaitNextFrame{};
    // Set before RefreshAds, which would otherwise see an unfinished start and return.
    initState_ = AdsInitState::InitComplete;
    AdsService::RefreshAds();
}

// Gives null for a kind without an object, such as MaxCount, and for every kind after Release.
KXAdsObject* KXAdsManager::GetAds(AdsKind kind) const {
    auto it = ads_.find(kind);
    return it != ads_.end() ? it->second.Get() : nullptr;
}

bool KXAdsManager::IsLoaded(AdsKind kind) const {
    KXAdsObject* ad = GetAds(kind);
    return ad != nullptr && ad->IsLoaded();
}

bool KXAdsManager::IsLoadInBackground(AdsKind kind) const {
    KXAdsObject* ad = GetAds(kind);
    return ad != nullptr && ad->IsLoadInBackground();
}

std::string KXAdsManager::GetFailedMsg(AdsKind kind) const {
    KXAdsObject* ad = GetAds(kind);
    return ad != nullptr ? ad->GetFailedMsg() : std::string();
}

void KXAdsManager::Load(AdsKind kind) {
    if (KXAdsObject* ad = GetAds(kind)) {
        ad->Load();
    }
}

void KXAdsManager::ShowAdObject(AdsKind kind) {
    if (KXAdsObject* ad = GetAds(kind)) {
        ad->ShowAd();
    }
}

void KXAdsManager::ShowAds(AdsKind kind, std::function<void(AdsResult)> callback) {
    // Only one show callback waits at a time; a caller replaced by a newer show is told its ad was not
    // shown, so that it never waits for good (with its input lock held).
    if (auto replaced = std::move(pendingShow_)) {
        // A moved-from std::function may still hold something, so the slot is emptied by hand.
        pendingShow_ = nullptr;
        replaced(AdsResult::Failed);
    }
    lastShownKind_ = kind;
    pendingShow_ = std::move(callback);
    KXAdsObject* ad = GetAds(kind);
    // No object exists that could report a result, so the failure is relayed within this call.
    if (ad == nullptr) {
        Relay(AdsResult::Failed);
        return;
    }
    ad->ShowAd();
}

void KXAdsManager::HideAds(AdsKind kind) {
    if (KXAdsObject* ad = GetAds(kind)) {
        ad->HideAd();
    }
    pendingShow_ = nullptr;
}

void KXAdsManager::ClearAndDestroyAd(AdsKind kind) {
    if (KXAdsObject* ad = GetAds(kind)) {
        // Clear also resets the loading flag; if it stayed set, a Load that follows would return
        // without requesting anything.
        ad->Clear();
        ad->Destroy();
    }
}

void KXAdsManager::Relay(AdsResult result) {
    if (pendingShow_) {
        auto callback = std::move(pendingShow_);
        // Emptied before the call, so that a callback which starts another show can store its own
        // callback without losing it here.
        pendingShow_ = nullptr;
        callback(result);
        return;
    }
    // Nobody is waiting for this result, so it is only logged. AdsType is the kind last passed to
    // ShowAds and can differ from the kind that reported.
    AnalyticsService::LogEvent(AnalyticsEventNames::dev_AdsEventNoneCallback,
                               WithDeviceFigures({{"AdsType", KindName(lastShownKind_)},
                                                  {"ResultType", std::string(AdsResultName(result))}}));
}

void KXAdsManager::LoopCheckRewardAds(AdsKind kind, std::function<void(bool)> callback) {
    StartRoutine(LoopCheckRewardAdsRoutine(kind, std::move(callback)));
}

// Each pass ends in an answer or in another try: a loaded ad answers true at the top, a declined
// or missing dialog answers false, and "try again" starts over.
engine::Routine KXAdsManager::LoopCheckRewardAdsRoutine(AdsKind kind, std::function<void(bool)> callback) {
    for (;;) {
        if (IsLoaded(kind)) {
            callback(true);
            co_return;
        }
        // The cancel button is due after 25 seconds but the wait gives up after about 20, so the
        // lock is normally gone before the button appears. Cancelling runs an empty function and
        // does not end the wait.
        if (links_.NetLocker != nullptr) {
            links_.NetLocker->NetLock(
                kRewardLock, [] {}, kTotalInputLockerTimeSec);
        }
        Load(kind);
        auto loaded = std::make_shared<bool>(false);
        auto failedMsg = std::make_shared<std::string>();
        co_await WaitForLoad(kind, loaded, failedMsg);
        if (links_.NetLocker != nullptr) {
            links_.NetLocker->NetUnLock(kRewardLock);
        }
        co_await engine::WaitNextFrame{};
        // Goes back to the check at the top instead of answering here, because a frame has passed
        // since the ad was seen loaded.
        if (*loaded) {
            continue;
        }
        // Tries again while the player reads the dialog, so "try again" may find the ad ready. A
        // load still in progress is left alone.
        Load(kind);
        if (links_.OfflineWarning == nullptr) {
            callback(false);
            co_return;
        }
        // An empty value means not answered yet, which a plain bool could not tell from "no". It
        // is shared because the dialog fills it in later.
        auto answer = std::make_shared<std::optional<bool>>();
        links_.OfflineWarning->ShowAdsOfflineWarningPopup(*failedMsg,
                                                          [answer](bool retry) { *answer = retry; });
        while (!answer->has_value()) {
            co_await engine::WaitNextFrame{};
        }
        if (!**answer) {
            callback(false);
            co_return;
        }
    }
}

engine::Routine KXAdsManager::WaitForLoad(AdsKind kind, std::shared_ptr<bool> loaded,
                                          std::shared_ptr<std::string> failedMsg) {
    float waitTimeSec = kTotalWaitTimeSec;
    for (;;) {
        co_await engine::WaitNextFrame{};
        if (IsLoaded(kind)) {
            *loaded = true;
            co_return;
        }
        // Ends the wait early with the ad's own message. WaitTimeSec is the time left, not the
        // time spent: a failure after 3.5 seconds is logged as 16.
        if (IsLoadInBackground(kind)) {
            *failedMsg = GetFailedMsg(kind);
            AnalyticsService::LogEvent(AnalyticsEventNames::dev_AdsLoadFailed,
                                       {{"Version", AppEnvironment::ApplicationVersion},
                                        {"Type", KindName(kind)},
                                        {"FailedMsg", *failedMsg},
                                        {"WaitTimeSec", std::to_string(static_cast<int32_t>(waitTimeSec))}});
            co_return;
        }
        waitTimeSec -= engine::Time::GetDeltaTime();
        if (waitTimeSec <= 0) {
            *failedMsg = "timeout";
            AnalyticsService::LogEvent(
                AnalyticsEventNames::dev_AdsLoadTimeOut,
                {{"Version", AppEnvironment::ApplicationVersion}, {"Type", KindName(kind)}});
            co_return;
        }
    }
}

// Clearing the map makes GetAds return null afterwards, so a later Load does nothing and a later
// ShowAds answers Failed.
void KXAdsManager::Release() {
    for (auto& [kind, ad] : ads_) {
        if (ad) {
            ad->Release();
        }
    }
    ads_.clear();
}

}  // namespace kx
