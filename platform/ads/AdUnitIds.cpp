#include "platform/ads/AdUnitIds.h"

#include "engine/BuildSettings.h"

namespace kx {

std::string AdUnitIdOf(AdsKind kind) {
    // The fallbacks are the network's public test units, so a build without settings shows test ads only.
    switch (kind) {
        case AdsKind::Banner:
            return engine::BuildSettings::Get("AdUnitIdBanner", "ca-app-pub-3940256099942544/6300978111");
        case AdsKind::AdMobInterstitial:
            return engine::BuildSettings::Get("AdUnitIdInterstitial",
                                              "ca-app-pub-3940256099942544/1033173712");
        case AdsKind::AdMobReward:
            return engine::BuildSettings::Get("AdUnitIdRewarded", "ca-app-pub-3940256099942544/5224354917");
        case AdsKind::MaxCount:
            break;
    }
    return {};
}

}  // namespace kx
