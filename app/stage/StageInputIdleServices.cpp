/*
 * Carries out the input state's wishes by passing them on to the scene's render manager, its main
 * screen, the popups or the server requests. The screen and the controller are looked up again in
 * each call that needs them, because either can be null; the call then skips that part or returns
 * a default vector. Questions to the player are answered through callbacks, which get a refusal
 * when the popup cannot open. Using an item is the one path that can wait for the server before it
 * touches the stage.
 */
#include "app/stage/StageInputIdleServices.h"

#include <utility>

#include "app/stage/StageServerRequests.h"
#include "board/BoardCell.h"
#include "field/popups/KXPopup_UseGoldBoxQuestion.h"
#include "ingameui/main/KXUIIngameMain.h"
#include "ingameui/popups/IngamePopupRequests.h"
#include "ingameui/scene/SceneInGame.h"
#include "localserver/state/UserProgressQuery.h"
#include "popups/core/helper/PopupHelper.h"

namespace kx {

void StageInputIdleServices::StopPossibleSwapHints() {
    scene_.RenderManager().StopPossibleSwapHints();
}

// The answer is passed on without a move, because it is still needed here when Show returns false.
void StageInputIdleServices::ShowUseGoldBoxQuestion(std::int32_t boxUseCount, std::int32_t priceCount,
                                                    std::int32_t price, AnswerCallback answer) {
    // A question that cannot open is a refusal: the stage ends instead of waiting for an answer.
    if (!KXPopup_UseGoldBoxQuestion::Show(boxUseCount, priceCount, price, UserProgressQuery::GetGold(),
                                          answer) &&
        answer) {
        answer(false);
    }
}

bool StageInputIdleServices::IsUseGoldBoxQuestionShown() const {
    return PopupHelper::IsPopupShown(PopupKind::UseGoldBoxQuestion);
}

void StageInputIdleServices::CloseUseGoldBoxQuestion() {
    PopupHelper::ClosePopup(PopupKind::UseGoldBoxQuestion);
}

void StageInputIdleServices::ShowSkillSelect(engine::Vec3 start, const std::vector<std::uint32_t>& candidates,
                                             SkillChoiceCallback choice) {
    // A choice that cannot open is a cancel: the input state stops waiting for it.
    if (!IngamePopupRequests::OpenSkillSelect(start, candidates, choice) && choice) {
        choice(false, 0, {});
    }
}

void StageInputIdleServices::UseGold(UseGoldPlace, std::int32_t amount) {
    // Gold boxes are the only place the input state pays gold for.
    StageServerRequests::PayGoldBox(amount);
}

void StageInputIdleServices::SendExecuteItem(const std::string& playerId, std::uint32_t itemUID,
                                             BoardPoint target1, BoardPoint target2) {
    IngameLogicController* controller = scene_.Controller();
    // Each lookup gives null when the one before it did, so testing the slot also covers a missing
    // controller and an unknown player. Past that test the controller is used without another
    // check.
    StageStateMachine* machine = controller != nullptr ? controller->Machine() : nullptr;
    IngamePlayer* player = controller != nullptr ? controller->Players().FindById(playerId) : nullptr;
    const IngameItemSlot* slot = player != nullptr ? player->Inventory.FindItem(itemUID) : nullptr;
    if (machine == nullptr || slot == nullptr) {
        return;
    }
    // A free use runs at once and sends no request. With a FreeCount of 1 the machine executes the
    // item here; with 0 a stored item has to be consumed on the server first, and the item runs
    // only if that succeeds.
    if (slot->FreeCount >= 1) {
        machine->ExecuteItem(playerId, itemUID, target1, target2);
        return;
    }
    const IngameSessionInfo& session = controller->Session();
    StageServerRequests::UseConsumeItem(
        itemUID, session.FieldLevel, session.StageKind, session.Difficulty,
        [this, playerId, itemUID, target1, target2](bool success) {
            // The controller and its machine are looked up again rather than captured, because a
            // new stage set-up may have replaced the machine, or the scene may have none left, by
            // the time the answer comes. Without a machine the answer is dropped.
            IngameLogicController* current = scene_.Controller();
            StageStateMachine* answered = current != nullptr ? current->Machine() : nullptr;
            if (answered == nullptr) {
                return;
            }
            if (success) {
                answered->ExecuteItem(playerId, itemUID, target1, target2);
            } else if (!PopupHelper::ShowDataErrorPopup([] { IngameStateMachine::PostEndStage(); })) {
                IngameStateMachine::PostEndStage();
            }
        });
}

void StageInputIdleServices::OpenInAppShop(std::uint32_t) {
    StageServerRequests::OpenInAppShop();
}

// Switches the screen to choosing a block for an item, with the item's cancel button on and the
// skill's off. The mode lasts until EndBlockSelectMode cancels it; without a main screen nothing
// starts.
void StageInputIdleServices::StartBlockSelectMode(std::uint32_t itemUID, bool immediate) {
    KXUIIngameMain* screen = scene_.MainScreen();
    if (screen == nullptr) {
        return;
    }
    screen->StartBlockSelectMode(immediate);
    screen->SetActiveItemCancelBtn(true);
    screen->SetItemInfo(itemUID);
    screen->SetActiveSkillCancelBtn(false);
    screen->SetBlockModeCancelBtnPosition(0, itemUID);
    screen->SetActiveNotmatchBlockLockerGroup(false);
}

void StageInputIdleServices::EndBlockSelectMode() {
    // Cancelling, not only hiding: the screen's mode must end, or the next item use would find it still on.
    if (KXUIIngameMain* screen = scene_.MainScreen()) {
        screen->CancelBlockSelectMode();
    }
    // Outside the screen check on purpose: the colliders are enabled again even when there is no
    // main screen to cancel the mode on.
    scene_.RenderManager().SetAllBlockCollidersEnabled(true);
}

void StageInputIdleServices::HighlightBlock(BoardPoint position) {
    if (KXUIIngameMain* screen = scene_.MainScreen()) {
        screen->PlaySelectedBlockDirect(position);
    }
}

void StageInputIdleServices::StopBlockHighlight() {
    if (KXUIIngameMain* screen = scene_.MainScreen()) {
        screen->StopSelectedBlockDirect();
    }
}

void StageInputIdleServices::SetGrayMode(const std::vector<BoardCell*>& cells) {
    scene_.RenderManager().SetGrayMode(&cells);
}

void StageInputIdleServices::ClearGrayMode(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {
    // The render manager clears the board's active area, which is the area the state names.
    scene_.RenderManager().ClearGrayModeInActiveArea();
}

void StageInputIdleServices::ShowBuildingBalloon(const BoardCell& cell) {
    scene_.RenderManager().ShowBuildingBalloon(cell);
}

void StageInputIdleServices::ShowSelfHidingMessage(const std::string& text) {
    PopupHelper::ShowCommonPopupAutoHide(text, engine::Vec3{}, true);
}

engine::Vec3 StageInputIdleServices::GetItemIconWorldPos(std::uint32_t itemUID) const {
    const KXUIIngameMain* screen = scene_.MainScreen();
    return screen != nullptr ? screen->GetItemIconWorldPos(itemUID) : engine::Vec3{};
}

// Scans the board in index order and returns the position of the first cell that holds the block.
// Id 0 is turned away before the scan, so it cannot match a cell whose BlockId is 0. Not finding
// the block gives a default vector, which a caller cannot tell from a block that really is at that
// position.
engine::Vec3 StageInputIdleServices::GetBlockWorldPos(std::uint32_t blockId) const {
    IngameLogicController* controller = scene_.Controller();
    if (controller == nullptr || blockId == 0) {
        return {};
    }
    const BoardModel& board = controller->Board();
    for (std::int32_t index = 0; index < board.GetCellCount(); ++index) {
        const BoardCell* cell = board.GetCellByIndex(index);
        if (cell != nullptr && cell->BlockId == blockId) {
            return scene_.RenderManager().GetBlockWorldPosition(*cell);
        }
    }
    return {};
}

}  // namespace kx
