#include "ingame/controller/IngameLogicController.h"

#include <algorithm>

#include "board/ai/AutoPlayController.h"
#include "board/directs/NoticeDirectData.h"
#include "engine/Component.h"
#include "ingame/controller/IIngameControllerHost.h"
#include "ingame/player/IngamePlayer.h"
#include "ingame/skills/SkillEffectFactory.h"
#include "ingame/states/IIngameStateUI.h"
#include "ingame/states/IngameStateFactory.h"
#include "ingame/states/IngameStateInputIdle.h"

namespace kx {

IngameLogicController::IngameLogicController() = default;

IngameLogicController::~IngameLogicController() {
    Release();
}

bool IngameLogicController::Initialize(IngameControllerServices services) {
    services_ = std::move(services);
    commandQueue_.Reset();
    board_.Init();
    gravity_.Init(&board_, &random_, &session_);
    players_.Init();
    inputSelection_.Init(&inputActions_);
    renderManager_.Init(&board_);
    finder_.Init(&board_, &session_);
    resolver_.Init(&board_, &session_, &gravity_, &renderManager_, &finder_, &random_);
    SkillEffectFactory factory;
    factory.Init(&board_, &resolver_, &renderManager_, nullptr, &session_, &random_);
    skills_.Init(&factory);
    factory.Release();
    initialized_ = true;
    return true;
}

void IngameLogicController::StartStage(const IngameStartParams& params) {
    if (services_.Host != nullptr) {
        services_.Host->DeactivateAllUIEffects();
    }
    SetupStage(params);
    RefreshBoardView();
    UnfocusBlocks();
}

void IngameLogicController::SetupStage(const IngameStartParams& params) {
    startParams_ = params;
    BuildStateMachine();
    ResetManagers();
    SetupSession();
    random_.Init(startParams_->StageSetup.RandomSeed);
    SetupReplay();
    SetupPlayers();
    SetupBoard();
    if (!finder_.HasPossibleMove(board_.ActiveX0, board_.ActiveX1, board_.ActiveY0, board_.ActiveY1)) {
        resolver_.ShuffleAll(board_.ActiveX0, board_.ActiveX1, board_.ActiveY0, board_.ActiveY1, true);
    }
}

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
    refs.RenderManager = &renderManager_;
    refs.Skills = &skills_;
    refs.MainUI = services_.StateUI;
    refs.InputSelection = &inputSelection_;
    refs.Session = &session_;
    refs.InputActions = &inputActions_;
    refs.Random = &random_;
    refs.Tutorial = services_.Tutorial;
    refs.CommandQueue = &commandQueue_;
    refs.StartParams = &*startParams_;
    refs.ResumeStore = services_.ResumeStore;
    IngameStateFactory factory;
    factory.Init(refs);
    machine_->Init(factory);
    factory.Release();
    if (auto* inputIdle = dynamic_cast<IngameStateInputIdle*>(machine_->GetState(IngameState::InputIdle))) {
        inputIdle->SetServices(services_.InputIdleServices);
    }
    inputActions_.Release();
    inputActions_.Init(machine_.get());
}

void IngameLogicController::ResetManagers() {
    renderManager_.Reset();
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
    session_.SetStageTuning(setup.StageUID, setup.FinishTimeMatchRate, setup.FinishTimeMatchRateFactor);
    for (const StageSetupLists& round : setup.Rounds) {
        session_.AddRound(round.StartY, round.Height, &round.SpawnEntries, &round.SupplyCells,
                          round.MissionRows);
    }
}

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
    context.Random = &random_;
    context.Finder = &finder_;
    context.InputActions = &autoPlayInput_;
    auto autoPlay = std::make_unique<AutoPlayController>();
    autoPlay->Init(context, true, player->Inventory.Side == PlayerSide::Me);
    autoPlay->SetEnabled(false);
    player->AutoPlay = std::move(autoPlay);
}

namespace {
bool QueueEntry(BoardGravity& gravity, const StageBlockEntry& e) {
    return gravity.QueueSpawnEntry(e.BlockType, e.GimmickType, e.PropType, e.HP, e.PropHP, e.Value01,
                                   e.Value02, e.Value03);
}

void FillRule(BlockSpawnRule& rule, SpawnMode mode, const std::vector<StageBlockEntry>& entries) {
    rule.Clear();
    for (const StageBlockEntry& e : entries) {
        rule.AddEntry(mode, e.BlockType, e.GimmickType, e.PropType, e.HP, e.PropHP, e.Value01, e.Value02,
                      e.Value03, e.Chance);
    }
}

BlockSpawnRule* FindOrAddRule(BoardGravity& gravity, SpawnMode mode, std::int32_t x, std::int32_t y) {
    BlockSpawnRule* rule = gravity.FindSpawnRule(mode, x, y);
    return rule != nullptr ? rule : gravity.AddSpawnRule(mode, x, y);
}
}  // namespace

