#include "ingame/states/IngameStateEndGame.h"

#include "board/directs/IRenderManager.h"
#include "ingame/session/IngameSessionInfo.h"
#include "ingame/states/IIngameStateUI.h"
#include "ingame/states/IngameStateMachine.h"

namespace kx {

bool IngameStateEndGame::OnEnter(const IngameStateParam*) {
    // The resume record stays until the stage's end is granted and saved (the result state clears it):
    // a game killed in between plays the end again instead of losing the clear.
    subStep_ = SubStep::ProcessSingle;
    return true;
}

void IngameStateEndGame::OnStep() {
    if (Refs().Session->HasPendingDirects() || subStep_ != SubStep::ProcessSingle) {
        return;
    }
    // Only once: the state may step again while its successor cannot be entered.
    if (IsRoundComplete()) {
        Refs().RenderManager->QueueGameWinDirect();
    }
    if (Refs().MainUI != nullptr) {
        Refs().MainUI->CloseStageEndPopups();
    }
    SetNext(IngameState::FinishTimeDirect);
    subStep_ = SubStep::None;
    Finish();
}

}  // namespace kx
