/*
 * Plays gimmick hits and the block changes that gimmicks cause. Each begin hook moves the
 * snapshots out of the record into members, because the queue pools the record before the finish
 * hook runs; the finish hook then gives them back. The powerplant and transmission tower changes
 * share GimmickChangeDirect's phases: effects are fired, the targets change when the flight time
 * is over, and the direct finishes after a last wait. The hit and the value decrease start an
 * action on the block's actor instead, if there is one.
 */
#include "boardview/directs/GimmickDirects.h"

#include <algorithm>

#include "board/directs/SnapshotDirectData.h"
#include "boardview/actions/BlockActionParam.h"
#include "boardview/actors/IngameBlockActor.h"
#include "boardview/directs/IDirectEffectPlayer.h"
#include "boardview/tuning/BoardViewTuning.h"

namespace kx {
namespace {

// The building whose lightning the transmission tower's lines borrow.
constexpr auto kTowerLineBuilding = static_cast<std::uint32_t>(BuildingGradeType::Building_001);

// Accepts an empty pointer, since a record may arrive without its block.
void GiveBack(std::unique_ptr<BlockSnapshot>& snapshot) {
    if (snapshot) {
        BlockSnapshot::Release(std::move(snapshot));
    }
}

}  // namespace

bool GimmickHitDirect::OnBegin(DirectData& record) {
    block_ = std::move(static_cast<DirectGimmickHitData&>(record).Block);
    IngameBlockActor* actor = block_ ? GetActor(block_->BlockId) : nullptr;
    if (actor == nullptr) {
        return true;
    }
    // The count is raised first, so an actor that stood at 2 hits sends 3 as the index of this
    // action.
    ++actor->hitCount;
    auto* param = actor->GetActionParam<BlockActionParam_GimmickHit>(BlockActionStateType::GimmickHit);
    if (param != nullptr) {
        param->hitIndex = actor->hitCount;
    }
    actor->ChangeAction(BlockActionStateType::GimmickHit, param, true);
    return true;
}

void GimmickHitDirect::OnFinish() {
    GiveBack(block_);
}

// Each hook returns how long the next phase waits, and ResetTimers starts that wait afresh. With a
// returned time of 0.5 the blocks change at the first step where Elapsed() reaches 0.5. A zero
// wait still takes one more step, because each call handles a single phase.
void GimmickChangeDirect::OnStep() {
    switch (state_) {
        case GimmickChangeState::FireEffect:
            stepTime_ = FireEffect();
            state_ = GimmickChangeState::Change;
            ResetTimers();
            return;
        case GimmickChangeState::Change:
            if (Elapsed() < stepTime_) {
                return;
            }
            stepTime_ = ChangeBlocks();
            state_ = GimmickChangeState::WaitEnd;
            ResetTimers();
            return;
        case GimmickChangeState::WaitEnd:
            if (Elapsed() >= stepTime_) {
                Finish();
            }
            return;
    }
}

bool GimmickChangePowerplantDirect::OnBegin(DirectData& record) {
    auto& plant = static_cast<DirectGimmickChangePowerplantData&>(record);
    source_ = std::move(plant.Source);
    target_ = std::move(plant.Target);
    // A pooled direct comes back with state_ where its last run left it, so the phases must be set
    // back before the first step.
    RestartPhases();
    return true;
}

float GimmickChangePowerplantDirect::FireEffect() {
    if (source_) {
        ApplySnapshot(*source_);
    }
    const float flightTime = BoardViewTuning().m_GimmickChangeBlockTypeDuration;
    // The flight needs both ends, but the time is returned either way, so a missing source still
    // delays the target's change.
    if (target_ && source_) {
        const engine::Vec3 from = CellWorld(source_->Position);
        if (IDirectEffectPlayer* effects = Context().effects) {
            effects->PlayGimmickHeartRingBoxTargetChange(from);
            effects->PlayGimmickHeartRingBoxMoveTarget(from, CellWorld(target_->Position), flightTime);
        }
        PlaySound(IngameSoundType::Gimmick_ExecutePowerplant);
    }
    return flightTime;
}

float GimmickChangePowerplantDirect::ChangeBlocks() {
    if (target_) {
        ApplySnapshot(*target_);
        if (IDirectEffectPlayer* effects = Context().effects) {
            effects->PlayGimmickHeartRingBoxTargetChange(CellWorld(target_->Position));
        }
    }
    return 0;
}

void GimmickChangePowerplantDirect::OnFinish() {
    GiveBack(source_);
    GiveBack(target_);
}

bool GimmickChangeTransmissionTowerDirect::OnBegin(DirectData& record) {
    auto& tower = static_cast<DirectGimmickChangeTransmissionTowerData&>(record);
    tower_ = std::move(tower.Tower);
    targets_.clear();
    for (auto& target : tower.Targets) {
        // Empty entries are dropped here, which lets the later loops dereference targets without a
        // check.
        if (target) {
            targets_.push_back(std::move(target));
        }
    }
    tower.Targets.clear();
    flag_ = tower.Flag;
    RestartPhases();
    return true;
}

float GimmickChangeTransmissionTowerDirect::FireEffect() {
    if (tower_) {
        ApplySnapshot(*tower_);
    }
    const float flightTime = BoardViewTuning().m_GimmickChangeBlockTypeDuration;
    // Without a tower the lines start from a default Vec3.
    const engine::Vec3 from = tower_ ? CellWorld(tower_->Position) : engine::Vec3{};
    if (IDirectEffectPlayer* effects = Context().effects) {
        effects->PlayGimmickHeartRingBoxTargetChange(from);
        for (const auto& target : targets_) {
            effects->PlaySpiderWebMoveTarget(kTowerLineBuilding, from, CellWorld(target->Position),
                                             flightTime);
        }
    }
    PlaySound(IngameSoundType::Gimmick_ExecuteHeartingBox);
    return flightTime;
}

float GimmickChangeTransmissionTowerDirect::ChangeBlocks() {
    IDirectEffectPlayer* effects = Context().effects;
    for (const auto& target : targets_) {
        if (effects != nullptr) {
            effects->PlayGimmickHeartRingBoxTargetChange(CellWorld(target->Position));
        }
        ApplySnapshot(*target);
    }
    // The flag only adds a wait after the change; without it the direct finishes on the next step.
    return flag_ ? BoardViewTuning().m_GimmickChangeBlockTypeDurationDelay : 0.0f;
}

void GimmickChangeTransmissionTowerDirect::OnFinish() {
    GiveBack(tower_);
    for (auto& target : targets_) {
        GiveBack(target);
    }
    targets_.clear();
}

bool GimmickTransmissionTowerDecValueDirect::OnBegin(DirectData& record) {
    tower_ = std::move(static_cast<DirectGimmickTransmissionTowerDecValueData&>(record).Block);
    waitTime_ = 0;
    IngameBlockActor* actor = tower_ ? GetActor(tower_->BlockId) : nullptr;
    if (actor == nullptr) {
        return true;
    }
    // The smaller level wins, so the level set here is not above the actor's current value: an
    // actor at 3 with a snapshot at 5 gives 3, and an actor at 5 with a snapshot at 4 gives 4.
    tower_->SetShownLevel(std::min(actor->currValue01, tower_->ShownLevel));
    actor->ChangeAction(
        BlockActionStateType::GimmickChangeValue,
        actor->GetActionParam<BlockActionParam_GimmickChangeValue>(BlockActionStateType::GimmickChangeValue),
        true);
    return true;
}

void GimmickTransmissionTowerDecValueDirect::OnStep() {
    // The begin hook sets waitTime_ to 0, so the first step applies the snapshot and finishes,
    // even when no actor was found.
    if (Elapsed() < waitTime_) {
        return;
    }
    if (tower_) {
        ApplySnapshot(*tower_);
        if (Context().effects != nullptr) {
            Context().effects->PlayGimmickHeartRingBoxHit(CellWorld(tower_->Position));
        }
    }
    Finish();
}

void GimmickTransmissionTowerDecValueDirect::OnFinish() {
    GiveBack(tower_);
}

}  // namespace kx
