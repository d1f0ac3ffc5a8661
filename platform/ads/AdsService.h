#pragma once

#include <cstdint>
#include <functional>

#include "platform/ads/IAdsManager.h"

namespace kx {

// The door through which the game shows ads: preloads, paces interstitials, runs the rewarded flow and
// blocks input while an ad is on screen. Every callback runs exactly once, on the main thread.
class AdsService {
public:
    static constexpr const char* kShowAdsLock = "ShowAds";

    static void Wire(AdsServiceLinks links);

    static bool IsLoaded(AdsKind kind);
    static bool IsAdsRemoved();
    static void RefreshAds();
    static void LoadInterstitial();
    static void LoadRewarded();
    static void LoadAds(AdsKind kind);
    static void ShowBanner();
    static void HideBanner();
    static void ShowMediationTestSuite();
    static void ShowAds(AdsKind kind, std::function<void(AdsResult)> callback);
    static void ShowInterstitialAds(AdsKind kind, std::function<void()> callback);
    static void ShowInterstitialIfDue(std::function<void()> callback);
    static void ShowInterstitialWithSkip(std::function<void()> callback);
    static void ResetInterstitialSkip() { InterstitialSkipCounter = InterstitialSkipCount; }
    static void SetInterstitialGrace() { InterstitialGraceCounter = InterstitialGraceCount; }
    static void OnClickRewardAds(RewardAdsKind kind, std::function<void(bool)> callback);
    static void ShowRewardAds(RewardAdsKind kind, std::function<void(bool)> callback);

    // Back to a fresh process (tests).
    static void Reset();

    static inline const int32_t InterstitialSkipCount = 1;
    static inline int32_t InterstitialSkipCounter = 0;
    static inline const int32_t InterstitialGraceCount = 1;
    static inline int32_t InterstitialGraceCounter = 0;

private:
    static void OnRewardResult(RewardAdsKind kind, AdsResult result,
                               const std::function<void(bool)>& callback);
    static void ReloadAfterShow(AdsKind kind);
};

}  // namespace kx
