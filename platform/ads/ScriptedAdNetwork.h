#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/IAdNetwork.h"

namespace kx {

// The ad network where no real one runs: nothing loads or closes by itself. The owner (a test, or a
// developer build) plays the network's part with the script calls, and every request is written down.
class ScriptedAdNetwork : public IAdNetwork {
public:
    struct Ad {
        AdFormat Format = AdFormat::Interstitial;
        std::string UnitId;
        BannerLayout Layout;
        AdNetworkEvents Events;
        int32_t Requests = 0;
        int32_t Shows = 0;
        bool Loaded = false;
        bool Destroyed = false;
        float HeightInPixels = 50;
        // The next show throws this text (once) when not empty.
        std::string ShowThrows;
    };

    void Initialize(std::function<void()> initialized) override;
    void SetAppVolume(float volume) override { appVolume_ = volume; }
    std::unique_ptr<IAdNetworkBanner> CreateBanner(const std::string& unitId, BannerLayout layout,
                                                   AdNetworkEvents events) override;
    std::unique_ptr<IAdNetworkAd> CreateAd(AdFormat format, const std::string& unitId,
                                           AdNetworkEvents events) override;

    // Script: the network's side.
    void CompleteInitialization();
    void FinishLoad(AdFormat format);
    void FailLoad(AdFormat format, const std::string& message);
    void Close(AdFormat format);
    void EarnReward(AdFormat format);
    void FailShow(AdFormat format, const std::string& message);
    void ThrowOnNextShow(AdFormat format, const std::string& text);

    // Record.
    int32_t InitializeCalls() const { return initializeCalls_; }
    float AppVolume() const { return appVolume_; }
    // The newest ad of that format, or none.
    Ad* Latest(AdFormat format) const;
    int32_t CreatedCount(AdFormat format) const;
    // Every ad and banner made so far, oldest first.
    const std::vector<std::shared_ptr<Ad>>& Ads() const { return ads_; }

private:
    Ad& Require(AdFormat format) const;

    int32_t initializeCalls_ = 0;
    float appVolume_ = 1.0f;
    std::function<void()> initialized_;
    std::vector<std::shared_ptr<Ad>> ads_;
};

}  // namespace kx
