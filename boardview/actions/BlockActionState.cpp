/*
 * Runs the shared life cycle of an action, leaving the behaviour itself to the hooks of the
 * derived states.
 */
#include "boardview/actions/BlockActionState.h"

#include "foundation/time/TimeHelper.h"

namespace kx {

bool BlockActionState::Init(IngameBlockActor* actor, BoardCoordMapper* mapper,
                            IIngameSoundSystem* soundSystem, IIngameEffectManager* effectManager) {
    actor_ = actor;
    mapper_ = mapper;
    soundSystem_ = soundSystem;
    effectManager_ = effectManager;
    OnInit();
    return true;
}

void BlockActionState::Release() {
    // The hook runs first, while the pointers are still set.
    OnRelease();
    actor_ = nullptr;
    mapper_ = nullptr;
    soundSystem_ = nullptr;
    effectManager_ = nullptr;
}

bool BlockActionState::Enter(BlockActionParam* record) {
    finished_ = false;
    elapsed_ = 0.0f;
    return HandleParam(record);
}

void BlockActionState::Tick() {
    const float delta = useSmoothDelta_ ? TimeHelper::GetSmoothDeltaTime() : TimeHelper::GetDeltaTime();
    // Advanced before OnUpdate: at scale 2, a 0.02 second frame adds 0.04.
    elapsed_ += delta * timeScale_;
    OnUpdate();
}

}  // namespace kx
