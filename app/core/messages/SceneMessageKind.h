#pragma once

#include <cstdint>

namespace kx {

// The kinds of the message bus; each names one message class. Values are fixed.
enum class SceneMessageKind : int32_t {
    None = 0,
    EndStage = 1,
    StartStageImmediate = 2,
    TutorialFocusBlock = 3,
    InAppShopBuySuccess = 4,
    UpdateUIAllByReward = 5,
    UpdateLandUIObjectAll = 6,
    UpdateLandUIObjectOnce = 7,
    MoveBuildingSuccess = 8,
    SwipeBuildingSuccess = 9,
    MergeBuildingSuccess = 10,
    GetAchievementRewardSuccess = 11,
    PlayFieldSound = 12,
    Tool = 50000,
    InGameSimulateData = 50001,
    RaidSimulateData = 50002,
    LoadingSimulateData = 50003,
    CompleteTutorialSequence = 50004,
    ClearTutorial = 50005,
    CancelSimulateData = 50006,
};

}  // namespace kx
