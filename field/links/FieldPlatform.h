#pragma once

#include <cstdint>
#include <functional>

namespace kx {

// The platform services the field asks for (rewarded and interstitial ads, the in-app shop). The
// platform layer sits above the field, so the composition root wires them here; until it does, a
// rewarded ad reports no reward and the rest does nothing.
class FieldPlatform {
public:
    // The reasons for a rewarded ad, as the ads service numbers them.
    enum class RewardReason : int32_t {
        BuildingBoost = 1,
        GoldBoost = 2,
        MaterialBoost = 4,
        BuildingShop = 6
    };

    using RewardCallback = std::function<void(bool rewarded)>;

    struct Links {
        std::function<void(RewardReason, RewardCallback)> showRewardedAd;
        std::function<void()> refreshAds;
        std::function<void()> showInterstitialWithSkip;
        std::function<void()> openInAppShop;
        std::function<void()> cacheCashShop;
    };

    static void Wire(Links links) { links_ = std::move(links); }
    static void ShowRewardedAd(RewardReason reason, const RewardCallback& callback);
    static void RefreshAds();
    static void ShowInterstitialWithSkip();
    static void OpenInAppShop();
    static void CacheCashShop();

private:
    static inline Links links_;
};

}  // namespace kx
