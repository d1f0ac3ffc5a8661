/*
 * Turns the ad enums into the names used in events and as node names. Each function uses the
 * enum's number as an index into its own table, so a table must keep the order of its enum in
 * AdsKinds.h. A number outside the table gives an empty name.
 */
#include "platform/ads/AdsKinds.h"

#include <array>

namespace kx {
namespace {

// With the five result names, 4 gives "Finished", while 5 and -1 both give an empty view.
template <size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, int32_t value) {
    return value >= 0 && static_cast<size_t>(value) < N ? names[static_cast<size_t>(value)]
                                                        : std::string_view{};
}

}  // namespace

std::string_view AdsKindName(AdsKind kind) {
    static constexpr std::array<std::string_view, 4> names = {"Banner", "AdMobInterstitial", "AdMobReward",
                                                              "MaxCount"};
    return NameAt(names, static_cast<int32_t>(kind));
}

std::string_view AdsResultName(AdsResult result) {
    static constexpr std::array<std::string_view, 5> names = {"Failed", "Loading", "Offline", "UserCanceld",
                                                              "Finished"};
    return NameAt(names, static_cast<int32_t>(result));
}

std::string_view RewardAdsKindName(RewardAdsKind kind) {
    static constexpr std::array<std::string_view, 7> names = {"IngameGetCard", "BuildingBoost", "GoldBoost",
                                                              "CardBoost",     "MaterialBoost", "DailyReward",
                                                              "BuildingShop"};
    return NameAt(names, static_cast<int32_t>(kind));
}

}  // namespace kx
