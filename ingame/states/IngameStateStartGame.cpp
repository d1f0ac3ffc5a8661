/*
 * Opens the stage in two steps: the first queues the start presentation, the second hands out
 * tutorial start rewards and passes control to the machine. Both steps use the same tutorial
 * condition, first to mark the presentation record and then to report it. Granting rewards can
 * also switch off saving and clears the command replay.
 */
#include "ingame/states/IngameStateStartGame.h"

#include "board/directs/IRenderManager.h"
#include "board/directs/NoticeDirectData.h"
#include "ingame/commands/IngameCommandQueue.h"
#include "ingame/player/IngamePlayerManager.h"
#include "ingame/session/IngameSessionInfo.h"
#include "ingame/states/IIngameStateTutorial.h"
#include "ingame/states/IIngameStateUI.h"
#include "ingame/states/IngameStateMachine.h"
#include "tables/records/TutorialRecords.h"

namespace kx {

bool IngameStateStartGame::OnEnter(const IngameStateParam*) {
    if (Refs().MainUI != nullptr) {
        Refs().MainUI->SetNotBGGroupHide(false);
    }
    subStep_ = SubStep::StartDirect;
    return true;
}

void IngameStateStartGame::OnStep() {
    switch (subStep_) {
        case SubStep::StartDirect:
            StartDirect();
            subStep_ = SubStep::EndDirect;
            return;
        case SubStep::EndDirect:
            GiveTutorialStartRewards();
            // No next state is named here; the move to PreStartTurn is requested from the machine
            // once this state has finished.
            SetNext(IngameState::None);
            Finish();
            Refs().Machine->TryGoPreStartTurn();
            return;
    }
}

void IngameStateStartGame::StartDirect() {
    // Only tests the condition, so the record knows whether a tutorial follows. The report with
    // the same arguments waits for GiveTutorialStartRewards.
    const bool tutorialWillStart =
        Refs().Tutorial != nullptr &&
        Refs().Tutorial->TestStartCondition(TutorialStartConditionType::IngameStageStart,
                                            Refs().Session->StageUID, 0, 0, 0);
    IRenderManager& render = *Refs().RenderManager;
    // Without a record nothing is queued, yet the state still moves on to EndDirect.
    if (auto record = render.GetDirectData<DirectStageStartData>()) {
        record->StageStartTutorial = tutorialWillStart;
        render.EnqueueDirect(std::move(record));
    }
    // The presentation starts this frame, so the next step waits for it.
    render.Tick();
}

void IngameStateStartGame::GiveTutorialStartRewards() {
    IngameSessionInfo& session = *Refs().Session;
    IIngameStateTutorial* tutorial = Refs().Tutorial;
    if (session.StageKind != StageKind::Normal || tutorial == nullptr) {
        return;
    }
    tutorial->ReportStartCondition(TutorialStartConditionType::IngameStageStart, session.StageUID, 0, 0, 0);
    // Looked up after the report above, so the search can take the condition just reported into
    // account.
    const KXTutorialData* row = tutorial->FindConditionCompleteTutorial();
    if (row == nullptr) {
        return;
    }
    const IngamePlayer* player = Refs().PlayerManager->FindBySide(PlayerSide::Me);
    for (const auto& reward : row->StartRewardDataList) {
        // Other reward types are skipped, as are consumable items when the player is missing or
        // has no slot for them.
        if (reward->TutorialStartRewardType != TutorialStartRewardType::ConsumeItem || player == nullptr) {
            continue;
        }
        IngameItemSlot* item = player->Inventory.FindItem(reward->Value1);
        if (item == nullptr) {
            continue;
        }
        // Value1 selects the item and Value2 replaces its free count instead of adding to it: a
        // slot with 1 free and a Value2 of 3 ends at 3, not 4. Zero or less keeps the old count,
        // though the button is still refreshed.
        if (reward->Value2 > 0) {
            item->FreeCount = reward->Value2;
        }
        if (Refs().MainUI != nullptr) {
            Refs().MainUI->SetItemCountByID(reward->Value1, item->GetTotalCount(), item->FreeCount);
            Refs().MainUI->UpdateItemButtonActiveAll();
        }
    }
    // A stage that hands out tutorial start rewards is not saved for resume.
    if (!row->StartRewardDataList.empty()) {
        session.SaveEnabled = false;
    }
    // Reached for any tutorial row found, even one with an empty reward list, which leaves saving
    // as it was.
    Refs().CommandQueue->ClearReplay();
}

}  // namespace kx
