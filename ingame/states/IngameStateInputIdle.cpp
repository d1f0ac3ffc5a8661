/*
 * Waits for the current player's action and turns it into the next state. Live input arrives
 * through SwapBlock, SelectBlock and SelectItem, while a resumed stage feeds recorded commands
 * through ExecuteCommand. ExecuteSwap, UseItem and UseBoxSkill carry an action out, log it as a
 * command and call EndInput, which sets the turn rule and moves on to ProcessBlockLoop.
 * awaitingChoice_ holds back the search for moves and the automatic player while a popup or a
 * target selection is open, so whatever closes one has to clear the flag.
 */
#include "ingame/states/IngameStateInputIdle.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "board/BoardModel.h"
#include "board/MatchFinder.h"
#include "board/directs/IRenderManager.h"
#include "board/directs/NoticeDirectData.h"
#include "board/rules/MatchResolver.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/sound/IngameSoundType.h"
#include "foundation/text/TextLookup.h"
#include "foundation/time/TimeHelper.h"
#include "ingame/commands/IngameCommandQueue.h"
#include "ingame/input/IngameInputSelection.h"
#include "ingame/player/IngamePlayer.h"
#include "ingame/player/IngamePlayerManager.h"
#include "ingame/session/IngameSessionInfo.h"
#include "ingame/skills/SkillManager.h"
#include "ingame/states/IIngameStateController.h"
#include "ingame/states/IIngameStatePopups.h"
#include "ingame/states/IIngameStateUI.h"
#include "ingame/states/IIngameTutorialSteps.h"
#include "ingame/states/IInputIdleServices.h"
#include "ingame/states/IStageResumeStore.h"
#include "ingame/states/IngameStateMachine.h"
#include "platform/core/AnalyticsService.h"
#include "tables/settings/KXGamePropertyData.h"

