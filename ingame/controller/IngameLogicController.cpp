/*
 * Runs one stage from set-up to release: it wires the shared managers together, loads a stage into
 * them, ticks the state machine and carries out round changes, restarts and tutorial focus.
 * Initialize comes first, then StartStage fills session, board and players from the start
 * parameters, and StartGame sets the state machine going. A resumed stage first replays its
 * recorded commands at many ticks a frame with presentation off, until LeaveReplay restores the
 * view. The managers live in a parts object that is taken from a shelf and handed back on
 * destruction, so they hold pointers to each other that Initialize has to renew.
 */
#include "ingame/controller/IngameLogicController.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>

#include "app/core/messages/StartStageImmediateMessage.h"
#include "board/ai/AutoPlayController.h"
#include "board/directs/NoticeDirectData.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "foundation/messaging/MessagePost.h"
#include "foundation/singleton/SingletonHelper.h"
#include "ingame/controller/IIngameControllerHost.h"
#include "ingame/controller/IStageEnterRequests.h"
#include "ingame/controller/ITutorialFocusView.h"
#include "ingame/player/IngamePlayer.h"
#include "ingame/setup/AITableReader.h"
#include "ingame/setup/StageSetupBuilder.h"
#include "ingame/skills/SkillEffectFactory.h"
#include "ingame/states/IIngameStateUI.h"
#include "ingame/states/IngameStateFactory.h"
#include "ingame/states/IngameStateInputIdle.h"
#include "tables/records/AIRecords.h"
#include "tables/records/FieldRecords.h"

