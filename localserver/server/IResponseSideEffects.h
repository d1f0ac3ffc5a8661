#pragma once

#include <cstdint>

namespace kx {

// What a successful answer makes happen outside the player state: the field's bus messages, the goods
// bar and the banner ad. The composition root implements it with the higher layers.
class IResponseSideEffects {
public:
    virtual ~IResponseSideEffects() = default;
    // Delivered before the caller's callback runs.
    virtual void SendAchievementRewardSuccess(uint32_t achievementId, uint32_t achievementItemId) = 0;
    virtual void SendMergeBuildingSuccess(int32_t bestLevelBefore, int32_t bestLevelAfter, int32_t fromLand,
                                          int32_t toLand) = 0;
    virtual void SendSwipeBuildingSuccess(int32_t fromLand, int32_t toLand) = 0;
    virtual void SendMoveBuildingSuccess(int32_t fromLand, int32_t toLand) = 0;
    // Delivered at the bus's next update, after the callback.
    virtual void PostUpdateLandUIObjectAll() = 0;
    virtual void HideBanner() = 0;
    virtual void SyncCurrGold() = 0;
    virtual void SyncCurrMaterial() = 0;
};

}  // namespace kx