namespace kx {

namespace {
constexpr float kSwapWarningInterval = 1.0f;
constexpr std::uint32_t kNoSelectableBlockTextId = 506626;

// Reads the table at each call and falls back to the member default when no table is published.
float FirstHintDelay() {
    const auto* game = SingletonHelper<KXGamePropertyData>::Instance();
    return game != nullptr ? game->m_FindPossibleSwapBlockCheckTime
                           : GamePropertyValues{}.m_FindPossibleSwapBlockCheckTime;
}

float NextHintDelay() {
    const auto* game = SingletonHelper<KXGamePropertyData>::Instance();
    return game != nullptr ? game->m_FindPossibleSwapBlockCheckTimeInterval
                           : GamePropertyValues{}.m_FindPossibleSwapBlockCheckTimeInterval;
}

// True at a distance of exactly one step along one axis: (2,3) and (3,3) give 1, the diagonal
// (2,3) and (3,4) gives 2, and a cell with itself gives 0.
bool AreNeighbours(BoardPoint a, BoardPoint b) {
    const std::int32_t dx = a.X > b.X ? a.X - b.X : b.X - a.X;
    const std::int32_t dy = a.Y > b.Y ? a.Y - b.Y : b.Y - a.Y;
    return dx + dy == 1;
}

const char* StageKindName(StageKind kind) {
    return kind == StageKind::NormalRandom ? "NormalRandom" : "Normal";
}

// Accepts null, so both the raw cell array and the results of GetCell can be passed in unchecked.
bool IsTriggeredPresentBox(const BoardCell* cell) {
    return cell != nullptr && cell->GimmickType == GimmickType::G_PresentBox && cell->PresentBoxTriggered;
}

// Most turns find no box: the rows are looked through in memory order for one before the boxes are gathered
// column by column, the order the draw among them depends on.
bool HasTriggeredPresentBox(const BoardModel& board) {
    // The active rows may reach past the board, so they are cut to it first: rows -2 to 9 on a
    // board with SizeY 8 become 0 to 8, the end excluded.
    const std::int32_t y0 = std::max(board.ActiveY0, 0);
    const std::int32_t y1 = std::min(board.ActiveY1, board.SizeY);
    if (y0 >= y1 || board.SizeX <= 0) {
        return false;
    }
    // Cells lie row by row, so whole rows form one range: with SizeX 7 and rows 2 to 5 it starts
    // at index 14 and spans 21 cells. The cast comes before the product so that it is computed in
    // the wider type.
    const auto first = board.Cells.begin() + static_cast<std::ptrdiff_t>(y0) * board.SizeX;
    return std::any_of(first, first + static_cast<std::ptrdiff_t>(y1 - y0) * board.SizeX,
                       IsTriggeredPresentBox);
}

std::string FourDigits(std::int32_t value) {
    char text[16];
    // Four is the least width, not a limit: 37 gives 0037 and 12345 stays 12345. The longest
    // 32-bit value takes 11 characters, which the buffer holds with its terminator.
    std::snprintf(text, sizeof(text), "%04d", value);
    return text;
}
}  // namespace

bool IngameStateInputIdle::OnEnter(const IngameStateParam*) {
    awaitingChoice_ = false;
    // The state can be entered with the turn already decided. Neither tutorial step nor hints
    // start then, because the first OnStep goes straight to PreEndTurn.
    if (!Refs().InputSelection->IsTurnDecided()) {
        if (HasCompletingTutorialStep()) {
            StartTutorialStep();
        }
        RestartHints();
    }
    // A triggered present box comes before the player's own move. In a replay this call may
    // already carry out the recorded skill and finish the state, all inside OnEnter.
    if (!SelectSkillByPresentBoxPlayer()) {
        // The search itself runs at the first step, which asks for its answer.
        Refs().Finder->LeaveAsAfterSearch();
    }
    TryCompleteTutorialStep(TutorialActionType::ReadyInput);
    return true;
}

// Picks up a tutorial step that becomes current while the state is already waiting; OnEnter only
// sees the one that is current on entry.
void IngameStateInputIdle::OnTick() {
    if (IsTutorialRunning() && Refs().TutorialSteps->IsCurrentStepAtFirstSequence()) {
        StartTutorialStep();
    }
}

void IngameStateInputIdle::OnExit() {
    ClearTapSelection();
    StopHints();
    CancelSelectBlockMode();
}

void IngameStateInputIdle::OnStep() {
    // Tested first, so that neither live play nor the replay can add a second action to a turn
    // that is already decided.
    if (Refs().InputSelection->IsTurnDecided()) {
        SetNext(IngameState::PreEndTurn);
        Finish();
        return;
    }
    // A tutorial is always played live, also inside a resumed stage.
    if (!IsReplaying() || IsTutorialRunning()) {
        TickHints();
        // Without this test an open question would be raised again at every step, and the
        // automatic player would move behind it.
        if (!awaitingChoice_) {
            IngamePlayer* chooser = AutoPlayerAboutToChoose();
            // The search runs even when an automatic player is to choose: with no move left, the
            // gold box question replaces the choice.
            if (!HasPossibleMove(chooser != nullptr)) {
                ShowUseGoldBoxQuestion();
            } else if (chooser != nullptr) {
                LetAutoPlayerChoose(*chooser);
            }
        }
        return;
    }
    // One recorded command is tried per step. An empty queue gives null, which ExecuteCommand
    // refuses like a command that cannot be carried out, and either one ends the resume.
    if (!ExecuteCommand(Refs().CommandQueue->PeekReplay())) {
        FailResume();
    }
}

IngamePlayer* IngameStateInputIdle::CurrentPlayer() const {
    return Refs().PlayerManager != nullptr ? Refs().PlayerManager->GetCurrentPlayer() : nullptr;
}

// Open only while nothing is being presented, the turn is undecided, the machine is not ending and
// the current player is on the side Me. Callers that pass this test may use CurrentPlayer without
// a null check.
bool IngameStateInputIdle::IsInputOpen() const {
    const IngamePlayer* player = CurrentPlayer();
    return !Refs().RenderManager->IsBusy() && !Refs().InputSelection->IsTurnDecided() &&
           !Refs().Machine->IsEnding() && player != nullptr && player->Inventory.Side == PlayerSide::Me;
}

// Narrower than IsInputOpen: while a target for an item is being picked, taps still count but
// swaps do not.
bool IngameStateInputIdle::IsMoveAllowed() const {
    return IsInputOpen() && !Refs().Session->IsBlockSelectMode;
}

bool IngameStateInputIdle::IsPlayerAutoPlay() const {
    const IngamePlayer* player = CurrentPlayer();
    return player != nullptr && player->IsAutoPlay();
}

// An empty or movable cell still cannot take part if its layout has a NotFill walk. A position
// without a layout counts as having none.
bool IngameStateInputIdle::IsSwappablePosition(BoardPoint point, const BoardCell& cell) const {
    const CellLayout* layout = Refs().Board->GetCellLayout(point.X, point.Y);
    const bool notFillWalk = layout != nullptr && layout->MovingWalk == MovingWalkType::NotFill;
    return cell.IsEmptyOrMovable() && !notFillWalk;
}

// A swap that comes while the turn is decided or the board is busy is not dropped but passed to
// ReserveSwap; otherwise it is tried at once.
void IngameStateInputIdle::SwapBlock(std::uint32_t blockId1, std::uint32_t blockId2) {
    if (blockId1 == 0 || blockId1 == blockId2 || Refs().Session->IsBlockSelectMode ||
        Refs().Machine->IsEnding()) {
        return;
    }
    if (Refs().InputSelection->IsTurnDecided() || Refs().RenderManager->IsBusy()) {
        ReserveSwap(blockId1, blockId2);
        return;
    }
    TrySwap(blockId1, blockId2);
}

// Repeats the position checks of TrySwap but does not ask whether the pair would merge or match.
// It only queues a direct: no command is logged and the board is untouched. During a tutorial
// nothing is reserved.
void IngameStateInputIdle::ReserveSwap(std::uint32_t blockId1, std::uint32_t blockId2) {
    if (IsTutorialRunning()) {
        return;
    }
    const BoardModel& board = *Refs().Board;
    const BoardPoint p1 = board.GetPositionById(blockId1);
    const BoardPoint p2 = board.GetPositionById(blockId2);
    if (!board.IsInActiveAreaClamped(p1.X, p1.Y) || !board.IsInActiveAreaClamped(p2.X, p2.Y)) {
        return;
    }
    const BoardCell* c1 = board.GetCell(p1.X, p1.Y);
    const BoardCell* c2 = board.GetCell(p2.X, p2.Y);
    if (c1 == nullptr || c2 == nullptr || c1->BlockType == BlockType::Empty ||
        c2->BlockType == BlockType::Empty) {
        return;
    }
    if (!IsSwappablePosition(p1, *c1) || !IsSwappablePosition(p2, *c2) || !AreNeighbours(p1, p2)) {
        return;
    }
    Refs().RenderManager->QueueReserveSwapDirect(blockId1, blockId2, true);
}

// True means that the swap was requested, not that it succeeds: a pair that neither merges nor
// matches is requested too, with false as the last argument. TapSwap relies on this to drop its
// selection.
bool IngameStateInputIdle::TrySwap(std::uint32_t blockId1, std::uint32_t blockId2) {
    if (blockId1 == 0 || blockId1 == blockId2 || !IsMoveAllowed()) {
        return false;
    }
    const BoardModel& board = *Refs().Board;
    const BoardPoint p1 = board.GetPositionById(blockId1);
    const BoardPoint p2 = board.GetPositionById(blockId2);
    // Also catches two ids that are both gone from the board, since both then have the position
    // None.
    if (p1 == p2) {
        return false;
    }
    const bool autoPlay = IsPlayerAutoPlay();
    // The clamped area and the empty first cell only restrict a hand-made swap. The checks further
    // down, for missing cells, movability and neighbourhood, hold for the automatic player as
    // well.
    if (!autoPlay && (!board.IsInActiveAreaClamped(p1.X, p1.Y) || !board.IsInActiveAreaClamped(p2.X, p2.Y))) {
        return false;
    }
    const BoardCell* c1 = board.GetCell(p1.X, p1.Y);
    const BoardCell* c2 = board.GetCell(p2.X, p2.Y);
    if (c1 == nullptr || c2 == nullptr || (!autoPlay && c1->BlockType == BlockType::Empty) ||
        (c2->BlockType == BlockType::Empty && !c1->IsEmptyOrMovable())) {
        return false;
    }
    if (!IsSwappablePosition(p1, *c1) || !IsSwappablePosition(p2, *c2) || !AreNeighbours(p1, p2)) {
        return false;
    }
    MatchFinder& finder = *Refs().Finder;
    // A merge takes precedence, and the match check is skipped once one is found. ExecuteSwap asks
    // in the same order.
    const bool merges = finder.CanSwapMerge(p1, p2);
    // The automatic player's swap is one of the possible swaps the finder keeps for the board.
    const bool matches = !merges && finder.CanChosenSwapMatch(p1, p2);
    // Keeps the answer together with the board's epoch and change count, so that ExecuteSwap need
    // not search again. It is valid only during the request below and is reset right after it, so
    // no later swap can pick it up.
    checkedSwap_ = CheckedSwap{p1, p2, board.Changes().Epoch(), board.Changes().Count(), merges, matches};
    const IngamePlayer* player = CurrentPlayer();
    Refs().Machine->RequestSwap(player->Inventory.PlayerId, p1, p2, merges || matches);
    checkedSwap_.reset();
    return true;
}

// Carries out a swap for live play and for a replay. False leaves the state waiting in live play,
// but makes a replay fail, because ExecuteCommand passes it on to OnStep.
bool IngameStateInputIdle::ExecuteSwap(BoardPoint from, BoardPoint to) {
    if (Refs().InputSelection->IsTurnDecided()) {
        return false;
    }
    ClearTapSelection();
    // The order matters: StopHints takes shown hints away but also switches them off, and
    // RestartHints switches them on again with the first delay. The other way round they would
    // stay off.
    StopHints();
    RestartHints();
    BoardModel& board = *Refs().Board;
    const BoardCell* c1 = board.GetCell(from.X, from.Y);
    const BoardCell* c2 = board.GetCell(to.X, to.Y);
    if (c1 == nullptr || c2 == nullptr) {
        return false;
    }
    MatchFinder& finder = *Refs().Finder;
    // What TrySwap found, when it requested this swap of the board as it still stands.
    const BoardChanges& changes = board.Changes();
    // The stored answer counts only for the same two points on an unchanged board. If TrySwap
    // noted count 12 and the board now stands at 13, both questions go to the finder again. A
    // noted count of 0 also leads to a fresh search.
    const bool checked = checkedSwap_ && checkedSwap_->From == from && checkedSwap_->To == to &&
                         checkedSwap_->Count != 0 && checkedSwap_->Count == changes.Count() &&
                         checkedSwap_->Epoch == changes.Epoch();
    if (checked ? checkedSwap_->Merges : finder.CanSwapMerge(from, to)) {
        // The block loop resolves the merge from the swap pair; the board stays as it is.
        AcceptSwap(from, to, *c1, *c2);
        return true;
    }
    bool matches = false;
    if (checked) {
        // As the finder's check leaves it.
        finder.ReleaseGroups();
        matches = checkedSwap_->Matches;
    } else {
        matches = finder.CanSwapMatch(from, to);
    }
    // A refused swap costs nothing: no cell has moved, no command is logged, and the state keeps
    // waiting with its hints restarted.
    if (!matches) {
        Refs().InputSelection->ClearPoints();
        Refs().RenderManager->QueueSwapFailedDirect(c1->BlockId, c2->BlockId);
        return false;
    }
    // Read before the exchange, because the direct needs the ids in the order of the original
    // positions.
    const std::uint32_t id1 = c1->BlockId;
    const std::uint32_t id2 = c2->BlockId;
    if (!board.SwapCells(from.X, from.Y, to.X, to.Y)) {
        return false;
    }
    Refs().RenderManager->QueueSwapSuccessDirect(id1, id2);
    // After the exchange the records sit at each other's positions.
    AcceptSwap(from, to, *board.GetCell(to.X, to.Y), *board.GetCell(from.X, from.Y));
    return true;
}

// The first cell is the block that started at the first point, in a merge as in a match. The
// command records block ids instead of points, and a replay looks up their positions again.
void IngameStateInputIdle::AcceptSwap(BoardPoint from, BoardPoint to, const BoardCell& cell1,
                                      const BoardCell& cell2) {
    TryCompleteTutorialStep(TutorialActionType::SwapBlock);
    PushCommand(IngameCommandType::SwapBlock, cell1.BlockId, cell2.BlockId, 0);
    IngameInputSelection& selection = *Refs().InputSelection;
    selection.SetSwapPair(from, to);
    selection.ClearSwapSource();
    EndInput(TurnRule::DecTurn);
}

// DecTurn is the rule of a swap and also raises the count of used turns; item and box skills pass
// KeepTurn and leave the count alone. The rule is stored before Finish so that the following
// states find it.
void IngameStateInputIdle::EndInput(TurnRule rule) {
    if (rule == TurnRule::DecTurn) {
        Refs().Session->IncTurnUseCount();
    }
    Refs().InputSelection->TurnRule = rule;
    SetNext(IngameState::ProcessBlockLoop);
    Finish();
}

// Live play and a replay share the executors, so a replayed action passes through here as well.
void IngameStateInputIdle::PushCommand(IngameCommandType type, std::uint32_t arg1, std::uint32_t arg2,
                                       std::uint32_t arg3) {
    Refs().CommandQueue->AddToLog(type, arg1, arg2, arg3);
}

void IngameStateInputIdle::SrcSelectSwapBlock(std::uint32_t blockId) {
    if (!IsMoveAllowed() || TimeHelper::GetTime() - lastWarningTime_ < kSwapWarningInterval) {
        return;
    }
    const BoardModel& board = *Refs().Board;
    const BoardPoint point = board.GetPositionById(blockId);
    // Warns only about the rim, the cells inside the active area but outside the clamped one,
    // where TrySwap refuses a hand-made swap.
    if (!board.IsInActiveArea(point.X, point.Y) || board.IsInActiveAreaClamped(point.X, point.Y)) {
        return;
    }
    if (auto warning = Refs().RenderManager->GetDirectData<DirectImpossibleSwapBlockWarningData>()) {
        warning->Set(point);
        Refs().RenderManager->EnqueueDirect(std::move(warning));
    }
    // Set even when no warning object was available, so the interval starts again either way.
    lastWarningTime_ = TimeHelper::GetTime();
}

// Replays a recorded command whoever plays now: a stage cut off under auto-play resumes as a hand-played
// one does.
bool IngameStateInputIdle::ExecuteCommand(const IngameCommand* command) {
    if (command == nullptr) {
        return false;
    }
    bool done = false;
    switch (command->Type) {
        case IngameCommandType::SwapBlock: {
            const BoardModel& board = *Refs().Board;
            const BoardPoint p1 = board.GetPositionById(command->Arg1);
            const BoardPoint p2 = board.GetPositionById(command->Arg2);
            done = p1 != BoardPoint::None() && p2 != BoardPoint::None() && ExecuteSwap(p1, p2);
            break;
        }
        case IngameCommandType::UseItem: {
            // The first argument is the item's index in the inventory, not its UID, matching what
            // UseItem logs through IndexOfItem. A missing player or slot makes the command fail.
            const IngameItemSlot* item =
                CurrentPlayer() != nullptr
                    ? CurrentPlayer()->Inventory.GetItemAt(static_cast<std::int32_t>(command->Arg1))
                    : nullptr;
            const BoardModel& board = *Refs().Board;
            // An id of 0 stands for no target, just as UseItem logs it. Telling it apart from an
            // id that is no longer found is what the check below depends on.
            const BoardPoint t1 =
                command->Arg2 != 0 ? board.GetPositionById(command->Arg2) : BoardPoint::None();
            const BoardPoint t2 =
                command->Arg3 != 0 ? board.GetPositionById(command->Arg3) : BoardPoint::None();
            // A recorded target that is gone would turn the use into one without that target.
            const bool targetsFound = (command->Arg2 == 0 || t1 != BoardPoint::None()) &&
                                      (command->Arg3 == 0 || t2 != BoardPoint::None());
            done = item != nullptr && targetsFound && UseItem(item->GetItemUID(), t1, t2);
            break;
        }
        // Both purchases log the same arguments but differ in effect: the consume item shop ends
        // the turn, while the cash shop leaves the state waiting for input.
        case IngameCommandType::BuyItemConsumeItemShop:
        case IngameCommandType::BuyItemCashShop: {
            const IngameItemSlot* item =
                CurrentPlayer() != nullptr
                    ? CurrentPlayer()->Inventory.GetItemAt(static_cast<std::int32_t>(command->Arg1))
                    : nullptr;
            const auto count = static_cast<std::int32_t>(command->Arg2);
            done = item != nullptr && (command->Type == IngameCommandType::BuyItemConsumeItemShop
                                           ? AddBoughtItemsEndTurn(item->GetItemUID(), count)
                                           : AddBoughtItems(item->GetItemUID(), count, command->Type));
            break;
        }
        case IngameCommandType::UseGoldBox:
        case IngameCommandType::UsePresentBox:
            // Repeats the draws live play made when the popup was filled.
            Refs().Session->RefreshOfferedSkills(*Refs().Random, *Refs().Skills);
            // No popup supplies a target here, so the skill runs with a default position. Only the
            // recorded skill UID decides what is used.
            UseBoxSkill(command->Arg1, engine::Vec3{},
                        command->Type == IngameCommandType::UseGoldBox ? SkillBoxType::GoldBox
                                                                       : SkillBoxType::PresentBox);
            done = true;
            break;
        default:
            break;
    }
    // A command leaves the queue only after it has been carried out, so a failing one is still at
    // the front when FailResume runs.
    if (done && Refs().CommandQueue->Mode != StartMode::None) {
        Refs().CommandQueue->ConsumeReplay();
    }
    return done;
}

void IngameStateInputIdle::FailResume() {
    // No state runs any more; the scene shows the board, the error and then goes back to the field.
    SetNext(IngameState::None);
    Finish();
    // The controller, if there is one, ends the replay and reports the start. Without one the
    // queue is emptied here and its mode set to None, so that it no longer counts as a replay.
    if (Refs().Controller != nullptr) {
        Refs().Controller->AbortReplay();
        Refs().Controller->InvokeStartedCallback();
    } else {
        Refs().CommandQueue->ClearReplay();
        Refs().CommandQueue->Mode = StartMode::None;
    }
    if (Refs().ResumeStore != nullptr) {
        Refs().ResumeStore->ClearStageInfo();
    }
    char level[16];
    std::snprintf(level, sizeof level, "%04d", Refs().Session->FieldLevel);
    AnalyticsService::LogEvent("dev_FailedLoadLastStage", {{"FieldLevel", level}});
    // With popups the end of the stage waits for the error popup's callback; without them it is
    // posted at once.
    if (Refs().Popups != nullptr) {
        Refs().Popups->ShowDataErrorPopup([] { IngameStateMachine::PostEndStage(); });
    } else {
        IngameStateMachine::PostEndStage();
    }
}

void IngameStateInputIdle::RestartHints() {
    hintsOn_ = true;
    // In auto mode the clock and the delay stay as they are, since TickHints returns before it
    // reads them.
    if (!Refs().Machine->IsAutoMode()) {
        hintClock_ = TimeHelper::GetTime();
        hintDelay_ = FirstHintDelay();
    }
}

void IngameStateInputIdle::StopHints() {
    if (services_ != nullptr) {
        services_->StopPossibleSwapHints();
    }
    hintsOn_ = false;
}

// Shows hints after the first delay and then at the repeat interval: with delays of 5 and 3 they
// come at about 5, 8 and 11. Auto mode, a tutorial step to complete and a call of StopHints each
// keep it quiet.
void IngameStateInputIdle::TickHints() {
    if (Refs().Machine->IsAutoMode() || HasCompletingTutorialStep() || !hintsOn_) {
        return;
    }
    const float now = TimeHelper::GetTime();
    if (now - hintClock_ < hintDelay_) {
        return;
    }
    hintDelay_ = NextHintDelay();
    // Set to the present time instead of being advanced by the delay, so a late step shifts the
    // following hints and never causes several in a row.
    hintClock_ = now;
    if (services_ != nullptr) {
        services_->StopPossibleSwapHints();
    }
    const BoardModel& board = *Refs().Board;
    Refs().Resolver->ShowPossibleMatches(board.ActiveX0, board.ActiveX1, board.ActiveY0,
                                         board.GetActiveBottom());
}

// When the automatic player is about to choose, the finder's list of swaps is searched, because
// the choice is made from it; otherwise the resolver's plain answer is enough.
bool IngameStateInputIdle::HasPossibleMove(bool autoPlayerChoosing) const {
    if (!autoPlayerChoosing) {
        return Refs().Resolver->HasPossibleMove();
    }
    const BoardModel& board = *Refs().Board;
    return !Refs()
                .Finder
                ->FindPossibleSwaps(board.ActiveX0, board.ActiveX1, board.ActiveY0, board.GetActiveBottom())
                .empty();
}

// Gives the current player only if it plays automatically, no directs are pending and no tutorial
// step waits for a manual action. In the other cases it gives null, and the state simply waits.
IngamePlayer* IngameStateInputIdle::AutoPlayerAboutToChoose() const {
    IngamePlayer* player = CurrentPlayer();
    const bool choosing = player != nullptr && player->IsAutoPlay() && !Refs().Session->HasPendingDirects() &&
                          !IsTutorialStepForTheHand();
    return choosing ? player : nullptr;
}

void IngameStateInputIdle::LetAutoPlayerChoose(IngamePlayer& player) {
    // The advisors are stepped only if their evaluation succeeded. If either call fails, the turn
    // is given up: it goes to PreEndTurn without the block loop and, unlike EndInput, without
    // raising the count of used turns.
    if (!player.EvaluateAdvisors() || !player.StepAdvisors()) {
        Refs().InputSelection->TurnRule = TurnRule::DecTurn;
        SetNext(IngameState::PreEndTurn);
        Finish();
    }
}

// A step that completes with ReadyInput needs no action, since OnEnter reports it by itself, so it
// does not hold the automatic player back.
bool IngameStateInputIdle::IsTutorialStepForTheHand() const {
    if (!HasCompletingTutorialStep()) {
        return false;
    }
    return Refs().TutorialSteps->CurrentStepCompleteType() != TutorialActionType::ReadyInput;
}

void IngameStateInputIdle::ShowUseGoldBoxQuestion() {
    if (services_ == nullptr) {
        return;
    }
    // Set before the call, so that an answer given from within it still leaves the flag cleared.
    // Without services the flag stays unset and OnStep makes its search again at the next step.
    awaitingChoice_ = true;
    const IngameSessionInfo& session = *Refs().Session;
    services_->ShowUseGoldBoxQuestion(session.BoxSkillUseCount, session.GetBoxPriceCount(),
                                      session.GetNextBoxPrice(), [this](bool yes) { OnGoldBoxAnswer(yes); });
}

void IngameStateInputIdle::OnGoldBoxAnswer(bool yes) {
    awaitingChoice_ = false;
    // Declining ends the game at once, as the question only comes up when no move is left.
    if (!yes) {
        SetNext(IngameState::EndGame);
        Finish();
        LogStageEvent("lvl_Failed");
        return;
    }
    const IngameSessionInfo& session = *Refs().Session;
    // The count rises only in UseBoxSkill, after a skill has been chosen, so the use now being
    // started is one more: with two uses behind, the event carries 3.
    AnalyticsService::LogEvent("usr_CardBuy",
                               {{"Level", FourDigits(session.FieldLevel)},
                                {"IngameType", StageKindName(session.StageKind)},
                                {"UseGoldBoxCount", std::to_string(session.BoxSkillUseCount + 1)}});
    // Read now and carried through the selection to its callback. By the time gold is taken,
    // UseBoxSkill has already raised the use count, so the price must not be asked for again
    // there.
    const std::int32_t price = session.GetNextBoxPrice();
    Refs().Machine->TryGoInputIdle();
    Refs().Machine->SelectSkillByGoldBox(price);
}

void IngameStateInputIdle::SelectSkillByGoldBox(std::int32_t price) {
    ShowSelectSkillUI(SkillBoxType::GoldBox, engine::Vec3{}, price);
}

void IngameStateInputIdle::ShowSelectSkillUI(SkillBoxType boxType, engine::Vec3 position,
                                             std::int32_t price) {
    if (services_ == nullptr) {
        return;
    }
    awaitingChoice_ = true;
    // The offer is drawn from the stage's generator. ExecuteCommand makes the same call for a
    // recorded box skill, so the two must stay alike or the later draws of a replay would differ.
    const std::vector<std::uint32_t>& candidates =
        Refs().Session->RefreshOfferedSkills(*Refs().Random, *Refs().Skills);
    services_->ShowSkillSelect(
        position, candidates,
        [this, boxType, price](bool confirmed, std::uint32_t skillUID, engine::Vec3 target) {
            awaitingChoice_ = false;
            // Closing the popup without a choice logs no command, ends no turn and takes no gold;
            // the state goes back to waiting.
            if (!confirmed) {
                return;
            }
            UseBoxSkill(skillUID, target, boxType);
            const IngameSessionInfo& session = *Refs().Session;
            AnalyticsService::LogEvent("usr_UseSkill", {{"Level", FourDigits(session.FieldLevel)},
                                                        {"IngameType", StageKindName(session.StageKind)},
                                                        {"SkillID", std::to_string(skillUID)}});
            // Gold is taken last, after the skill has been used, and only for a gold box with a
            // price above zero. Present boxes come with a price of 0.
            if (boxType == SkillBoxType::GoldBox && price > 0) {
                services_->UseGold(UseGoldPlace::GoldBox, price);
            }
        });
}

// Shared by the popup's callback and the replay. Only a gold box raises the use count that the
// next question shows; a present box just logs its own command.
void IngameStateInputIdle::UseBoxSkill(std::uint32_t skillUID, engine::Vec3 position, SkillBoxType boxType) {
    IngameSessionInfo& session = *Refs().Session;
    session.HideSkillAfterUse(skillUID);
    if (Refs().TutorialSteps != nullptr &&
        Refs().TutorialSteps->CurrentStepCompleteType() == TutorialActionType::SelectCompleteSkill) {
        Refs().TutorialSteps->EndCurrentStep();
    }
    if (boxType == SkillBoxType::PresentBox) {
        PushCommand(IngameCommandType::UsePresentBox, skillUID, 0, 0);
    } else {
        session.IncBoxSkillUseCount();
        PushCommand(IngameCommandType::UseGoldBox, skillUID, 0, 0);
    }
    TryCompleteTutorialStep(TutorialActionType::UseSkill);
    // A skill from a box has no slot in the inventory, so one scratch slot is released and filled
    // again for each use.
    IngameSkillSlot& slot = ScratchSkill();
    slot.Release();
    slot.Init(skillUID, skillUID);
    // The result only decides whether the sound plays. The command is already logged, and the
    // state goes on to the block loop either way.
    if (Refs().Skills->Execute(&slot, 0, 0, position, SkillUseContext::UseSkill)) {
        if (auto sound = Refs().RenderManager->GetDirectData<DirectPlaySoundData>()) {
            sound->Set(static_cast<std::int32_t>(IngameSoundType::Common_ItemUse));
            Refs().RenderManager->EnqueueDirect(std::move(sound));
        }
    }
    EndInput(TurnRule::KeepTurn);
}

void IngameStateInputIdle::LogStageEvent(const char* name) const {
    const IngameSessionInfo& session = *Refs().Session;
    AnalyticsService::LogEvent(
        name, {{"Level", FourDigits(session.FieldLevel)}, {"IngameType", StageKindName(session.StageKind)}});
}

// Both outputs are set in every case. A false result can still come with an item, when only its
// skill is missing, and SelectItem uses this to open the shop for an item that has run out.
bool IngameStateInputIdle::FindItemSkill(std::uint32_t itemUID, IngameItemSlot*& item,
                                         IngameSkillSlot*& skill) const {
    const IngamePlayer* player = CurrentPlayer();
    item = player != nullptr ? player->Inventory.FindItem(itemUID) : nullptr;
    skill = item != nullptr ? player->Inventory.FindSkill(item->GetSkillRefUID()) : nullptr;
    return skill != nullptr;
}

// Any block will do for most skills, but a BlockExchange skill also needs one that can be moved.
bool IngameStateInputIdle::IsTargetCandidate(const IngameSkillSlot& skill, const BoardCell& cell) const {
    return cell.HasBlock() &&
           (skill.GetBehaviourType() != SkillEffectType::BlockExchange || cell.IsMovableBlock());
}

void IngameStateInputIdle::SelectItem(std::uint32_t itemUID) {
    if (!IsInputOpen()) {
        return;
    }
    // Pressing the selected item again works as a toggle and leaves the selection mode.
    if (itemUID == selectedItemUID_) {
        CancelSelectBlockMode();
        return;
    }
    IngameItemSlot* item = nullptr;
    IngameSkillSlot* skill = nullptr;
    const bool hasSkill = FindItemSkill(itemUID, item, skill);
    if (item == nullptr) {
        return;
    }
    // An item that has run out leads to the shop instead of a use, except during the finish time.
    // A selection still open for another item is cancelled first.
    if (item->GetTotalCount() < 1) {
        if (Refs().Session->IsFinishTime()) {
            return;
        }
        if (selectedItemUID_ != 0) {
            CancelSelectBlockMode();
        }
        if (services_ != nullptr) {
            services_->OpenInAppShop(itemUID);
        }
        return;
    }
    if (hasSkill) {
        const bool immediate = IsReplaying() ||
                               (services_ != nullptr && services_->IsUseGoldBoxQuestionShown()) ||
                               IsTutorialRunning();
        SendExecuteItem(itemUID, immediate);
    }
}

void IngameStateInputIdle::SendExecuteItem(std::uint32_t itemUID, bool immediate) {
    IngameItemSlot* item = nullptr;
    IngameSkillSlot* skill = nullptr;
    if (Refs().Machine->IsEnding() || Refs().InputSelection->IsTurnDecided() || services_ == nullptr ||
        !FindItemSkill(itemUID, item, skill)) {
        return;
    }
    // If completing the selection makes using the item the next tutorial step, that step is
    // started at once, before the targets are offered.
    if (TryCompleteTutorialStep(TutorialActionType::SelectItem) && Refs().TutorialSteps != nullptr &&
        Refs().TutorialSteps->CurrentStepCompleteType() == TutorialActionType::UseItem) {
        StartTutorialStep();
    }
    const std::string& playerId = CurrentPlayer()->Inventory.PlayerId;
    // A skill that needs a target only opens the selection here; SelectItemTarget sends the
    // request once the block is picked. An immediate skill is checked with the ids 0 and 0 and
    // sent without targets.
    if (!skill->IsImmediate()) {
        if (EnterBlockSelectMode(*skill, itemUID, immediate)) {
            selectedItemUID_ = itemUID;
            awaitingChoice_ = true;
            // The mode can be entered while the question for a gold box is open, as using an item
            // is another way on. awaitingChoice_ stays set, now on behalf of the selection.
            services_->CloseUseGoldBoxQuestion();
            StopHints();
        } else {
            services_->ShowSelfHidingMessage(TextLookup::GetText(kNoSelectableBlockTextId).value_or(""));
        }
        return;
    }
    if (Refs().Skills->CanUse(skill, 0, 0)) {
        services_->SendExecuteItem(playerId, itemUID, BoardPoint::None(), BoardPoint::None());
    }
}

// Collects the targets before anything changes, so a false result leaves session, screen and tap
// selection untouched. The two lists are members used as buffers, and both are empty again on
// every return.
bool IngameStateInputIdle::EnterBlockSelectMode(const IngameSkillSlot& skill, std::uint32_t itemUID,
                                                bool immediate) {
    targetCells_.clear();
    grayCells_.clear();
    Refs().Skills->CollectTargets(&skill, targetCells_, grayCells_);
    if (targetCells_.empty()) {
        grayCells_.clear();
        return false;
    }
    services_->StartBlockSelectMode(itemUID, immediate);
    // From here on IsMoveAllowed refuses swaps and SwapBlock returns early, until
    // CancelSelectBlockMode clears the flag.
    Refs().Session->IsBlockSelectMode = true;
    services_->SetGrayMode(grayCells_);
    ClearTapSelection();
    targetCells_.clear();
    grayCells_.clear();
    return true;
}

// Does nothing outside the mode, so OnExit can call it every time. Inside it, it drops the item
// and the first target, removes the gray cells and brings the hints back.
void IngameStateInputIdle::CancelSelectBlockMode() {
    if (!Refs().Session->IsBlockSelectMode) {
        return;
    }
    targetBlockId_ = 0;
    selectedItemUID_ = 0;
    ClearTapSelection();
    Refs().Session->IsBlockSelectMode = false;
    if (services_ != nullptr) {
        services_->EndBlockSelectMode();
        const BoardModel& board = *Refs().Board;
        services_->ClearGrayMode(board.ActiveX0, board.ActiveX1, board.ActiveY0, board.ActiveY1);
    }
    RestartHints();
    // Lets OnStep look for moves again. If there are none, the question that SendExecuteItem
    // closed is shown anew.
    awaitingChoice_ = false;
}

// True means that the tap was used up, even if only by a warning. False also covers refused
// targets, so SelectBlock tests the selected item as well before it treats the tap as a normal
// one.
bool IngameStateInputIdle::SelectItemTarget(std::uint32_t blockId) {
    if (selectedItemUID_ == 0) {
        return false;
    }
    IngameItemSlot* item = nullptr;
    IngameSkillSlot* skill = nullptr;
    // The item or its skill may have gone since it was selected; the whole mode is then cancelled
    // instead of waiting for a target.
    if (!FindItemSkill(selectedItemUID_, item, skill) || item->GetTotalCount() == 0 || services_ == nullptr) {
        CancelSelectBlockMode();
        return false;
    }
    const BoardModel& board = *Refs().Board;
    const BoardCell* target = board.FindCellById(blockId);
    if (target == nullptr) {
        return false;
    }
    if (!IsTargetCandidate(*skill, *target) ||
        !board.IsInActiveAreaClamped(target->Position.X, target->Position.Y)) {
        WarnOnBlock(*target);
        return false;
    }
    SkillManager& skills = *Refs().Skills;
    if (skill->IsTwoTarget()) {
        if (blockId == targetBlockId_) {
            WarnOnBlock(*target);
            return true;
        }
        // With two targets the first tap only stores its block: tapping 11 sets targetBlockId_ to
        // 11. Tapping 12 next goes on to the use if the pair 11 and 12 is accepted; if not, 12
        // replaces 11 as the first target and the selection continues.
        if (targetBlockId_ == 0 || !skills.CheckSecondTarget(skill, targetBlockId_, blockId)) {
            if (targetBlockId_ == 0 && !skills.CheckFirstTarget(skill, blockId)) {
                WarnOnBlock(*target);
            } else {
                targetBlockId_ = blockId;
                services_->HighlightBlock(target->Position);
            }
            return true;
        }
    }
    // The first block is looked up and tested again, since it was stored by an earlier tap and the
    // board may no longer hold it in a usable form.
    const BoardCell* first = targetBlockId_ != 0 ? board.FindCellById(targetBlockId_) : nullptr;
    if (targetBlockId_ != 0 && (first == nullptr || !IsTargetCandidate(*skill, *first))) {
        WarnOnBlock(*target);
        return false;
    }
    // The block tapped last goes in first and the stored one second. The request below keeps this
    // order for the positions.
    if (!skills.CanUse(skill, blockId, targetBlockId_)) {
        WarnOnBlock(*target);
        return false;
    }
    services_->EndBlockSelectMode();
    // Copied because the members are reset before the request is sent. The session's flag and the
    // gray cells stay as they are here; CancelSelectBlockMode clears them, at the latest from
    // OnExit.
    const std::uint32_t itemUID = selectedItemUID_;
    ClearTapSelection();
    targetBlockId_ = 0;
    selectedItemUID_ = 0;
    awaitingChoice_ = false;
    services_->SendExecuteItem(CurrentPlayer()->Inventory.PlayerId, itemUID, target->Position,
                               first != nullptr ? first->Position : BoardPoint::None());
    return true;
}

bool IngameStateInputIdle::UseItem(std::uint32_t itemUID, BoardPoint target1, BoardPoint target2) {
    if (Refs().InputSelection->IsTurnDecided()) {
        return false;
    }
    const BoardModel& board = *Refs().Board;
    // Turns a point back into a block id. A coordinate of -1 and a position without a cell both
    // give 0, which the skill and the log take as no target.
    const auto idAt = [&board](BoardPoint point) -> std::uint32_t {
        if (point.X == -1 || point.Y == -1) {
            return 0;
        }
        const BoardCell* cell = board.GetCell(point.X, point.Y);
        return cell != nullptr ? cell->BlockId : 0;
    };
    const std::uint32_t id1 = idAt(target1);
    const std::uint32_t id2 = idAt(target2);
    IngameItemSlot* item = nullptr;
    IngameSkillSlot* skill = nullptr;
    if (!FindItemSkill(itemUID, item, skill) || item->GetTotalCount() <= 0) {
        return false;
    }
    TryCompleteTutorialStep(TutorialActionType::UseItem);
    StopHints();
    RestartHints();
    const engine::Vec3 position =
        services_ != nullptr ? services_->GetItemIconWorldPos(itemUID) : engine::Vec3{};
    // A failed skill returns before the item is counted down and before anything is logged, so the
    // turn stays open and the item is kept.
    if (!Refs().Skills->Execute(skill, id1, id2, position, SkillUseContext::UseSkill)) {
        return false;
    }
    item->UseOne();
    if (Refs().MainUI != nullptr && !IsReplaying()) {
        Refs().MainUI->SetItemCountByID(itemUID, item->GetTotalCount(), item->FreeCount);
    }
    // Logged as an index because ExecuteCommand finds the item again with GetItemAt. The block ids
    // follow in the order in which they were passed to the skill.
    const auto index = static_cast<std::uint32_t>(CurrentPlayer()->Inventory.IndexOfItem(itemUID));
    PushCommand(IngameCommandType::UseItem, index, id1, id2);
    EndInput(TurnRule::KeepTurn);
    return true;
}

void IngameStateInputIdle::WarnOnBlock(const BoardCell& cell) {
    if (auto warning = Refs().RenderManager->GetDirectData<DirectImpossibleSelectBlockWarningData>()) {
        warning->Set(cell.Position);
        Refs().RenderManager->EnqueueDirect(std::move(warning));
    }
}

// Stops the highlight as well as forgetting the tapped block. The first target of an item is a
// separate member, which the callers reset themselves.
void IngameStateInputIdle::ClearTapSelection() {
    if (services_ != nullptr) {
        services_->StopBlockHighlight();
    }
    tapBlockId_ = 0;
}

void IngameStateInputIdle::SelectBlock(std::uint32_t blockId) {
    // An item waiting for its target gets the tap first, and while it stays selected the tap goes
    // no further. Only if SelectItemTarget has just cancelled the selection does the same tap
    // carry on as a normal one.
    if (!IsInputOpen() || SelectItemTarget(blockId) || selectedItemUID_ != 0) {
        return;
    }
    if (!ShowBuildingInfo(blockId)) {
        TapSwap(blockId);
    }
}

// Tests the wider active area, not the clamped one, so a leveled block on the rim still shows its
// balloon although it cannot be swapped by hand.
bool IngameStateInputIdle::ShowBuildingInfo(std::uint32_t blockId) {
    const BoardCell* cell = Refs().Board->FindCellById(blockId);
    if (cell == nullptr || services_ == nullptr || cell->BlockType == BlockType::Empty ||
        !cell->IsLeveledBlock() || !Refs().Board->IsInActiveArea(cell->Position.X, cell->Position.Y)) {
        return false;
    }
    services_->ShowBuildingBalloon(*cell);
    return true;
}

bool IngameStateInputIdle::TapSwap(std::uint32_t blockId) {
    const BoardCell* cell = Refs().Board->FindCellById(blockId);
    if (cell == nullptr) {
        return false;
    }
    const bool empty = cell->BlockType == BlockType::Empty;
    // An empty cell can only be the second of a pair: with nothing selected, tapping it does
    // nothing.
    if ((!empty && !cell->IsEmptyOrMovable()) || (empty && tapBlockId_ == 0) ||
        !Refs().Board->IsInActiveAreaClamped(cell->Position.X, cell->Position.Y)) {
        return false;
    }
    // The same block tapped twice is deselected. Tapping 5 and then 8 tries that swap and drops
    // the selection once it is requested. If it is refused, for example because the two are not
    // neighbours, 8 may become the new selection below; an empty cell just ends the selection.
    if (blockId == tapBlockId_ || (tapBlockId_ != 0 && (TrySwap(tapBlockId_, blockId) || empty))) {
        ClearTapSelection();
        return true;
    }
    // A block with a prop or a gimmick is not taken as the first of a pair unless
    // IsVezidErereBlock holds. If movable, it can still be the second, since the swap was tried
    // above.
    if ((!cell->HasProp() && !cell->IsGimmick()) || cell->IsVezidErereBlock()) {
        SelectTapBlock(*cell);
    }
    return false;
}

void IngameStateInputIdle::SelectTapBlock(const BoardCell& cell) {
    tapBlockId_ = cell.BlockId;
    if (services_ != nullptr) {
        services_->HighlightBlock(cell.Position);
    }
}

// Handles one triggered box per call; others keep their flag for a later entry. True means that a
// box skill was offered or, in a replay, carried out.
bool IngameStateInputIdle::SelectSkillByPresentBoxPlayer() {
    BoardModel& board = *Refs().Board;
    presentBoxCells_.clear();
    if (!HasTriggeredPresentBox(board)) {
        return false;
    }
    // The drawn number is an index into this order, so other loops would pick another box from the
    // same seed. Boxes at (1,4), (3,0) and (3,2) are gathered in that order, and a draw of 1 takes
    // (3,0).
    for (std::int32_t x = 0; x < board.SizeX; ++x) {
        for (std::int32_t y = board.ActiveY0; y < board.ActiveY1; ++y) {
            BoardCell* cell = board.GetCell(x, y);
            if (IsTriggeredPresentBox(cell)) {
                presentBoxCells_.push_back(cell);
            }
        }
    }
    if (presentBoxCells_.empty()) {
        return false;
    }
    const auto count = static_cast<std::int32_t>(presentBoxCells_.size());
    // Drawn before the replay branch, so live play and a replay advance the generator by the same
    // step.
    BoardCell* box = presentBoxCells_[static_cast<std::size_t>(Refs().Random->Range(0, count))];
    presentBoxCells_.clear();
    // Asked for before the block is destroyed, while its id still stands for a block on the board.
    const engine::Vec3 position =
        services_ != nullptr ? services_->GetBlockWorldPos(box->BlockId) : engine::Vec3{};
    // Without this the same box could be found again the next time the state is entered.
    box->PresentBoxTriggered = false;
    Refs().Resolver->DestroyBlock(box, 0.0f);
    if (IsReplaying()) {
        const IngameCommand* command = Refs().CommandQueue->PeekReplay();
        // The record must go on with the skill chosen from this box. With another command or none,
        // the recorded stage no longer fits the board, and the resume is given up.
        if (command == nullptr || command->Type != IngameCommandType::UsePresentBox ||
            !ExecuteCommand(command)) {
            FailResume();
            return false;
        }
        return true;
    }
    ShowSelectSkillUI(SkillBoxType::PresentBox, position, 0);
    return true;
}

// Used by both shops, live and in a replay; the type only decides under which command the purchase
// is logged. An unknown item changes nothing and logs nothing.
bool IngameStateInputIdle::AddBoughtItems(std::uint32_t itemUID, std::int32_t count, IngameCommandType type) {
    const IngamePlayer* player = CurrentPlayer();
    IngameItemSlot* item = player != nullptr ? player->Inventory.FindItem(itemUID) : nullptr;
    if (item == nullptr) {
        return false;
    }
    item->AddBought(count);
    if (Refs().MainUI != nullptr) {
        Refs().MainUI->SetItemCountByID(itemUID, item->GetTotalCount(), item->FreeCount);
        Refs().MainUI->UpdateItemButtonActiveAll();
    }
    // Index and count are what ExecuteCommand reads back as its first and second argument.
    PushCommand(type, static_cast<std::uint32_t>(player->Inventory.IndexOfItem(itemUID)),
                static_cast<std::uint32_t>(count), 0);
    return true;
}

bool IngameStateInputIdle::AddBoughtItemsEndTurn(std::uint32_t itemUID, std::int32_t count) {
    if (!AddBoughtItems(itemUID, count, IngameCommandType::BuyItemConsumeItemShop)) {
        return false;
    }
    // The purchase leaves the blocks alone, so the turn goes straight to PreEndTurn without the
    // block loop, and KeepTurn marks it as one that uses up no move.
    Refs().InputSelection->TurnRule = TurnRule::KeepTurn;
    SetNext(IngameState::PreEndTurn);
    Finish();
    return true;
}

}  // namespace kx
