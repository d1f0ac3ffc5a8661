#pragma once

#include <cstdint>
#include <memory>

#include "board/BlockSnapshot.h"
#include "boardview/directs/DirectBase.h"
#include "engine/Routine.h"

namespace kx {

// The opening of a stage: the screen's show animation and the stage-start banner together; once both
// have run, the mission bar shows its icons and the direct ends.
class StageStartDirect final : public DirectBase {
protected:
    bool OnBegin(DirectData& record) override;
    void OnStep() override {}
    void OnFinish() override {}

private:
    engine::Routine StageStartSequence(float showDuration, bool tutorial);
};

// A block that counted for a mission flies from its cell to the mission's icon, whose counter goes up
// when it lands. The direct ends at once; the flight holds the session's flying-direct counter.
class MoveTargetMissionBlockDirect final : public DirectBase {
protected:
    bool OnBegin(DirectData& record) override;
    void OnStep() override {}
    void OnFinish() override;

private:
    std::unique_ptr<BlockSnapshot> block_;
};

// Reward material flies from a cell to the reward counter, which adds the amount when it lands.
class MakeRewardMaterialDirect final : public DirectBase {
protected:
    bool OnBegin(DirectData& record) override;
    void OnStep() override;
    void OnFinish() override {}

private:
    int cellX_ = 0;
    int cellY_ = 0;
    int amount_ = 0;
};

}  // namespace kx
