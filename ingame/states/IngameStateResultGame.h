#pragma once

#include <cstdint>
#include <memory>

#include "ingame/setup/StageKind.h"
#include "ingame/states/IngameStateBase.h"

namespace kx {

class IFinishTimeUI;
class IStageEndRequests;
class IStageResultFlow;

enum class ResultStep : std::int32_t { None = 0, ProcessSingle = 1 };

// Reports the end of the stage to the local server once, then shows the level result of a cleared stage
// or leaves for the field. It never finishes: the stage is left or restarted from here.
class IngameStateResultGame final : public IngameStateBase {
public:
    // Bound by the logic controller; without requests the stage end is not reported.
    void Bind(IStageEndRequests* requests, IStageResultFlow* flow, IFinishTimeUI* finishUI);

    ResultStep GetStep() const { return step_; }

protected:
    bool OnInit() override { return true; }
    void OnRelease() override {}
    bool OnEnter(const IngameStateParam* param) override;
    void OnExit() override;
    void OnStep() override;

private:
    void SendStageEnd();
    void OnStageEndAnswered(bool cleared, std::int32_t rewardMaterial);
    void OpenLevelResult(std::int32_t rewardMaterial);
    void ShowInterstitialThenLeave();
    void WithdrawSkip();

    IStageEndRequests* requests_ = nullptr;
    IStageResultFlow* flow_ = nullptr;
    IFinishTimeUI* finishUI_ = nullptr;
    ResultStep step_ = ResultStep::ProcessSingle;
    // Answers and popup actions come back in later frames; they do nothing once the state is gone.
    std::shared_ptr<IngameStateResultGame*> alive_ = std::make_shared<IngameStateResultGame*>(this);
};

}  // namespace kx
