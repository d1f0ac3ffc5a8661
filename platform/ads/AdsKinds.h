#pragma once

#include <cstdint>
#include <string_view>

namespace kx {

enum class AdsKind : int32_t { Banner = 0, AdMobInterstitial = 1, AdMobReward = 2, MaxCount = 3 };

// When several results arrive in one frame the highest value wins.
enum class AdsResult : int32_t { Failed = 0, Loading = 1, Offline = 2, UserCanceld = 3, Finished = 4 };

// Why a rewarded ad is shown.
enum class RewardAdsKind : int32_t {
    IngameGetCard = 0,
    BuildingBoost = 1,
    GoldBoost = 2,
    CardBoost = 3,
    MaterialBoost = 4,
    DailyReward = 5,
    BuildingShop = 6,
};

std::string_view AdsKindName(AdsKind kind);
std::string_view AdsResultName(AdsResult result);
std::string_view RewardAdsKindName(RewardAdsKind kind);

}  // namespace kx
