/*
 * Forwards the field's requests for platform services to the functions in links_, testing each one
 * first because calling an empty std::function throws.
 */
#include "field/links/FieldPlatform.h"

namespace kx {

void FieldPlatform::ShowRewardedAd(RewardReason reason, const RewardCallback& callback) {
    if (links_.showRewardedAd) {
        links_.showRewardedAd(reason, callback);
    } else if (callback) {
        // Still answers, so a caller waiting on the result is told false instead of hearing
        // nothing.
        callback(false);
    }
}

void FieldPlatform::RefreshAds() {
    if (links_.refreshAds) {
        links_.refreshAds();
    }
}

void FieldPlatform::ShowInterstitialWithSkip() {
    if (links_.showInterstitialWithSkip) {
        links_.showInterstitialWithSkip();
    }
}

void FieldPlatform::OpenInAppShop() {
    if (links_.openInAppShop) {
        links_.openInAppShop();
    }
}

void FieldPlatform::CacheCashShop() {
    if (links_.cacheCashShop) {
        links_.cacheCashShop();
    }
}

}  // namespace kx
