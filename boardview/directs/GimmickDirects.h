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

// A gimmick that fires its effect, changes its blocks once the effect has flown, then waits before ending.
class GimmickChangeDirect : public DirectBase {
protected:
    void OnStep() final;
    void RestartPhases() { state_ = GimmickChangeState::FireEffect; }
    // Plays the effect; returns how long it flies before the change.
    virtual float FireEffect() = 0;
    // Shows the changed blocks; returns the wait before the end.
    virtual float ChangeBlocks() = 0;

private:
    GimmickChangeState state_ = GimmickChangeState::FireEffect;
    float stepTime_ = 0;
};

// A power plant fires a shot at one block, which changes when the shot lands.
class GimmickChangePowerplantDirect final : public GimmickChangeDirect {
protected:
    bool OnBegin(DirectData& record) override;
    float FireEffect() override;
    float ChangeBlocks() override;
    void OnFinish() override;

private:
    std::unique_ptr<BlockSnapshot> source_;
    std::unique_ptr<BlockSnapshot> target_;
};

// A transmission tower draws a lightning line to each target; all change when the lines have run.
class GimmickChangeTransmissionTowerDirect final : public GimmickChangeDirect {
protected:
    bool OnBegin(DirectData& record) override;
    float FireEffect() override;
    float ChangeBlocks() override;
    void OnFinish() override;

private:
    std::unique_ptr<BlockSnapshot> tower_;
    std::vector<std::unique_ptr<BlockSnapshot>> targets_;
    bool flag_ = false;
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
