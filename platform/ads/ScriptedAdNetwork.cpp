/*
 * Plays an ad network in memory. Each ad is one shared record, held by the list here and by the
 * object given to the caller, so the object sees what a script call changes, and the record can
 * still be read once the object is gone. Script calls that take a format act on its newest ad and
 * run its handlers before they return. A request is only counted; the loaded state changes through
 * FinishLoad, FailLoad or a show.
 */
#include "platform/ads/ScriptedAdNetwork.h"

#include <stdexcept>

namespace kx {
namespace {

class ScriptedFullScreenAd : public IAdNetworkAd {
public:
    explicit ScriptedFullScreenAd(std::shared_ptr<ScriptedAdNetwork::Ad> ad) : ad_(std::move(ad)) {}
    ~ScriptedFullScreenAd() override { ad_->Destroyed = true; }
    void Request() override { ++ad_->Requests; }
    bool IsLoaded() const override { return ad_->Loaded; }
    void Show() override {
        // Counted before the possible throw, so a show that throws is in the record too.
        ++ad_->Shows;
        if (!ad_->ShowThrows.empty()) {
            std::string text = std::move(ad_->ShowThrows);
            // A moved-from string has no guaranteed content, so it is cleared to make sure that
            // just one show throws. The throw also skips the reset below, which leaves the ad
            // loaded.
            ad_->ShowThrows.clear();
            throw std::runtime_error(text);
        }
        // A shown ad is used up.
        ad_->Loaded = false;
    }

private:
    std::shared_ptr<ScriptedAdNetwork::Ad> ad_;
};

class ScriptedBanner : public IAdNetworkBanner {
public:
    explicit ScriptedBanner(std::shared_ptr<ScriptedAdNetwork::Ad> ad) : ad_(std::move(ad)) {}
    ~ScriptedBanner() override { ad_->Destroyed = true; }
    void Request() override { ++ad_->Requests; }
    void Show() override { ++ad_->Shows; }
    float GetHeightInPixels() const override { return ad_->HeightInPixels; }

private:
    std::shared_ptr<ScriptedAdNetwork::Ad> ad_;
};

}  // namespace

void ScriptedAdNetwork::Initialize(std::function<void()> initialized) {
    ++initializeCalls_;
    initialized_ = std::move(initialized);
}

void ScriptedAdNetwork::CompleteInitialization() {
    if (auto initialized = std::move(initialized_)) {
        // Emptied before the call: a second CompleteInitialization then does nothing, and a
        // callback that calls Initialize again keeps the new callback it stored.
        initialized_ = nullptr;
        initialized();
    }
}

std::unique_ptr<IAdNetworkBanner> ScriptedAdNetwork::CreateBanner(const std::string& unitId,
                                                                  BannerLayout layout,
                                                                  AdNetworkEvents events) {
    auto ad = std::make_shared<Ad>();
    ad->Format = AdFormat::Banner;
    ad->UnitId = unitId;
    ad->Layout = layout;
    ad->Events = std::move(events);
    ads_.push_back(ad);
    return std::make_unique<ScriptedBanner>(ad);
}

std::unique_ptr<IAdNetworkAd> ScriptedAdNetwork::CreateAd(AdFormat format, const std::string& unitId,
                                                          AdNetworkEvents events) {
    auto ad = std::make_shared<Ad>();
    ad->Format = format;
    ad->UnitId = unitId;
    ad->Events = std::move(events);
    ads_.push_back(ad);
    return std::make_unique<ScriptedFullScreenAd>(ad);
}

// Searches from the newest ad back, whether or not its object was destroyed. After creating
// rewarded, banner, rewarded, the third is returned for Rewarded. The list keeps its records, so
// the pointer stays valid as long as this network lives.
ScriptedAdNetwork::Ad* ScriptedAdNetwork::Latest(AdFormat format) const {
    for (auto it = ads_.rbegin(); it != ads_.rend(); ++it) {
        if ((*it)->Format == format) {
            return it->get();
        }
    }
    return nullptr;
}

int32_t ScriptedAdNetwork::CreatedCount(AdFormat format) const {
    int32_t count = 0;
    for (const auto& ad : ads_) {
        count += ad->Format == format ? 1 : 0;
    }
    return count;
}

// Turns a script call made before its ad exists into an exception, so a wrong order of steps shows
// at once.
ScriptedAdNetwork::Ad& ScriptedAdNetwork::Require(AdFormat format) const {
    Ad* ad = Latest(format);
    if (ad == nullptr) {
        throw std::logic_error("scripted ad network: no ad of that format was created");
    }
    return *ad;
}

void ScriptedAdNetwork::FinishLoad(AdFormat format) {
    // Fires no event: the game learns of the load by asking IsLoaded.
    Require(format).Loaded = true;
}

void ScriptedAdNetwork::FailLoad(AdFormat format, const std::string& message) {
    Ad& ad = Require(format);
    // Cleared before the handler runs, so a handler that asks IsLoaded gets false.
    ad.Loaded = false;
    if (ad.Events.LoadFailed) {
        ad.Events.LoadFailed(message);
    }
}

void ScriptedAdNetwork::Close(AdFormat format) {
    if (auto& closed = Require(format).Events.Closed) {
        closed();
    }
}

void ScriptedAdNetwork::EarnReward(AdFormat format) {
    if (auto& earned = Require(format).Events.RewardEarned) {
        earned();
    }
}

void ScriptedAdNetwork::FailShow(AdFormat format, const std::string& message) {
    if (auto& failed = Require(format).Events.ShowFailed) {
        failed(message);
    }
}

void ScriptedAdNetwork::ThrowOnNextShow(AdFormat format, const std::string& text) {
    Require(format).ShowThrows = text;
}

}  // namespace kx