namespace kx {
namespace {

// A seed of its own for the advisor, fixed by the stage's seed (so auto-play stays repeatable) and never 0,
// which would draw from the clock.
std::int32_t AdvisorSeed(std::int32_t stageSeed) {
    // The mask clears the sign bit, so the result is 0 .. 0x7fffffff. For stage seed 1 the product
    // is 0x9e3779b1, the exclusive-or gives 0xc5e69024 and the mask leaves 0x45e69024.
    const std::uint32_t mixed = (static_cast<std::uint32_t>(stageSeed) * 2654435761u) ^ 0x5bd1e995u;
    const auto seed = static_cast<std::int32_t>(mixed & 0x7fffffffu);
    return seed != 0 ? seed : 1;
}

}  // namespace

// Every manager member here is a reference into the object parts_ owns, so parts_ has to be
// initialized before them, which depends on its place in the class declaration, and has to outlive
// every use of them.
IngameLogicController::IngameLogicController()
    : parts_(IngameStageParts::Take()),
      session_(parts_->Session),
      commandQueue_(parts_->CommandQueue),
      random_(parts_->Random),
      advisorRandom_(parts_->AdvisorRandom),
      players_(parts_->Players),
      board_(parts_->Board),
      gravity_(parts_->Gravity),
      finder_(parts_->Finder),
      resolver_(parts_->Resolver),
      headlessRenderManager_(parts_->HeadlessRender),
      settings_(parts_->Settings),
      analyticsEventLog_(parts_->AnalyticsEventLog),
      inputSelection_(parts_->InputSelection),
      inputActions_(parts_->InputActions),
      autoPlayInput_(parts_->AutoPlayInput),
      skills_(parts_->Skills) {}

IngameLogicController::~IngameLogicController() {
    // Runs while parts_ is still owned, since Release works through the references into it.
    Release();
    // The session still points into this controller's start parameters.
    session_.Reset();
    // Last, because after the move the manager references no longer belong to this controller.
    IngameStageParts::Shelve(std::move(parts_));
}

// Wires the managers for the stages to come. They receive each other's addresses, so the members
// are assigned or initialized in place and never replaced by other objects. The render manager is
// chosen before the resolver and the skills, which are both given render_.
bool IngameLogicController::Initialize(IngameControllerServices services) {
    services_ = std::move(services);
    // Parts taken from the shelf may hold an earlier controller's clock.
    random_ = services_.LocalTicks ? IngameRandom(services_.LocalTicks) : IngameRandom();
    IngameStageSettings::ReadTables(settings_);
    commandQueue_.Reset();
    board_.Init();
    // Without a log from the scene, the rules' fault events go to the analytics log of the parts.
    IRulesEventLog* eventLog = services_.EventLog != nullptr ? services_.EventLog : &analyticsEventLog_;
    gravity_.Init(&board_, &random_, &session_, &settings_.Rules, eventLog);
    players_.Init();
    inputSelection_.Init(&inputActions_);
    if (services_.RenderManager != nullptr) {
        render_ = services_.RenderManager;
    } else {
        render_ = &headlessRenderManager_;
        headlessRenderManager_.Init(&board_);
    }
    finder_.Init(&board_, &session_);
    resolver_.Init(&board_, &session_, &gravity_, render_, &finder_, &random_, &settings_.Rules);
    // The effects stay bound from stage to stage while the render manager stays; only a new one needs the
    // factory, whose set-up also registers the effects' direct records once more.
    if (parts_->SkillsBoundRender != render_) {
        SkillEffectFactory factory;
        factory.Init(&board_, &resolver_, render_, nullptr, &session_, &random_);
        skills_.Init(&factory);
        factory.Release();
        // Remembered in the parts rather than in the controller, so a later controller that takes
        // the same parts and uses the same render manager skips the binding as well.
        parts_->SkillsBoundRender = render_;
    }
    initialized_ = true;
    return true;
}

// The rules take effect at once through the pointers given out in Initialize, but the session
// holds a copy of its part made in SetupSession, so that part waits for the next stage set-up. A
// further Initialize reads settings_ from the tables again.
void IngameLogicController::SetStageSettings(IngameStageSettings settings) {
    // Assigned in place: gravity and the resolver keep pointing at these rules.
    settings_ = std::move(settings);
}

// Sets the stage up and shows it, but does not start play; StartGame does that. The view is
// refreshed only after SetupStage, because it is rebuilt from the managers filled there.
void IngameLogicController::StartStage(const IngameStartParams& params) {
    if (services_.Host != nullptr) {
        services_.Host->DeactivateAllUIEffects();
    }
    SetupStage(params);
    RefreshBoardView();
    UnfocusBlocks();
    render_->SetAllBlockCollidersEnabled(true);
}

// The order matters. The parameters come first because the states are handed a pointer to them,
// and the state machine must exist before ResetManagers resets it. The reset empties the queue and
// the session, so replay commands and rounds are filled in after it. The seed is set before the
// board, whose gravity draws from random_.
void IngameLogicController::SetupStage(const IngameStartParams& params) {
    // Copied into the kept parameters, whose lists keep their memory from stage to stage.
    parts_->StartParams = params;
    startParams_ = &parts_->StartParams;
    BuildStateMachine();
    ResetManagers();
    SetupSession();
    SeedRandom();
    SetupReplay();
    SetupPlayers();
    SetupBoard();
    // A board that starts without a move is shuffled here, as part of the set-up, so a resumed
    // stage with the same seed goes through the same shuffle before its first command.
    if (!finder_.HasPossibleMove(board_.ActiveX0, board_.ActiveX1, board_.ActiveY0, board_.ActiveY1)) {
        resolver_.ShuffleAll(board_.ActiveX0, board_.ActiveX1, board_.ActiveY0, board_.ActiveY1, true);
    }
}

void IngameLogicController::SeedRandom() {
    // A drawn seed of 0 would be stored as "draw from the clock" and a resume would replay another stage.
    random_.Init(startParams_->StageSetup.RandomSeed);
    // The Init above counts as the first draw, so with kSeedDraws at 3 there would be at most two
    // more. A clock draw is 0 whenever the low 16 bits of the tick count are 0, for example at a
    // multiple of 65536.
    for (int draw = 1; random_.Seed() == 0 && draw < kSeedDraws; ++draw) {
        random_.Init(0);
    }
    if (random_.Seed() == 0) {
        random_.Init(kFallbackSeed);
    }
    // Derived from the seed finally settled on, not from the stored one, which may have been 0.
    advisorRandom_.Init(AdvisorSeed(random_.Seed()));
}

// A new state machine is built for every stage, with the states wired to the managers through
// refs. It needs render_ from Initialize and startParams_ from SetupStage, both of which are
// copied into refs as they are at this moment.
void IngameLogicController::BuildStateMachine() {
    if (machine_) {
        machine_->Release();
    }
    machine_ = std::make_unique<StageStateMachine>();
    IngameStateRefs refs;
    refs.Controller = this;
    refs.Machine = machine_.get();
    refs.Board = &board_;
    refs.Gravity = &gravity_;
    refs.PlayerManager = &players_;
    refs.Finder = &finder_;
    refs.Resolver = &resolver_;
    refs.RenderManager = render_;
    refs.Skills = &skills_;
    refs.MainUI = services_.StateUI;
    refs.InputSelection = &inputSelection_;
    refs.Session = &session_;
    refs.InputActions = &inputActions_;
    refs.Random = &random_;
    refs.Tutorial = services_.Tutorial;
    refs.CommandQueue = &commandQueue_;
    refs.StartParams = startParams_;
    refs.ResumeStore = services_.ResumeStore;
    refs.Popups = services_.Popups;
    refs.TutorialSteps = services_.TutorialSteps;
    IngameStateFactory factory;
    factory.Init(refs);
    machine_->Init(factory);
    factory.Release();
    // The input state may be absent, and its services are set separately because refs does not
    // carry them.
    if (IngameStateInputIdle* inputIdle = machine_->GetStageInputIdle()) {
        inputIdle->SetServices(services_.InputIdleServices);
    }
    // From the second stage on, inputActions_ still refers to the previous machine, which the
    // assignment above destroyed. It is pointed at the new one here, before the next DispatchAll
    // can use it.
    inputActions_.Release();
    inputActions_.Init(machine_.get());
}

// Clears what the previous stage left behind. Queued presentation is flushed and skipping is
// switched off, in case the last stage ended in the middle of a replay.
void IngameLogicController::ResetManagers() {
    render_->FlushDirects();
    render_->SetSkipDirects(false);
    commandQueue_.Reset();
    session_.Reset();
    players_.ResetCurrentPlayer();
    resolver_.ResetTurn();
    inputSelection_.ClearPoints();
    machine_->Reset();
}

void IngameLogicController::SetupSession() {
    const IngameStageSetup& setup = startParams_->StageSetup;
    session_.Setup(startParams_->FieldLevel, setup.Difficulty, startParams_->StageKind,
                   services_.BoxSkillPool);
    session_.Settings = settings_.Session;
    session_.SetStageTuning(setup.StageUID, setup.FinishTimeMatchRate, setup.FinishTimeMatchRateFactor);
    // Taken by reference on purpose: AddRound is given the addresses of the two lists, and
    // SetupRound reads through them later. A copy made per loop pass would be gone by then. For
    // the same reason the kept start parameters must not change while the session uses them.
    for (const StageSetupLists& round : setup.Rounds) {
        session_.AddRound(round.StartY, round.Height, &round.SpawnEntries, &round.SupplyCells,
                          round.MissionRows);
    }
}

// Loads the recorded commands in their stored order, since each one was made on the board the
// earlier ones had left. ResetManagers has already set the mode to None, so the mode is assigned
// after it.
void IngameLogicController::SetupReplay() {
    commandQueue_.Mode = startParams_->StartMode;
    commandQueue_.ClearReplay();
    for (const IngameCommand& command : startParams_->Commands) {
        commandQueue_.EnqueueReplay(command);
    }
}

void IngameLogicController::SetupPlayers() {
    const IngamePlayerData& data = startParams_->PlayerData;
    players_.BuildLocalPlayer(data);
    IngamePlayer* player = players_.FindById(data.PlayerId);
    if (player == nullptr) {
        return;
    }
    AutoPlayContext context;
    context.Session = &session_;
    context.Board = &board_;
    // The advisor draws from its own generator. Draws taken from random_ would shift the stage's
    // sequence, and a replay of the same commands would then end on a different board.
    context.Random = &advisorRandom_;
    context.Finder = &finder_;
    context.InputActions = &autoPlayInput_;
    AITableReader::Read(SingletonHelper<KXAICategory>::Instance(), parts_->AdvisorTable);
    context.Table = &parts_->AdvisorTable;
    std::unique_ptr<AutoPlayController> autoPlay = players_.TakeAutoPlay();
    // The automatic player is set up for every stage but starts disabled. It is handed to the
    // player only after Init, and keeps pointers to the session, board, finder and advisor table
    // of the parts.
    autoPlay->Init(context, true, player->Inventory.Side == PlayerSide::Me);
    autoPlay->SetEnabled(false);
    player->AutoPlay = std::move(autoPlay);
}

namespace {
// Passes an entry on without its Chance, which only the spawn rules in FillRule take.
bool QueueEntry(BoardGravity& gravity, const StageBlockEntry& e) {
    return gravity.QueueSpawnEntry(e.BlockType, e.GimmickType, e.PropType, e.HP, e.PropHP, e.Value01,
                                   e.Value02, e.Value03);
}

// Replaces the rule's entries instead of adding to them, because FindOrAddRule may return a rule
// still filled for an earlier round.
void FillRule(BlockSpawnRule& rule, SpawnMode mode, const std::vector<StageBlockEntry>& entries) {
    rule.Clear();
    for (const StageBlockEntry& e : entries) {
        rule.AddEntry(mode, e.BlockType, e.GimmickType, e.PropType, e.HP, e.PropHP, e.Value01, e.Value02,
                      e.Value03, e.Chance);
    }
}

// Looks for an existing rule first, so a second round with a supply in the same cell and mode
// refills that rule rather than adding another beside it. The callers check the result for null.
BlockSpawnRule* FindOrAddRule(BoardGravity& gravity, SpawnMode mode, std::int32_t x, std::int32_t y) {
    BlockSpawnRule* rule = gravity.FindSpawnRule(mode, x, y);
    return rule != nullptr ? rule : gravity.AddSpawnRule(mode, x, y);
}
}  // namespace

// Builds the board in dependent steps: the size before portals and cells, the round's supplies and
// spawn rules before the stage cells, and the moving walks before they are initialized. Settling
// comes last, when cells, supplies and fall links are all in place.
void IngameLogicController::SetupBoard() {
    const IngameStageSetup& setup = startParams_->StageSetup;
    gravity_.Reset();
    for (const StageBlockEntry& entry : setup.SpawnTable) {
        QueueEntry(gravity_, entry);
    }
    board_.Setup(setup.SizeX, setup.SizeY, !setup.Portals.empty());
    board_.SetupPortals(setup.Portals);
    SetupRound(RoundBoard::Fresh);
    board_.ApplyStageCells(setup.Cells);
    for (const StageListEntry& walk : setup.MovingWalks) {
        std::vector<CellValue> cells;
        cells.reserve(16);
        for (const StageTypedCellEntry& coord : walk.Coords) {
            cells.push_back(CellValue{coord.MovingWalkType, coord.X, coord.Y});
        }
        board_.AddMovingWalk(cells);
    }
    board_.InitMovingWalks();
    gravity_.LinkDefaultFall();
    gravity_.SettleInitialBoard();
    // The towers are listed by every turn's start, the first before anything can fire them.
}

// Applies the current round's spawn rules, supplies and active rows. SetupBoard calls it for the
// first round and AdvanceRound for later ones, after the session has moved on. With no current
// round it changes nothing, and a missing list counts as empty.
void IngameLogicController::SetupRound(RoundBoard board) {
    const RoundMissionSet* round = session_.GetCurrentRoundMissions();
    if (round == nullptr) {
        return;
    }
    static const std::vector<StageBlockEntry> kNoEntries;
    static const std::vector<StageCellLayerEntry> kNoCells;
    const auto& spawnEntries = round->SpawnEntries != nullptr ? *round->SpawnEntries : kNoEntries;
    const auto& supplyCells = round->SupplyCells != nullptr ? *round->SupplyCells : kNoCells;
    if (BlockSpawnRule* global = FindOrAddRule(gravity_, SpawnMode::Global, 0, 0)) {
        FillRule(*global, SpawnMode::Global, spawnEntries);
    }
    // A board just set up has no supplies yet.
    if (board == RoundBoard::Played) {
        board_.ResetSupplies();
    }
    for (const StageCellLayerEntry& supply : supplyCells) {
        // Supplies in Global mode share the one rule filled above and need none of their own.
        if (supply.SpawnMode == SpawnMode::Global) {
            continue;
        }
        if (supply.SpawnEntries.empty()) {
            break;
        }
        if (BlockSpawnRule* rule = FindOrAddRule(gravity_, supply.SpawnMode, supply.X, supply.Y)) {
            FillRule(*rule, supply.SpawnMode, supply.SpawnEntries);
        }
    }
    // The topmost row to include is the smallest y among the round's start and its supplies. With
    // StartY 9 and supplies at rows 7 and 8 it becomes 7; if the round before had a supply at row
    // 3, the second minimum becomes 3. Without an earlier round both values are equal.
    std::int32_t minSupplyY = round->StartY;
    for (const StageCellLayerEntry& supply : supplyCells) {
        board_.SetSupplyType(supply.X, supply.Y, supply.SupplyType);
        minSupplyY = std::min(minSupplyY, supply.Y);
    }
    std::int32_t minSupplyYWithPrev = minSupplyY;
    if (const RoundMissionSet* previous = session_.GetRoundMissions(-1);
        previous != nullptr && previous->SupplyCells != nullptr) {
        for (const StageCellLayerEntry& supply : *previous->SupplyCells) {
            minSupplyYWithPrev = std::min(minSupplyYWithPrev, supply.Y);
        }
    }
    board_.SetActiveWindow(minSupplyY, minSupplyYWithPrev, round->StartY, round->Height);
    gravity_.ResetSpawnRules();
}

void IngameLogicController::RefreshBoardView() {
    if (services_.Host != nullptr) {
        services_.Host->RefreshBoardView(*this);
    }
}

// Keeps the callback until InvokeStartedCallback runs it. The fast-forward is prepared before the
// machine enters its first state, so that state already finds the render manager headless and
// skipping.
void IngameLogicController::StartGame(StartedCallback started) {
    started_ = std::move(started);
    tutorialFocus_ = false;
    if (IsReplaying()) {
        StartFastForward();
    }
    if (machine_) {
        machine_->EnterStartGame();
    }
}

void IngameLogicController::StartFastForward() {
    render_->FlushDirects();
    if (services_.Host != nullptr) {
        services_.Host->SetIgnoreDirect(true);
    }
    // Saved before headless is forced on, so LeaveReplay can restore it; a controller running on
    // the headless manager may have been headless all along.
    replayHeadlessBefore_ = render_->IsHeadless();
    render_->SetHeadless(true);
    render_->SetSkipDirects(true);
    StopFastForward();
    engine::Component* host = services_.Host != nullptr ? services_.Host->RoutineHost() : nullptr;
    if (host != nullptr) {
        // Set before the routine starts, because FastForward checks the flag after its first tick
        // and would otherwise end there. Without a hosting component no routine is started.
        fastForwarding_ = true;
        fastForwardRoutine_ = host->StartRoutine(FastForward());
    }
}

void IngameLogicController::StopFastForward() {
    fastForwarding_ = false;
    engine::Component* host = services_.Host != nullptr ? services_.Host->RoutineHost() : nullptr;
    if (host != nullptr && fastForwardRoutine_.IsRunning()) {
        host->StopRoutine(fastForwardRoutine_);
    }
    fastForwardRoutine_ = {};
}

// Runs up to kReplayTicksPerFrame stage ticks, then gives the frame back to the engine. The flag
// is checked after each tick, because a tick can itself end the replay; finishing the batch would
// run the live stage ahead by the ticks left over.
engine::Routine IngameLogicController::FastForward() {
    while (true) {
        for (int tick = 0; tick < kReplayTicksPerFrame; ++tick) {
            TickFrame();
            if (!fastForwarding_) {
                co_return;
            }
        }
        co_await engine::WaitNextFrame{};
    }
}

// Leaves the replay at once but reports the start only after the delay, through FinishReplayEnd on
// the same component.
void IngameLogicController::EndReplay(float delaySeconds) {
    engine::Component* host = services_.Host != nullptr ? services_.Host->RoutineHost() : nullptr;
    if (host == nullptr) {
        return;
    }
    LeaveReplay();
    host->StartRoutine(FinishReplayEnd(delaySeconds));
}

// Drops the commands still to replay and goes live from the board as it stands. Unlike EndReplay
// it schedules no started callback.
void IngameLogicController::AbortReplay() {
    commandQueue_.ClearReplay();
    LeaveReplay();
}

void IngameLogicController::LeaveReplay() {
    // Called from inside the fast-forward tick: clearing the flag ends that loop once the tick returns.
    fastForwarding_ = false;
    // Only the handle is let go here, without a StopRoutine call as in StopFastForward, since the
    // routine may be the caller further up the stack.
    fastForwardRoutine_ = {};
    commandQueue_.Mode = StartMode::None;
    render_->SetHeadless(replayHeadlessBefore_);
    render_->SetSkipDirects(false);
    render_->FlushDirects();
    if (services_.Host != nullptr) {
        services_.Host->SetIgnoreDirect(false);
        services_.Host->ReleaseAllRenderActors();
        services_.Host->DeactivateAllUIEffects();
    }
    if (machine_ && startParams_) {
        // Puts the stored play time in place of what the machine counted during the fast-forward.
        machine_->SetPlayTime(startParams_->PlayTime);
    }
    // The screen dropped presentation during the replay, so the block views are rebuilt from the
    // managers, after headless mode and skipping have been undone.
    RefreshBoardView();
    if (services_.StateUI != nullptr) {
        services_.StateUI->SetNotBGGroupHide(false);
    }
    if (services_.Host != nullptr) {
        services_.Host->SetActiveMissionIconAll(true);
    }
}

engine::Routine IngameLogicController::FinishReplayEnd(float delaySeconds) {
    co_await engine::WaitSeconds{delaySeconds};
    co_await engine::WaitEndOfFrame{};
    InvokeStartedCallback();
}

void IngameLogicController::InvokeStartedCallback() {
    // Moved out and emptied before the call, so it runs at most once, and a callback that itself
    // calls StartGame does not have its new callback wiped afterwards.
    StartedCallback started = std::move(started_);
    started_ = {};
    if (started) {
        started();
    }
}

// The entry point for one stage tick, used by FastForward as well, so during a replay one engine
// frame can pass through here many times.
void IngameLogicController::TickFrame() {
    // A failed frame is cut short; the managers keep their state and the next frame ticks again.
    try {
        TickFrameBody();
    } catch (const std::exception& error) {
        ReportFailedFrame(error.what());
    } catch (...) {
        ReportFailedFrame("unknown exception");
    }
}

// Logs the failure, then has the pending save written at once, so progress made so far does not
// depend on the following frames succeeding.
void IngameLogicController::ReportFailedFrame(std::string_view what) {
    engine::Log::Error("in-game frame " + std::to_string(engine::Time::GetFrameCount()) + " of scene \"" +
                       engine::SceneManager::GetActiveSceneName() + "\" failed: " + std::string(what));
    if (services_.WritePendingSave) {
        services_.WritePendingSave();
    }
}

// Input collected since the last tick is dispatched first, so the machine's tick in the same frame
// already acts on it.
void IngameLogicController::TickFrameBody() {
    if (!machine_) {
        return;
    }
    // The players have nothing to do per frame: the automatic player acts only when the input state asks it.
    inputActions_.DispatchAll();
    machine_->Tick();
    if (tutorialEnabled_ && services_.Host != nullptr) {
        services_.Host->TickTutorial();
    }
    // Asked after the machine's tick rather than before it, because that tick may have ended the
    // replay; presentation then resumes in the same frame.
    if (IsReplaying()) {
        return;
    }
    render_->Tick();
    if (services_.Host != nullptr) {
        services_.Host->TickRenderBlocks();
    }
}

// Moves a stage with several rounds on to its next one and answers false on the last, leaving
// everything unchanged.
bool IngameLogicController::AdvanceRound() {
    if (session_.IsLastRound()) {
        return false;
    }
    // Read before SetupRound sets the new active window, since the transition needs the row being
    // left: leaving a window that starts at row 9, the record gets 9 whatever the next round's
    // rows are.
    const std::int32_t leftRow = board_.ActiveY0;
    // Done while the session still stands on the old round, before its rules and window are
    // replaced.
    resolver_.HitAllGimmicks();
    session_.AdvanceRound();
    SetupRound(RoundBoard::Played);
    if (auto record = render_->GetDirectData<DirectMoveNextRoundData>()) {
        record->Set(leftRow);
        render_->EnqueueDirect(std::move(record));
    }
    board_.ResetMovingWalks();
    return true;
}

void IngameLogicController::UnfocusBlocks() {
    if (services_.Host != nullptr) {
        services_.Host->UnFocusBlockAll();
    }
}

// Pausing needs a stage that is set up, not replaying and waiting for input; before a machine
// exists, the first two are enough. CanShowBuildingInfo is wider and allows any moment before the
// game end.
bool IngameLogicController::CanOpenPause() const {
    return startParams_ != nullptr && !IsReplaying() && (!machine_ || machine_->IsInputIdle());
}

bool IngameLogicController::CanShowBuildingInfo() const {
    return startParams_ != nullptr && !IsReplaying() && (!machine_ || machine_->IsBeforeGameEnd());
}

void IngameLogicController::CancelInput() {
    if (machine_) {
        machine_->CancelSelectBlockMode();
    }
}

void IngameLogicController::RestartStage() {
    if (!startParams_) {
        return;
    }
    if (session_.StageKind == StageKind::NormalRandom) {
        RestartNormalRandomStage();
    } else {
        RestartNormalStage();
    }
}

void IngameLogicController::RestartNormalStage() {
    RequestRestart(StageKind::Normal);
}

void IngameLogicController::RestartNormalRandomStage() {
    RequestRestart(StageKind::NormalRandom);
}

// Asks the server to enter the stage again at the current field level. The controller does not
// rebuild itself: a successful answer turns into a start message, and a refusal or parameters that
// cannot be built leave the stage as it is.
void IngameLogicController::RequestRestart(StageKind kind) {
    if (services_.EnterRequests == nullptr || !startParams_) {
        return;
    }
    // Captures only the kind and not this, so the answer does not touch the controller if it
    // arrives after the controller is gone. The level is the one the server answers with, which
    // may differ from the one requested.
    auto answer = [kind](bool success, std::int32_t level) {
        if (!success) {
            return;
        }
        const KXFieldCategory* fields = SingletonHelper<KXFieldCategory>::Instance();
        const KXFieldData* row =
            fields != nullptr ? fields->GetFieldByLevel(FieldListKind::Normal, level) : nullptr;
        std::optional<IngameStartParams> params = StageSetupBuilder::BuildFromFieldData(row, kind);
        if (!params) {
            return;
        }
        auto message = std::make_shared<StartStageImmediateMessage>();
        message->ReuseBoardObjects = true;
        message->StartParams = std::move(*params);
        MessagePost::Send(std::move(message));
    };
    if (kind == StageKind::NormalRandom) {
        services_.EnterRequests->EnterNormalRandomStage(startParams_->FieldLevel, std::move(answer));
    } else {
        services_.EnterRequests->EnterNormalStage(startParams_->FieldLevel, std::move(answer));
    }
}

// The machine is reset before the end of the stage is announced, so receivers find it already out
// of its running state. The message goes out even without a machine.
void IngameLogicController::GiveUp() {
    if (machine_) {
        machine_->Reset();
    }
    IngameStateMachine::SendEndStage();
}

void IngameLogicController::SetTutorialFocus(bool focus, bool high, const std::vector<BoardPoint>& cells,
                                             float delay) {
    // Asking for the state already set does nothing, even with other cells: moving the focus to
    // new cells takes a call with focus false in between.
    if (focus == tutorialFocus_) {
        return;
    }
    tutorialFocus_ = focus;
    ITutorialFocusView* view = services_.TutorialFocus;
    if (focus) {
        if (view != nullptr) {
            if (high) {
                view->SetAddHighBlockPanelDepth(kTutorialHighDepth);
            }
            view->SetBlockPanelDepthForFocus(true);
        }
        // Touches are limited even when no focus view is present, so the tutorial's restriction
        // does not depend on the dimming.
        render_->LimitTouchToCells(cells);
        if (view != nullptr) {
            view->ShowTutorialFocusLocker(cells, std::max(0.0f, delay), kTutorialLockerAlpha);
        }
        return;
    }
    // Touch returns at once, while the dimming may linger: a delay of 0.3 leaves the hiding to the
    // view, and 0 or less unfocuses the blocks through the host right away.
    render_->SetAllBlockCollidersEnabled(true);
    if (delay <= 0.0f) {
        UnfocusBlocks();
    } else if (view != nullptr) {
        view->HideTutorialFocusLockerAll(delay);
    }
}

void IngameLogicController::ShowBuildingInfoUI() {
    render_->ShowBuildingInfoUI();
}

void IngameLogicController::AddBoughtItems(const std::vector<IngameValueRecord>& records) {
    if (machine_) {
        machine_->AddBoughtItems(records);
    }
}

// Runs once per Initialize; further calls, such as the destructor's after an explicit release,
// return at the flag. The order follows the dependencies: the fast-forward stops while the host is
// still known, and services_ is cleared last.
void IngameLogicController::Release() {
    if (!initialized_) {
        return;
    }
    initialized_ = false;
    tutorialFocus_ = false;
    started_ = {};
    StopFastForward();
    commandQueue_.Reset();
    board_.Release();
    players_.ReleaseAll();
    gravity_.Release();
    random_.Release();
    advisorRandom_.Release();
    startParams_ = nullptr;
    finder_.Release();
    resolver_.Release();
    // Flushed while render_ still points at the manager this stage used. It then falls back to the
    // controller's own headless one, so no pointer to the scene's manager is kept.
    render_->FlushDirects();
    headlessRenderManager_.Release();
    render_ = &headlessRenderManager_;
    if (machine_) {
        machine_->Release();
        machine_.reset();
    }
    inputSelection_.Release();
    inputActions_.Release();
    services_ = {};
}

}  // namespace kx
