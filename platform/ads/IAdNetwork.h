#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace kx {

// What an ad tells the game. The network may call these on any thread at any time.
struct AdNetworkEvents {
    std::function<void()> Closed;
    std::function<void()> RewardEarned;
    std::function<void(const std::string& message)> LoadFailed;
    std::function<void(const std::string& message)> ShowFailed;
};

// One full-screen ad (interstitial or rewarded) of the network.
class IAdNetworkAd {
public:
    virtual ~IAdNetworkAd() = default;
    virtual void Request() = 0;
    virtual bool IsLoaded() const = 0;
    // May throw when the network cannot put the ad on screen.
    virtual void Show() = 0;
};

enum class BannerPosition : int32_t { Bottom = 0 };

struct BannerLayout {
    // The network's "as wide as the screen".
    static constexpr int32_t kFullWidth = -1;
    int32_t Width = kFullWidth;
    int32_t Height = 50;
    BannerPosition Position = BannerPosition::Bottom;
};

class IAdNetworkBanner {
public:
    virtual ~IAdNetworkBanner() = default;
    virtual void Request() = 0;
    virtual void Show() = 0;
    virtual float GetHeightInPixels() const = 0;
};

enum class AdFormat : int32_t { Banner = 0, Interstitial = 1, Rewarded = 2 };

// The ad network SDK as the ad objects use it. Dropping an ad or banner destroys it on the network.
class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;
    // `initialized` may run on any thread, once.
    virtual void Initialize(std::function<void()> initialized) = 0;
    virtual void SetAppVolume(float volume) = 0;
    virtual std::unique_ptr<IAdNetworkBanner> CreateBanner(const std::string& unitId, BannerLayout layout,
                                                           AdNetworkEvents events) = 0;
    virtual std::unique_ptr<IAdNetworkAd> CreateAd(AdFormat format, const std::string& unitId,
                                                   AdNetworkEvents events) = 0;
};

}  // namespace kx
