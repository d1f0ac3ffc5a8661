/*
 * Starts the win animation if there is an effect player, then finishes once the tuned delay has
 * elapsed, whether or not anything was played.
 */
#include "boardview/directs/GameWinDirect.h"

#include "boardview/directs/IDirectEffectPlayer.h"
#include "boardview/tuning/BoardViewTuning.h"

namespace kx {

bool GameWinDirect::OnBegin(DirectData&) {
    if (Context().effects != nullptr) {
        Context().effects->PlayGameWinAnim();
    }
    waitTime = BoardViewTuning().m_DelayGameWinTime;
    return true;
}

void GameWinDirect::OnStep() {
    if (Elapsed() >= waitTime) {
        Finish();
    }
}

}  // namespace kx
