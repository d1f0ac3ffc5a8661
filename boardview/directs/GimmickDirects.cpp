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

bool GimmickChangePowerplantDirect::OnBegin(DirectData& record) {
    auto& plant = static_cast<DirectGimmickChangePowerplantData&>(record);
    source_ = std::move(plant.Source);
    target_ = std::move(plant.Target);
    state_ = GimmickChangeState::FireEffect;
    return true;
}

void GimmickChangePowerplantDirect::OnStep() {
    IDirectEffectPlayer* effects = Context().effects;
    switch (state_) {
        case GimmickChangeState::FireEffect: {
            if (source_) {
                ApplySnapshot(*source_);
            }
            stepTime_ = BoardViewTuning().m_GimmickChangeBlockTypeDuration;
            if (target_ && source_) {
                const engine::Vec3 from = CellWorld(source_->Position);
                if (effects != nullptr) {
                    effects->PlayGimmickHeartRingBoxTargetChange(from);
                    effects->PlayGimmickHeartRingBoxMoveTarget(from, CellWorld(target_->Position), stepTime_);
                }
                PlaySound(IngameSoundType::Gimmick_ExecutePowerplant);
            }
            state_ = GimmickChangeState::Change;
            ResetTimers();
            return;
        }
        case GimmickChangeState::Change:
            if (Elapsed() < stepTime_) {
                return;
            }
            if (target_) {
                ApplySnapshot(*target_);
                if (effects != nullptr) {
                    effects->PlayGimmickHeartRingBoxTargetChange(CellWorld(target_->Position));
                }
            }
            state_ = GimmickChangeState::WaitEnd;
            ResetTimers();
            stepTime_ = 0;
            return;
        case GimmickChangeState::WaitEnd:
            if (Elapsed() >= stepTime_) {
                Finish();
            }
            return;
    }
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
        if (target) {
            targets_.push_back(std::move(target));
        }
    }
    tower.Targets.clear();
    flag_ = tower.Flag;
    state_ = GimmickChangeState::FireEffect;
    return true;
}

void GimmickChangeTransmissionTowerDirect::OnStep() {
    IDirectEffectPlayer* effects = Context().effects;
    switch (state_) {
        case GimmickChangeState::FireEffect: {
            if (tower_) {
                ApplySnapshot(*tower_);
            }
            stepTime_ = BoardViewTuning().m_GimmickChangeBlockTypeDuration;
            const engine::Vec3 from = tower_ ? CellWorld(tower_->Position) : engine::Vec3{};
            if (effects != nullptr) {
                effects->PlayGimmickHeartRingBoxTargetChange(from);
                for (const auto& target : targets_) {
                    effects->PlaySpiderWebMoveTarget(kTowerLineBuilding, from, CellWorld(target->Position),
                                                     stepTime_);
                }
            }
            PlaySound(IngameSoundType::Gimmick_ExecuteHeartingBox);
            state_ = GimmickChangeState::Change;
            ResetTimers();
            return;
        }
        case GimmickChangeState::Change:
            if (Elapsed() < stepTime_) {
                return;
            }
            for (const auto& target : targets_) {
                if (effects != nullptr) {
                    effects->PlayGimmickHeartRingBoxTargetChange(CellWorld(target->Position));
                }
                ApplySnapshot(*target);
            }
            state_ = GimmickChangeState::WaitEnd;
            ResetTimers();
            stepTime_ = flag_ ? BoardViewTuning().m_GimmickChangeBlockTypeDurationDelay : 0.0f;
            return;
        case GimmickChangeState::WaitEnd:
            if (Elapsed() >= stepTime_) {
                Finish();
            }
            return;
    }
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
    tower_->SetShownLevel(std::min(actor->currValue01, tower_->ShownLevel));
    actor->ChangeAction(
        BlockActionStateType::GimmickChangeValue,
        actor->GetActionParam<BlockActionParam_GimmickChangeValue>(BlockActionStateType::GimmickChangeValue),
        true);
    return true;
}

void GimmickTransmissionTowerDecValueDirect::OnStep() {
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
