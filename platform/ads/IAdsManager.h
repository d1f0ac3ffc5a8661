#pragma once

#include <functional>
#include <string>

#include "platform/ads/AdsKinds.h"

namespace kx {

// The ads manager as the ads service drives it: one ad object per kind, results delivered on the main
// thread, the one pending show callback, and the wait-for-load routine of rewarded ads.
class IAdsManager {
public:
    virtual ~IAdsManager() = default;
    virtual bool IsInitComplete() const = 0;
    virtual bool IsLoaded(AdsKind kind) const = 0;
    virtual bool HasAds(AdsKind kind) const = 0;
    virtual std::string GetFailedMsg(AdsKind kind) const = 0;
    virtual void Load(AdsKind kind) = 0;
    // Shows the kind's ad object without waiting for a result (the banner).
    virtual void ShowAdObject(AdsKind kind) = 0;
    virtual void ShowAds(AdsKind kind, std::function<void(AdsResult)> callback) = 0;
    virtual void HideAds(AdsKind kind) = 0;
    virtual void ClearAndDestroyAd(AdsKind kind) = 0;
    virtual void LoopCheckRewardAds(AdsKind kind, std::function<void(bool)> callback) = 0;
    virtual void ShowAdmobMediation() = 0;
};

// The input locker's share in showing an ad.
class IAdsInputLocker {
public:
    virtual ~IAdsInputLocker() = default;
    virtual bool DirectLock(const std::string& name) = 0;
    virtual bool DirectUnLock(const std::string& name) = 0;
    virtual void SetActiveAdsBG(bool active) = 0;
};

// The toasts that tell the player how a rewarded ad ended.
class IAdsToasts {
public:
    virtual ~IAdsToasts() = default;
    virtual void ShowAdsFailedToast() = 0;
    virtual void ShowAdsLoadingToast() = 0;
    virtual void ShowAdsOfflineToast() = 0;
    virtual void ShowAdsCanceledToast() = 0;
};

// What the pacing rules read of the player and the tables.
class IAdsPlayerFacts {
public:
    virtual ~IAdsPlayerFacts() = default;
    // The once-only (remove-ads) purchase is done.
    virtual bool IsOncePurchaseDone() const = 0;
    virtual int32_t GetBestClearLevel() const = 0;
    virtual int32_t GetAdsIntersStartRoundClearLevel() const = 0;
};

// Not owned; the composition root wires them and any may be none.
struct AdsServiceLinks {
    IAdsManager* Manager = nullptr;
    IAdsInputLocker* InputLocker = nullptr;
    IAdsToasts* Toasts = nullptr;
    const IAdsPlayerFacts* Player = nullptr;
};

}  // namespace kx
