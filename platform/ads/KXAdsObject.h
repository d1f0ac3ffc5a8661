#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "platform/ads/AdEventInbox.h"
#include "platform/ads/AdsKinds.h"
#include "platform/ads/AdsManagerLinks.h"

namespace kx {

// One ad of the network, turned into `AdsResult`s. Network events only queue work; the per-frame update
// runs it on the main thread and then delivers the best result of the frame to the result callback.
class KXAdsObject : public engine::Component {
public:
    using ResultCallback = std::function<void(AdsResult)>;

    static constexpr float kRetryAfterLoadFailSec = 30.0f;
    static constexpr float kFinishWatchSec = 35.0f;

    // The network, the screen and the ad unit id this ad works with (set by the factory).
    void Configure(const AdsManagerLinks& links, std::string unitId);

    void Initialize(AdsKind kind, ResultCallback callback);
    void Release() { OnRelease(); }
    void Load();
    void Clear();
    void Destroy() { OnDestroyAd(); }
    bool IsLoadInBackground() const { return loadFailed_; }
    std::string GetFailedMsg() const { return failedMsg_.empty() ? "unknown error" : failedMsg_; }
    bool IsLoaded() const { return OnIsLoaded(); }
    void ShowAd() { OnShow(); }
    void HideAd() { OnHide(); }
    AdsKind GetAdsType() const { return kind_; }
    void PushResult(AdsResult result) { results_.push_back(result); }
    int32_t GetPendingResultCount() const { return static_cast<int32_t>(results_.size()); }
    void SetLoadFailed(const std::string& message);

    void Update() override;

protected:
    virtual void OnInitialize() {}
    virtual void OnRelease() = 0;
    virtual void OnLoad() = 0;
    virtual void OnClear() {}
    virtual void OnDestroyAd() = 0;
    virtual void OnShow() = 0;
    virtual bool OnIsLoaded() const = 0;
    virtual void OnHide() {}
    virtual void OnUpdate() {}

    // A network event handler that runs `work` on the main thread in the per-frame update.
    std::function<void()> OnMainThread(std::function<void()> work);
    std::function<void(const std::string&)> OnMainThreadWithText(
        std::function<void(const std::string&)> work);

    // Ends a show that the network leaves open after `seconds` with `WatchEndResult`.
    void RestartFinishWatch(float seconds = kFinishWatchSec);
    void StopFinishWatch();
    // What a show ended by the watch counts as: watched for an interstitial; a rewarded ad pays only on
    // the network's report, never by time.
    virtual AdsResult WatchEndResult() const { return AdsResult::Finished; }

    const AdsManagerLinks& Links() const { return links_; }
    const std::string& UnitId() const { return unitId_; }

    // A fresh ad of the same configuration: ads are never copied with their network state.
    template <class T>
    std::unique_ptr<engine::Component> CloneConfigured() const {
        auto copy = std::make_unique<T>();
        copy->Configure(links_, unitId_);
        return copy;
    }

private:
    engine::Routine FinishWatch(float seconds);
    void DeliverBestResult();

    AdsKind kind_ = AdsKind::MaxCount;
    ResultCallback callback_;
    std::deque<AdsResult> results_;
    bool loading_ = false;
    bool loadFailed_ = false;
    std::string failedMsg_;
    float retryTimer_ = 0;
    engine::RoutineHandle finishWatch_;
    AdsManagerLinks links_;
    std::string unitId_;
    std::shared_ptr<AdEventInbox> inbox_ = std::make_shared<AdEventInbox>();
};

}  // namespace kx
