/*
 * Loops the hint animation on a block until another action replaces it; HandleParam starts it and
 * OnExit stops it.
 */
#include "boardview/actions/BlockActionState_PossibleSwap.h"

#include "boardview/actions/BlockActionParam.h"
#include "boardview/actors/IngameBlockActor.h"

namespace kx {

bool BlockActionState_PossibleSwap::HandleParam(BlockActionParam* record) {
    if (dynamic_cast<BlockActionParam_PossibleSwap*>(record) == nullptr) {
        return false;
    }
    actor_->PlayAnimationAll(BlockAnimationType::PossibleSwap, 1.0f, true);
    return true;
}

void BlockActionState_PossibleSwap::OnExit() {
    actor_->StopAnimation();
}

// Empty because the state has no end of its own to watch for.
void BlockActionState_PossibleSwap::OnUpdate() {}

}  // namespace kx
