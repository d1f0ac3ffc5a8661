/*
 * Accumulates frame time into the play clock; OnInit zeroes it, so a restored time must be set
 * afterwards.
 */
#include "ingame/states/StageStateMachine.h"

#include "foundation/time/TimeHelper.h"

namespace kx {

void StageStateMachine::OnTick() {
    playTime_ += TimeHelper::GetDeltaTime();
}

bool StageStateMachine::OnInit() {
    playTime_ = 0.0f;
    return true;
}

}  // namespace kx
