/*
 * Builds and hands out the state and parameter objects of one block actor. CreateStates must run
 * before InitStates, which passes the actor and its services to the states it finds. Both arrays
 * are indexed by the action type, so a state and its record share a slot.
 */
#include "boardview/actions/BlockActionStateCache.h"

#include "boardview/actions/BlockActionState_FullStepDown.h"
#include "boardview/actions/BlockActionState_GimmickChangeValue.h"
#include "boardview/actions/BlockActionState_GimmickHit.h"
#include "boardview/actions/BlockActionState_Idle.h"
#include "boardview/actions/BlockActionState_MakeSpecialBlock.h"
#include "boardview/actions/BlockActionState_MovingwalkMove.h"
#include "boardview/actions/BlockActionState_PossibleSwap.h"
#include "boardview/actions/BlockActionState_Shuffle.h"
#include "boardview/actions/BlockActionState_SwapFailed.h"
#include "boardview/actions/BlockActionState_SwapSuccess.h"

namespace kx {
namespace {

std::size_t Slot(BlockActionStateType type) {
    return static_cast<std::size_t>(type);
}

}  // namespace

bool BlockActionStateCache::CreateStates() {
    // The slot is read from the state before the state is moved away. There is no range check
    // here, so a new action type needs a value below kCapacity.
    auto add = [this](std::unique_ptr<BlockActionState> state, std::unique_ptr<BlockActionParam> param) {
        const std::size_t slot = Slot(state->GetStateType());
        states_[slot] = std::move(state);
        params_[slot] = std::move(param);
    };
    // Each state must be paired with the record type it expects, as the compiler does not check
    // the match. A second call replaces the objects and leaves pointers handed out earlier
    // dangling.
    add(std::make_unique<BlockActionState_Idle>(), std::make_unique<BlockActionParam_Idle>());
    add(std::make_unique<BlockActionState_SwapSuccess>(), std::make_unique<BlockActionParam_SwapSuccess>());
    add(std::make_unique<BlockActionState_SwapFailed>(), std::make_unique<BlockActionParam_SwapFailed>());
    add(std::make_unique<BlockActionState_MovingwalkMove>(),
        std::make_unique<BlockActionParam_MovingwalkMove>());
    add(std::make_unique<BlockActionState_FullStepDown>(), std::make_unique<BlockActionParam_FullStepDown>());
    add(std::make_unique<BlockActionState_Shuffle>(), std::make_unique<BlockActionParam_Shuffle>());
    add(std::make_unique<BlockActionState_PossibleSwap>(), std::make_unique<BlockActionParam_PossibleSwap>());
    add(std::make_unique<BlockActionState_MakeSpecialBlock>(),
        std::make_unique<BlockActionParam_MakeSpecialBlock>());
    add(std::make_unique<BlockActionState_GimmickHit>(), std::make_unique<BlockActionParam_GimmickHit>());
    add(std::make_unique<BlockActionState_GimmickChangeValue>(),
        std::make_unique<BlockActionParam_GimmickChangeValue>());
    return true;
}

bool BlockActionStateCache::InitStates(IngameBlockActor* actor, BoardCoordMapper* mapper,
                                       IIngameSoundSystem* soundSystem, IIngameEffectManager* effectManager) {
    for (const auto& state : states_) {
        // Slots without a state are empty and are skipped.
        if (state) {
            state->Init(actor, mapper, soundSystem, effectManager);
        }
    }
    return true;
}

BlockActionState* BlockActionStateCache::GetState(BlockActionStateType type) const {
    const std::size_t slot = Slot(type);
    // An unfilled slot and a type beyond the array both give null, so callers have to test the
    // result. The cache keeps ownership.
    return slot < kCapacity ? states_[slot].get() : nullptr;
}

BlockActionParam* BlockActionStateCache::GetParam(BlockActionStateType type) const {
    const std::size_t slot = Slot(type);
    return slot < kCapacity ? params_[slot].get() : nullptr;
}

// Destroys the objects, after which both getters return null until CreateStates runs again.
void BlockActionStateCache::Clear() {
    for (auto& state : states_) {
        state.reset();
    }
    for (auto& param : params_) {
        param.reset();
    }
}

}  // namespace kx
