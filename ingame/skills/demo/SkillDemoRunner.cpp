/*
 * Builds the demonstration's board and keeps its cycle going. Init wires the board parts to each
 * other; LoadDemo stores the two uids and rebuilds; StartDemo only queues a routine, which enters
 * the machine's first state later. Tick then drives the machine, the render manager and the block
 * actors. The last turn state calls RestartDemo, whose routine rebuilds and calls StartDemo, which
 * closes the loop. The parts are given plain pointers to members of this object, so Init comes
 * before all else and Release ends the use.
 */
#include "ingame/skills/demo/SkillDemoRunner.h"

#include <exception>

#include "app/core/GameConstants.h"
#include "board/directs/IRenderManager.h"
#include "engine/Component.h"
#include "foundation/singleton/SingletonHelper.h"
#include "ingame/setup/StageSetupBuilder.h"
#include "ingame/skills/SkillEffectFactory.h"
#include "ingame/skills/demo/SkillDemoStateFactory.h"
#include "tables/records/StageCategory.h"

namespace kx {

SkillDemoRunner::SkillDemoRunner() = default;

SkillDemoRunner::~SkillDemoRunner() {
    Release();
}

// The order follows the arguments: the render manager is made from the board and session, and the
// resolver needs the render manager, gravity and finder. A null presentation is accepted and
// leaves render_ null, which the other methods check for.
bool SkillDemoRunner::Init(ISkillDemoPresentation* presentation) {
    presentation_ = presentation;
    settings_ = IngameStageSettings::FromTables();
    board_.Init();
    gravity_.Init(&board_, &random_, &session_, &settings_.Rules);
    render_ = presentation_ != nullptr ? presentation_->CreateRenderManager(board_, session_) : nullptr;
    finder_.Init(&board_, &session_);
    resolver_.Init(&board_, &session_, &gravity_, render_, &finder_, &random_, &settings_.Rules);
    // The factory lives only for this call, so the skill manager has to take what it needs from it
    // during Init.
    SkillEffectFactory factory;
    factory.Init(&board_, &resolver_, render_, presentation_ != nullptr ? presentation_->MainUI() : nullptr,
                 &session_, &random_);
    skills_.Init(&factory);
    factory.Release();
    initialized_ = true;
    return true;
}

void SkillDemoRunner::LoadDemo(std::uint32_t skillUid, std::uint32_t stageUid) {
    skillUid_ = skillUid;
    stageUid_ = stageUid;
    Rebuild();
}

void SkillDemoRunner::StartDemo() {
    StartRoutine(StartAfterDelay());
}

void SkillDemoRunner::RestartDemo() {
    StartRoutine(RestartAfterDelay());
}

void SkillDemoRunner::StartRoutine(engine::Routine routine) {
    if (presentation_ == nullptr) {
        return;
    }
    // Without a host the routine is dropped, so the demonstration neither starts nor restarts
    // until it is asked to again.
    if (engine::Component* host = presentation_->RoutineHost()) {
        host->StartRoutine(std::move(routine));
    }
}

engine::Routine SkillDemoRunner::StartAfterDelay() {
    co_await engine::WaitSeconds{kCycleDelaySeconds};
    co_await engine::WaitEndOfFrame{};
    // machine_ is looked up only after the wait: a Release in the meantime has emptied it, and a
    // Rebuild has put a new one there.
    if (machine_) {
        machine_->EnterStartGame();
    }
}

engine::Routine SkillDemoRunner::RestartAfterDelay() {
    co_await engine::WaitSeconds{kCycleDelaySeconds};
    co_await engine::WaitEndOfFrame{};
    // Rebuild has to come first, because PresentBoard stops the hosted routines and would stop a
    // start queued before it. StartDemo waits a second of its own, so about two seconds pass
    // between the end of a turn and the next use of the skill.
    Rebuild();
    StartDemo();
}

void SkillDemoRunner::Tick() {
    try {
        // The machine goes first, so directs queued by its steps are there when the render manager
        // ticks in the same frame. An exception in one part skips the parts after it for this
        // frame only.
        if (machine_) {
            machine_->Tick();
        }
        if (render_ != nullptr) {
            render_->Tick();
        }
        if (presentation_ != nullptr) {
            presentation_->TickBlocks();
        }
    } catch (const std::exception&) {
        // The demonstration is decoration: a fault in it must never reach the popup.
    }
}

void SkillDemoRunner::ClearBlocks() {
    if (presentation_ != nullptr) {
        presentation_->ClearBlocks();
    }
}

void SkillDemoRunner::Release() {
    // Makes a second call do nothing, so the destructor can follow an explicit Release.
    if (!initialized_) {
        return;
    }
    // The states hold pointers to the board parts, so they are released while those parts are
    // still set up.
    if (machine_) {
        machine_->Release();
        machine_.reset();
    }
    board_.Release();
    skills_.Release();
    gravity_.Release();
    random_.Release();
    finder_.Release();
    resolver_.Release();
    render_ = nullptr;
    presentation_ = nullptr;
    setup_.reset();
    initialized_ = false;
}

void SkillDemoRunner::Rebuild() {
    // Block views are kept for reuse while the old board is cleared and the new one shown; the
    // former setting is put back at the end. When the stage is not found, only this setting is
    // touched and the old board stays.
    const bool cacheBefore = presentation_ != nullptr && presentation_->SetBlockViewCache(true);
    KXStageCategory* stages = SingletonHelper<KXStageCategory>::Instance();
    const KXStageData* stage = stages != nullptr ? stages->GetStageByUID(stageUid_) : nullptr;
    if (stage != nullptr) {
        IngameStageSetup setup;
        StageSetupBuilder::FillStageSetup(&setup, stage);
        // The session keeps pointing into the running setup's lists until it is reset.
        ResetAll();
        // The setup is moved into the member before SetupDemo runs, because the session is given
        // addresses inside it; addresses inside the local would dangle after this block.
        setup_ = std::move(setup);
        SetupDemo(*setup_);
        PresentBoard();
    }
    if (presentation_ != nullptr) {
        presentation_->SetBlockViewCache(cacheBefore);
    }
}

void SkillDemoRunner::SetupDemo(const IngameStageSetup& setup) {
    BuildStateMachine();
    // Runs a second time in a rebuild, now with the new machine in place, so the session is empty
    // before its rounds are added.
    ResetAll();
    session_.Setup(0, StageDifficulty::Normal, StageKind::Normal, GameConstants::SelectableSkillUIDs);
    session_.Settings = settings_.Session;
    session_.SetStageTuning(setup.StageUID, setup.FinishTimeMatchRate, setup.FinishTimeMatchRateFactor);
    // Iterates by reference because AddRound is given the addresses of the lists; those of a loop
    // copy would be gone after each pass.
    for (const StageSetupLists& round : setup.Rounds) {
        session_.AddRound(round.StartY, round.Height, &round.SpawnEntries, &round.SupplyCells,
                          round.MissionRows);
    }
    // Gravity and the resolver were given this same random in Init, so it is seeded before
    // BuildBoard settles the first blocks.
    random_.Init(setup.RandomSeed);
    BuildBoard(setup);
}

void SkillDemoRunner::BuildStateMachine() {
    if (machine_) {
        machine_->Release();
    }
    machine_ = std::make_unique<SkillDemoStateMachine>();
    if (render_ != nullptr) {
        render_->SetHeadless(false);
        render_->SetSkipDirects(false);
    }
    // Filled only after the new machine exists, since each state copies this set, machine pointer
    // included. A state from an earlier machine must not be used after this.
    SkillDemoRefs refs;
    refs.Runner = this;
    refs.Machine = machine_.get();
    refs.Board = &board_;
    refs.Gravity = &gravity_;
    refs.Finder = &finder_;
    refs.Resolver = &resolver_;
    refs.RenderManager = render_;
    refs.Skills = &skills_;
    refs.Screen = presentation_ != nullptr ? presentation_->MainUI() : nullptr;
    refs.Session = &session_;
    refs.Random = &random_;
    SkillDemoStateFactory factory;
    factory.Init(refs);
    machine_->Init(factory);
    factory.Release();
}

void SkillDemoRunner::ResetAll() {
    if (presentation_ != nullptr) {
        presentation_->ClearBlocks();
    }
    if (render_ != nullptr) {
        render_->FlushDirects();
    }
    session_.Reset();
    resolver_.ResetTurn();
    if (machine_) {
        machine_->Reset();
    }
}

void SkillDemoRunner::BuildBoard(const IngameStageSetup& setup) {
    const RoundMissionSet* round = session_.GetCurrentRoundMissions();
    gravity_.Reset();
    // Uses the global rule if there is one and adds it otherwise. Only the first round's spawn
    // entries go into it.
    BlockSpawnRule* global = gravity_.FindSpawnRule(SpawnMode::Global, 0, 0);
    if (global == nullptr) {
        global = gravity_.AddSpawnRule(SpawnMode::Global, 0, 0);
    }
    if (global != nullptr && !setup.Rounds.empty()) {
        for (const StageBlockEntry& e : setup.Rounds.front().SpawnEntries) {
            global->AddEntry(SpawnMode::Global, e.BlockType, e.GimmickType, e.PropType, e.HP, e.PropHP,
                             e.Value01, e.Value02, e.Value03, e.Chance);
        }
    }
    for (const StageBlockEntry& e : setup.SpawnTable) {
        gravity_.QueueSpawnEntry(e.BlockType, e.GimmickType, e.PropType, e.HP, e.PropHP, e.Value01, e.Value02,
                                 e.Value03);
    }
    // The size comes first, then the active window and supply cells, then the stage cells.
    // Settling is last, as it works on the finished board.
    board_.Setup(setup.SizeX, setup.SizeY, false);
    if (round != nullptr) {
        board_.SetActiveWindow(0, 0, round->StartY, round->Height);
        if (round->SupplyCells != nullptr) {
            for (const StageCellLayerEntry& supply : *round->SupplyCells) {
                board_.SetSupplyType(supply.X, supply.Y, supply.SupplyType);
            }
        }
    }
    gravity_.ResetSpawnRules();
    board_.ApplyStageCells(setup.Cells);
    gravity_.LinkDefaultFall();
    gravity_.SettleInitialBoard();
}

void SkillDemoRunner::PresentBoard() {
    if (presentation_ != nullptr) {
        presentation_->PresentBoard(board_, session_);
    }
}

}  // namespace kx
