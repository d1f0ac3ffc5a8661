#pragma once

#include "ingame/states/IStageResumeStore.h"

namespace kx {

class IngameLogicController;

// Keeps the running stage's resume record in the in-game local data and the last stage's level in the app
// state, both in the stored settings, so that the next start replays a stage that was cut off.
class StageResumeStore final : public IStageResumeStore {
public:
    explicit StageResumeStore(IngameLogicController& controller) : controller_(controller) {}

    void SaveTurnRecord() override;
    void ClearStageInfo() override;
    void SetLastStage(std::int32_t fieldLevel) override;
    void ClearLastStage() override;

private:
    IngameLogicController& controller_;
};

}  // namespace kx
