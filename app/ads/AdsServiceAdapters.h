#pragma once

#include "platform/ads/IAdsManager.h"

namespace kx {

// The ads service's doors into the game: the input locker, the result toasts and the player's progress.
class AdsServiceAdapters : public IAdsInputLocker, public IAdsToasts, public IAdsPlayerFacts {
public:
    bool DirectLock(const std::string& name) override;
    bool DirectUnLock(const std::string& name) override;
    void SetActiveAdsBG(bool active) override;

    void ShowAdsFailedToast() override;
    void ShowAdsLoadingToast() override;
    void ShowAdsOfflineToast() override;
    void ShowAdsCanceledToast() override;

    bool IsOncePurchaseDone() const override;
    int32_t GetBestClearLevel() const override;
    int32_t GetAdsIntersStartRoundClearLevel() const override;
};

}  // namespace kx