void IngameLogicController::SetupBoard() {
    const IngameStageSetup& setup = startParams_->StageSetup;
    gravity_.Reset();
    for (const StageBlockEntry& entry : setup.SpawnTable) {
        QueueEntry(gravity_, entry);
    }
    board_.Setup(setup.SizeX, setup.SizeY, !setup.Portals.empty());
    board_.SetupPortals(setup.Portals);
    SetupRound();
    for (const StageCellEntry& entry : setup.Cells) {
        BoardCell* cell = board_.GetCell(entry.X, entry.Y);
        if (cell == nullptr) {
            continue;
        }
        BoardModel::ApplyStageCellEntry(cell, &entry);
        if (cell->BlockType > BlockType::FallBlockStart) {
            cell->IsStageBlock = true;
        }
    }
    for (std::int32_t i = 0; i < board_.GetCellCount(); ++i) {
        board_.Layouts[static_cast<std::size_t>(i)]->Usable =
            board_.Cells[static_cast<std::size_t>(i)]->BlockType == BlockType::Unusable
                ? CellUsableType::Unusable
                : CellUsableType::Usable;
    }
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
    board_.RefreshTransmissionTowers();
}

void IngameLogicController::SetupRound() {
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
    board_.ResetSupplies();
    for (const StageCellLayerEntry& supply : supplyCells) {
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
    renderManager_.FlushDirects();
    if (services_.Host != nullptr) {
        services_.Host->SetIgnoreDirect(true);
    }
    replayHeadlessBefore_ = renderManager_.IsHeadless();
    renderManager_.SetHeadless(true);
    renderManager_.SetSkipDirects(true);
    StopFastForward();
    engine::Component* host = services_.Host != nullptr ? services_.Host->RoutineHost() : nullptr;
    if (host != nullptr) {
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

void IngameLogicController::EndReplay(float delaySeconds) {
    engine::Component* host = services_.Host != nullptr ? services_.Host->RoutineHost() : nullptr;
    if (host == nullptr) {
        return;
    }
    // Called from inside the fast-forward tick: clearing the flag ends that loop once the tick returns.
    fastForwarding_ = false;
    fastForwardRoutine_ = {};
    commandQueue_.Mode = StartMode::None;
    services_.Host->SetIgnoreDirect(false);
    renderManager_.SetHeadless(replayHeadlessBefore_);
    renderManager_.SetSkipDirects(false);
    renderManager_.FlushDirects();
    services_.Host->ReleaseAllRenderActors();
    services_.Host->DeactivateAllUIEffects();
    if (machine_ && startParams_) {
        machine_->SetPlayTime(startParams_->PlayTime);
    }
    RefreshBoardView();
    if (services_.StateUI != nullptr) {
        services_.StateUI->SetNotBGGroupHide(false);
    }
    services_.Host->SetActiveMissionIconAll(true);
    host->StartRoutine(FinishReplayEnd(delaySeconds));
}

engine::Routine IngameLogicController::FinishReplayEnd(float delaySeconds) {
    co_await engine::WaitSeconds{delaySeconds};
    co_await engine::WaitEndOfFrame{};
    InvokeStartedCallback();
}

void IngameLogicController::InvokeStartedCallback() {
    StartedCallback started = std::move(started_);
    started_ = {};
    if (started) {
        started();
    }
}

void IngameLogicController::TickFrame() {
    try {
        TickFrameBody();
    } catch (...) {
        // A failed frame is cut short; the managers keep their state and the next frame ticks again.
    }
}

void IngameLogicController::TickFrameBody() {
    if (!machine_) {
        return;
    }
    inputActions_.DispatchAll();
    players_.Tick();
    machine_->Tick();
    if (tutorialEnabled_ && services_.Host != nullptr) {
        services_.Host->TickTutorial();
    }
    if (IsReplaying()) {
        return;
    }
    renderManager_.Tick();
    if (services_.Host != nullptr) {
        services_.Host->TickRenderBlocks();
    }
}

bool IngameLogicController::AdvanceRound() {
    if (session_.IsLastRound()) {
        return false;
    }
    const std::int32_t leftRow = board_.ActiveY0;
    resolver_.HitAllGimmicks();
    session_.AdvanceRound();
    SetupRound();
    if (auto record = renderManager_.GetDirectData<DirectMoveNextRoundData>()) {
        record->Set(leftRow);
        renderManager_.EnqueueDirect(std::move(record));
    }
    board_.ResetMovingWalks();
    return true;
}

void IngameLogicController::UnfocusBlocks() {
    if (services_.Host != nullptr) {
        services_.Host->UnFocusBlockAll();
    }
}

bool IngameLogicController::CanOpenPause() const {
    return startParams_.has_value() && !IsReplaying() && (!machine_ || machine_->IsInputIdle());
}

bool IngameLogicController::CanShowBuildingInfo() const {
    return startParams_.has_value() && !IsReplaying() && (!machine_ || machine_->IsBeforeGameEnd());
}

void IngameLogicController::CancelInput() {
    if (machine_) {
        machine_->CancelSelectBlockMode();
    }
}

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
    skills_.Release();
    gravity_.Release();
    random_.Release();
    startParams_.reset();
    finder_.Release();
    resolver_.Release();
    renderManager_.FlushDirects();
    renderManager_.Release();
    if (machine_) {
        machine_->Release();
        machine_.reset();
    }
    inputSelection_.Release();
    inputActions_.Release();
    services_ = {};
}

}  // namespace kx
