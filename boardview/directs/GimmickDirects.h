#pragma once

#include <memory>
#include <vector>

#include "board/BlockSnapshot.h"
#include "boardview/directs/DirectBase.h"

namespace kx {

// A gimmick block was hit: its actor plays a hit that grows with each hit. Ends at its first step.
class GimmickHitDirect final : public DirectBase {
protected:
    bool OnBegin(DirectData& record) override;
    void OnStep() override { Finish(); }
    void OnFinish() override;

private:
    std::unique_ptr<BlockSnapshot> block_;
};

enum class GimmickChangeState { FireEffect = 0, Change = 1, WaitEnd = 2 };

// A power plant fires a shot at one block, which changes when the shot lands.
class GimmickChangePowerplantDirect final : public DirectBase {
protected:
    bool OnBegin(DirectData& record) override;
    void OnStep() override;
    void OnFinish() override;

private:
    std::unique_ptr<BlockSnapshot> source_;
    std::unique_ptr<BlockSnapshot> target_;
    GimmickChangeState state_ = GimmickChangeState::FireEffect;
    float stepTime_ = 0;
};

// A transmission tower draws a lightning line to each target; all change when the lines have run.
class GimmickChangeTransmissionTowerDirect final : public DirectBase {
protected:
    bool OnBegin(DirectData& record) override;
    void OnStep() override;
    void OnFinish() override;

private:
    std::unique_ptr<BlockSnapshot> tower_;
    std::vector<std::unique_ptr<BlockSnapshot>> targets_;
    bool flag_ = false;
    GimmickChangeState state_ = GimmickChangeState::FireEffect;
    float stepTime_ = 0;
};

// A transmission tower's counter changes: its actor plays the change and its view takes the values.
class GimmickTransmissionTowerDecValueDirect final : public DirectBase {
protected:
    bool OnBegin(DirectData& record) override;
    void OnStep() override;
    void OnFinish() override;

private:
    std::unique_ptr<BlockSnapshot> tower_;
    float waitTime_ = 0;
};

}  // namespace kx
