#include "boardview/directs/DirectBase.h"

#include <algorithm>

#include "boardview/actions/BlockActionParam.h"
#include "boardview/actors/IngameBlockActor.h"
#include "boardview/actors/RenderBlockPool.h"
#include "boardview/feedback/IIngameSoundSystem.h"
#include "engine/Time.h"

namespace kx {

bool DirectBase::Bind(DirectKind kind, const DirectContext& context) {
    kind_ = kind;
    context_ = context;
    return true;
}

bool DirectBase::Play(std::unique_ptr<DirectData> record) {
    if (!record) {
        return false;
    }
    ResetTimers();
    data_ = std::move(record);
    const bool begun = OnBegin(*data_);
    if (!begun) {
        finished_ = true;
    }
    return begun;
}

void DirectBase::Tick() {
    if (finished_) {
        return;
    }
    elapsed_ += engine::Time::GetDeltaTime();
    // Every scheduled block change is applied when it is scheduled, so none is left by the next tick.
    if (finishWhenChangesDone_) {
        finished_ = true;
    } else {
        OnStep();
    }
}

void DirectBase::End() {
    OnFinish();
    data_.reset();
    finished_ = false;
    finishWhenChangesDone_ = false;
}

void DirectBase::Release() {
    context_ = {};
}

void DirectBase::ResetTimers() {
    elapsed_ = 0.0f;
}

void DirectBase::RewindElapsed(float seconds) {
    elapsed_ = std::max(0.0f, elapsed_ - seconds);
}

IngameBlockActor* DirectBase::GetActor(std::uint32_t blockId) const {
    return context_.blockPool ? context_.blockPool->GetActor(blockId) : nullptr;
}

void DirectBase::StartSwapAction(IngameBlockActor& actor, int fromX, int fromY, int toX, int toY, float delay,
                                 float duration, bool raiseDepth, bool restart) {
    auto* param = actor.GetActionParam<BlockActionParam_SwapSuccess>(BlockActionStateType::SwapSuccess);
    if (param == nullptr) {
        return;
    }
    param->fromX = static_cast<float>(fromX);
    param->fromY = static_cast<float>(fromY);
    param->toX = static_cast<float>(toX);
    param->toY = static_cast<float>(toY);
    param->delay = delay;
    param->duration = duration;
    param->raiseDepth = raiseDepth;
    actor.ChangeAction(BlockActionStateType::SwapSuccess, param, restart);
}

void DirectBase::PlaySound(IngameSoundType sound) const {
    if (context_.sound != nullptr) {
        context_.sound->Play(sound);
    }
}

}  // namespace kx
