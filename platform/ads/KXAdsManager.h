#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "platform/ads/AdsManagerLinks.h"
#include "platform/ads/IAdsManager.h"
#include "platform/ads/KXAdsObject.h"

namespace kx {

enum class AdsInitState : int32_t { None = 0, InitComplete = 1 };

// Owns one ad object per kind on the node "AdsManager", starts the ad network, hands each result to the
// one caller waiting for it and waits for rewarded ads to load.
class KXAdsManager : public engine::Cloneable<KXAdsManager>, public IAdsManager {
public:
    static constexpr const char* kNodeName = "AdsManager";
    static constexpr const char* kRewardLock = "AdsRewardLock";
    static constexpr float kAppVolume = 0.2f;
    static constexpr float kTotalWaitTimeSec = 20.0f;
    static constexpr float kTotalInputLockerTimeSec = 25.0f;

    // What the next started manager works with.
    static void Wire(AdsManagerLinks links);
    static KXAdsManager* Instance();

    void Initialize() { initState_ = AdsInitState::None; }
    bool IsInitComplete() const override { return initState_ == AdsInitState::InitComplete; }
    KXAdsObject* GetAds(AdsKind kind) const;
    bool IsLoaded(AdsKind kind) const override;
    bool HasAds(AdsKind kind) const override { return GetAds(kind) != nullptr; }
    bool IsLoadInBackground(AdsKind kind) const;
    std::string GetFailedMsg(AdsKind kind) const override;
    void Load(AdsKind kind) override;
    void ShowAdObject(AdsKind kind) override;
    void ShowAds(AdsKind kind, std::function<void(AdsResult)> callback) override;
    void HideAds(AdsKind kind) override;
    void ClearAndDestroyAd(AdsKind kind) override;
    void LoopCheckRewardAds(AdsKind kind, std::function<void(bool)> callback) override;
    void ShowAdmobMediation() override {}
    void Release();

    void Start() override;

private:
    engine::Routine InitAdmobMediation();
    engine::Routine LoopCheckRewardAdsRoutine(AdsKind kind, std::function<void(bool)> callback);
    // Ends one wait for a load: true when loaded; else `failedMsg` says why.
    engine::Routine WaitForLoad(AdsKind kind, std::shared_ptr<bool> loaded,
                                std::shared_ptr<std::string> failedMsg);
    void Relay(AdsResult result);

    AdsManagerLinks links_;
    std::map<AdsKind, engine::Ref<KXAdsObject>> ads_;
    std::function<void(AdsResult)> pendingShow_;
    AdsKind lastShownKind_ = AdsKind::AdMobReward;
    AdsInitState initState_ = AdsInitState::None;
};

}  // namespace kx
