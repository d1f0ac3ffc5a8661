/*
 * Keeps the load state, retry timer, results and finish watch that the ad kinds share, while the
 * On... hooks do each kind's own work. Network events can arrive on any thread, so they are
 * wrapped to post into an inbox that Update empties. Results collect in a list, and each Update
 * delivers at most one of them. Configure and Initialize must come before the first Load.
 */
#include "platform/ads/KXAdsObject.h"

#include <algorithm>
#include <string>

#include "engine/Time.h"
#include "platform/ads/AdsDeviceFigures.h"
#include "platform/core/AnalyticsEventNames.h"
#include "platform/core/AnalyticsService.h"

namespace kx {

void KXAdsObject::Configure(const AdsManagerLinks& links, std::string unitId) {
    links_ = links;
    unitId_ = std::move(unitId);
}

void KXAdsObject::Initialize(AdsKind kind, ResultCallback callback) {
    kind_ = kind;
    callback_ = std::move(callback);
    OnInitialize();
}

void KXAdsObject::Load() {
    // Also calls off a scheduled retry, since Update counts down only while this is set.
    loadFailed_ = false;
    if (loading_) {
        return;
    }
    if (IsLoaded()) {
        AnalyticsService::LogEvent(AnalyticsEventNames::dev_AdsAlreadyLoaded,
                                   {{"Type", std::string(AdsKindName(kind_))}});
        return;
    }
    loading_ = true;
    OnLoad();
}

void KXAdsObject::Clear() {
    StopFinishWatch();
    loading_ = false;
    OnClear();
}

void KXAdsObject::SetLoadFailed(const std::string& message) {
    // Clear resets loading_; without that, the retry would return early from Load.
    Clear();
    loadFailed_ = true;
    failedMsg_ = message;
    retryTimer_ = kRetryAfterLoadFailSec;
}

void KXAdsObject::Update() {
    // Runs before the delivery below, so an outcome that was posted since the last frame is passed
    // on in this one.
    for (auto& event : inbox_->TakeAll()) {
        event();
    }
    OnUpdate();
    if (loadFailed_) {
        retryTimer_ -= engine::Time::GetDeltaTime();
        if (retryTimer_ <= 0) {
            loadFailed_ = false;
            Load();
        }
    }
    DeliverBestResult();
}

void KXAdsObject::DeliverBestResult() {
    if (results_.empty()) {
        return;
    }
    // Several outcomes of one frame (a reward and the close) name one ending: the highest wins.
    const AdsResult best = *std::max_element(results_.begin(), results_.end());
    // Emptied before the callback, so that a result pushed during it waits for the next Update
    // instead of being wiped.
    results_.clear();
    if (callback_) {
        callback_(best);
    }
}

std::function<void()> KXAdsObject::OnMainThread(std::function<void()> work) {
    // The wrapper keeps its own handle to the inbox, so posting from another thread does not touch
    // this object.
    return [inbox = inbox_, work = std::move(work)] { inbox->Post(work); };
}

std::function<void(const std::string&)> KXAdsObject::OnMainThreadWithText(
    std::function<void(const std::string&)> work) {
    return [inbox = inbox_, work = std::move(work)](const std::string& text) {
        inbox->Post([work, text] { work(text); });
    };
}

void KXAdsObject::RestartFinishWatch(float seconds) {
    StopFinishWatch();
    finishWatch_ = StartRoutine(FinishWatch(seconds));
}

void KXAdsObject::StopFinishWatch() {
    if (finishWatch_.IsRunning()) {
        StopRoutine(finishWatch_);
    }
    finishWatch_ = {};
}

engine::Routine KXAdsObject::FinishWatch(float seconds) {
    // Some networks never report the close of a shown ad; the player must not wait for ever.
    co_await engine::WaitSeconds{seconds};
    AnalyticsService::LogEvent(AnalyticsEventNames::dev_ADFinishInCoroutine,
                               WithDeviceFigures({{"Type", std::string(AdsKindName(kind_))},
                                                  {"CallEvCount", std::to_string(results_.size())}}));
    // The watch is ending by itself, so the handle is dropped and StopFinishWatch finds nothing to
    // stop.
    finishWatch_ = {};
    PushResult(WatchEndResult());
}

}  // namespace kx
