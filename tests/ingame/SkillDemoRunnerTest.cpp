/*
 * Plays a skill demonstration on a small board without graphics and checks it frame by frame. The
 * fixture writes stage and skill rows into tables, loads them into the runner and advances in
 * steps of 0.1 s, engine first and runner second. The runner's effects queue up in a headless
 * render manager, and a recording presentation plays that queue or holds it back, which lets a
 * test decide when the machine may move on. Results are read from the recorder's counters and
 * sounds, the machine's current state and the board written out as text.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "board/directs/HeadlessRenderManager.h"
#include "board/directs/NoticeDirectData.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "foundation/sound/IngameSoundType.h"
#include "ingame/skills/demo/SkillDemoRunner.h"
#include "tests/ingame/support/ItemTableFixture.h"
#include "tests/ingame/support/StageTableFixture.h"

namespace kx {
namespace {

class DemoHost final : public engine::Cloneable<DemoHost> {};

// The board area without views: the render manager keeps what is queued, and every frame the "views"
// play all of it at once (what was played is kept), unless the test holds them.
class RecordingPresentation final : public ISkillDemoPresentation {
public:
    // The host is borrowed and has to outlive this object's use of it. RoutineHost hands out the
    // same component, so StopAllRoutines in PresentBoard reaches the routines started there.
    explicit RecordingPresentation(engine::Component* host) : host_(host) {}

    // One render manager serves each board in turn: Init points it at the board passed in, and the
    // returned pointer is to a member that this object keeps owning.
    IRenderManager* CreateRenderManager(BoardModel& board, IngameSessionInfo&) override {
        render.Init(&board);
        return &render;
    }
    IIngameMainUI* MainUI() override { return nullptr; }
    engine::Component* RoutineHost() override { return host_; }
    // Stops what still runs on the host from the board shown before, so that an old routine can't
    // act on the new one. Tests notice a rebuild by the counter going up.
    void PresentBoard(BoardModel&, IngameSessionInfo&) override {
        host_->StopAllRoutines();
        ++presented;
    }
    // With hold set the queue stays as it is, so the machine keeps seeing unfinished work.
    // Otherwise each record is noted by kind, sounds also by id, and the queue is emptied after
    // the loop, because flushing inside it would remove the records being iterated.
    void TickBlocks() override {
        if (hold) {
            return;
        }
        for (const auto& record : render.Pending()) {
            if (const auto* sound = dynamic_cast<const DirectPlaySoundData*>(record.get())) {
                sounds.push_back(sound->Sound);
            }
            played.push_back(record->Kind());
        }
        render.FlushDirects();
    }
    void ClearBlocks() override { ++cleared; }
    // Returns the value set before, so a caller can switch the cache for a while and then put the
    // old value back.
    bool SetBlockViewCache(bool on) override { return std::exchange(cache, on); }
    engine::Vec3 GetSkillIconWorldPos() const override { return {}; }

    HeadlessRenderManager render;
    std::vector<DirectKind> played;
    std::vector<std::int32_t> sounds;
    int presented = 0;
    int cleared = 0;
    bool cache = false;
    bool hold = false;

private:
    engine::Component* host_;
};

using Rows = std::vector<std::string>;

// Colours R G P Y S, merge levels 1..9.
void SetCell(KXBlockInfo& cell, char c) {
    // A digit makes a merge gimmick with one hit point and takes its level from the character: '2'
    // - '0' is 2.
    if (c >= '1' && c <= '9') {
        cell.BlockType = BlockType::Gimmick;
        cell.BlockTypeExt = GimmickType::G_VezidErere;
        cell.HP = 1;
        cell.Value01 = c - '0';
        return;
    }
    switch (c) {
        case 'R':
            cell.BlockType = BlockType::Red;
            break;
        case 'G':
            cell.BlockType = BlockType::Green;
            break;
        case 'P':
            cell.BlockType = BlockType::Purple;
            break;
        case 'Y':
            cell.BlockType = BlockType::Yellow;
            break;
        // Sky is the fallback: 'S' ends up here, and so does any character not handled above.
        default:
            cell.BlockType = BlockType::Sky;
            break;
    }
}

// Gives the text by which two boards are compared: a merge block of level 2 reads "L2", any other
// cell shows its type number. Differences in hit points don't show.
std::string Describe(const BoardCell& cell) {
    if (cell.GimmickType == GimmickType::G_VezidErere) {
        return "L" + std::to_string(cell.Level);
    }
    return std::to_string(static_cast<int>(cell.BlockType));
}

// A 4 x 4 demonstration stage without matches: R G 1 2 / S P 2 1 / G R Y S / P Y S P.
class SkillDemoRunnerTest : public ::testing::Test {
protected:
    static constexpr std::uint32_t kStage = 7001;
    static constexpr std::uint32_t kOtherStage = 7002;
    static constexpr std::uint32_t kSkill = 801;

    // The clock is static and outlasts a single test, so it is reset here and again in TearDown to
    // give each test the same start.
    void SetUp() override {
        engine::Time::Reset();
        host = engine::Node::Create("Demo")->AddComponent<DemoHost>();
        presentation = std::make_unique<RecordingPresentation>(host);
        AddStage(kStage, {"RG12", "SP21", "GRYS", "PYSP"});
    }
    void TearDown() override {
        // Released by hand while the presentation, the tables and the engine still exist.
        runner.Release();
        engine::Time::Reset();
    }

    // Needs four strings of four characters, since cells index them by Y and then X without a
    // bounds check. In the fixture's stage rows[0][2] is '1', the third cell of the top row.
    void AddStage(std::uint32_t uid, const Rows& rows) {
        KXStageData& stage = stages.AddStage(uid, 4, 4);
        for (auto& cell : stage.LayerData->BlockList) {
            SetCell(*cell, rows[static_cast<std::size_t>(cell->Y)][static_cast<std::size_t>(cell->X)]);
        }
        auto round = std::make_unique<KXStageRoundData>();
        round->Height = 4;
        // Four spawn rows of equal rate, with Sky not among them. The rebuild test further down
        // counts on exactly four.
        for (BlockType type : {BlockType::Red, BlockType::Green, BlockType::Purple, BlockType::Yellow}) {
            auto spawn = std::make_unique<KXGenDataInfo>();
            spawn->BlockType = type;
            spawn->Rate = 1;
            round->GenList.push_back(std::move(spawn));
        }
        // Columns 0 to 3 each get a supply entry, so refilling covers the full width of the board.
        for (std::int32_t x = 0; x < 4; ++x) {
            auto supply = std::make_unique<KXSupplyInfo>();
            supply->X = x;
            supply->SupplyType = SupplyType::Normal;
            round->SupplyList.push_back(std::move(supply));
        }
        stage.StageRoundDataList.push_back(std::move(round));
    }

    // The skill row is added before LoadDemo is given its id, and StartDemo comes last. No frame
    // has passed on return, so a test can still read the board as loaded. ASSERT_TRUE leaves the
    // function it stands in and therefore needs a void return type.
    void Load(SkillEffectType behaviour, SkillApplyType apply = SkillApplyType::Immediate) {
        items.AddSkill(kSkill, behaviour, apply).ExplainStageMapUID = kStage;
        ASSERT_TRUE(runner.Init(presentation.get()));
        runner.LoadDemo(kSkill, kStage);
        runner.StartDemo();
    }
    // Time moves first, so the runner's tick works with the new time and with what the routines
    // did in this step.
    void Frame() {
        backend.Step(1);
        runner.Tick();
    }
    // Frames until the machine reaches that state; the number of frames, or -1 after 30 s.
    int FramesUntil(SkillDemoState state) {
        // The state is checked after each frame, so the result is at least 1, and a state entered
        // and left within one frame goes unnoticed. 300 frames of 0.1 s make up the 30 s.
        for (int frame = 1; frame <= 300; ++frame) {
            Frame();
            if (runner.Machine()->GetCurrentKind() == state) {
                return frame;
            }
        }
        return -1;
    }
    // Frames until the first cycle has played out (the machine stands still after EndTurn).
    bool RunFirstCycle() {
        // Waiting for ProcessBlockLoop first matters when the machine already stands at None from
        // the cycle before: asking for None straight away could succeed before the new cycle has
        // begun.
        if (FramesUntil(SkillDemoState::ProcessBlockLoop) < 0) {
            return false;
        }
        return FramesUntil(SkillDemoState::None) >= 0;
    }
    Rows Board() {
        Rows rows;
        for (std::int32_t y = 0; y < runner.Board().SizeY; ++y) {
            std::string row;
            for (std::int32_t x = 0; x < runner.Board().SizeX; ++x) {
                row += Describe(*runner.Board().GetCell(x, y)) + " ";
            }
            rows.push_back(row);
        }
        return rows;
    }
    // Looks at sounds already played; one still queued while hold is set doesn't count.
    bool SkillSoundPlayed() const {
        const auto item = static_cast<std::int32_t>(IngameSoundType::Common_ItemUse);
        return std::find(presentation->sounds.begin(), presentation->sounds.end(), item) !=
               presentation->sounds.end();
    }

    // Declaration order matters: members are destroyed from the bottom up, so the runner goes
    // before the presentation it was given, and the backend before the engine it refers to.
    engine::Engine engine;
    engine::HeadlessBackend backend{engine, 0.1};
    test::ItemTableFixture items;
    test::StageTableFixture stages;
    DemoHost* host = nullptr;
    std::unique_ptr<RecordingPresentation> presentation;
    SkillDemoRunner runner;
};

struct DemoSkillCase {
    const char* name;
    SkillEffectType behaviour;
    SkillApplyType apply;
    // Another stage layout than the fixture's, when the skill needs one.
    Rows stage = {};
};

class DemoSkillTest : public SkillDemoRunnerTest, public ::testing::WithParamInterface<DemoSkillCase> {};

TEST_P(DemoSkillTest, TheSkillChangesTheDemoBoardAndItsUseIsHeard) {
    const DemoSkillCase& c = GetParam();
    if (!c.stage.empty()) {
        // SetUp has already stored the fixture's stage, so a special layout goes under an id of
        // its own.
        AddStage(kOtherStage, c.stage);
    }
    items.AddSkill(kSkill, c.behaviour, c.apply).ExplainStageMapUID = c.stage.empty() ? kStage : kOtherStage;
    ASSERT_TRUE(runner.Init(presentation.get()));
    runner.LoadDemo(kSkill, c.stage.empty() ? kStage : kOtherStage);
    runner.StartDemo();
    const Rows before = Board();
    ASSERT_TRUE(RunFirstCycle());
    // The sound shows that the skill was used, the comparison below that the board didn't stay as
    // it was; neither proves the other.
    EXPECT_TRUE(SkillSoundPlayed()) << "the skill was used on the demonstration board";
    EXPECT_NE(Board(), before);
}

// The fixture's stage holds two red, three sky and two level-2 blocks, so the red and sky
// conversions find something to change. The last case brings a layout with its merge blocks in the
// two bottom rows instead of the two top ones. Case names become part of the test names, so they
// must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Skills, DemoSkillTest,
    ::testing::Values(
        DemoSkillCase{"DestroyOnce", SkillEffectType::BlockDestroyOnce, SkillApplyType::BlockTouchAll},
        DemoSkillCase{"RedToChip01", SkillEffectType::BlockChangeRedToChip01, SkillApplyType::Immediate},
        DemoSkillCase{"SkyToChip02", SkillEffectType::BlockChangeSkyToChip02, SkillApplyType::Immediate},
        DemoSkillCase{"Chip02ToChip04", SkillEffectType::BlockChangeChip02ToChip04,
                      SkillApplyType::Immediate},
        DemoSkillCase{"Exchange", SkillEffectType::BlockExchange, SkillApplyType::BlockTouchTwiceAll},
        DemoSkillCase{"UpgradeOnce", SkillEffectType::BlockChangeUpgradeOnce, SkillApplyType::BlockTouchAll},
        DemoSkillCase{"UpgradeRandom", SkillEffectType::BlockChangeUpgradeRandom, SkillApplyType::Immediate},
        DemoSkillCase{"Shuffle", SkillEffectType::ShuffleBlockAndBuilding, SkillApplyType::Immediate},
        DemoSkillCase{"Destroy1And2Building", SkillEffectType::BlockDestroy1And2Building,
                      SkillApplyType::Immediate},
        DemoSkillCase{"MoveGravity", SkillEffectType::MoveGravity, SkillApplyType::Immediate},
        DemoSkillCase{"ReverseMoveGravity",
                      SkillEffectType::ReverseMoveGravity,
                      SkillApplyType::Immediate,
                      {"RGYS", "SPRG", "GR12", "PY21"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkillDemoRunnerTest, DestroyOnceHitsTheTopLeftBlock) {
    Load(SkillEffectType::BlockDestroyOnce, SkillApplyType::BlockTouchAll);
    ASSERT_EQ(runner.Board().GetCell(0, 0)->BlockType, BlockType::Red);
    // Ten frames of 0.1 s make the second, and the eleventh is the extra one. FramesUntil stops
    // right in that frame, which is why the cell can still be seen empty.
    ASSERT_EQ(FramesUntil(SkillDemoState::ProcessBlockLoop), 11) << "one second and one frame end first";
    EXPECT_EQ(runner.Board().GetCell(0, 0)->BlockType, BlockType::Empty) << "hit, not yet refilled";
}

TEST_F(SkillDemoRunnerTest, TheNextCycleStartsNoSoonerThanTwoSecondsAfterTheTurnEnded) {
    Load(SkillEffectType::BlockChangeRedToChip01);
    ASSERT_GE(FramesUntil(SkillDemoState::EndTurn), 0);
    const int presentedBefore = presentation->presented;
    // Start and first turn hand over within their frame; the skill's turn is the first to be seen. The
    // turn's end steps in the next frame, then come two seconds of 0.1 s frames.
    const int frames = FramesUntil(SkillDemoState::ExecuteSkill);
    ASSERT_GE(frames, 0);
    // The lower bound is one frame for the turn's end plus 20 frames for two seconds; the upper
    // bound leaves two frames of slack.
    EXPECT_GE(frames, 21);
    EXPECT_LE(frames, 23);
    EXPECT_EQ(presentation->presented, presentedBefore + 1) << "the board was rebuilt in between";
    EXPECT_FALSE(presentation->cache) << "the block-view cache flag is put back after the rebuild";
}

TEST_F(SkillDemoRunnerTest, EveryCycleReplaysTheSameBoardChanges) {
    Load(SkillEffectType::ShuffleBlockAndBuilding);
    const Rows start = Board();
    ASSERT_TRUE(RunFirstCycle());
    const Rows firstCycle = Board();
    // If the first cycle left the board as it was, the comparisons below would prove nothing.
    ASSERT_NE(firstCycle, start);
    const int presentedBefore = presentation->presented;
    // 30 frames are 3 s, enough to cover the two-second pause. The loop stops in the frame of the
    // rebuild, before the new cycle can alter the board.
    for (int frame = 0; frame < 30 && presentation->presented == presentedBefore; ++frame) {
        Frame();
    }
    EXPECT_EQ(Board(), start) << "rebuilt from the stage row";
    ASSERT_TRUE(RunFirstCycle());
    // Equality requires the shuffle to arrange the blocks the same way in both cycles.
    EXPECT_EQ(Board(), firstCycle);
}

TEST_F(SkillDemoRunnerTest, EveryRebuildSpawnsFromTheFirstRoundsRowsAlone) {
    Load(SkillEffectType::BlockChangeRedToChip01);
    const BlockSpawnRule* global = runner.Gravity().FindSpawnRule(SpawnMode::Global, 0, 0);
    ASSERT_NE(global, nullptr);
    // Kept as a number and looked up afresh later, because a reload may replace the rule behind
    // the pointer. If reloads added rows instead of replacing them, two more would take the count
    // from 4 to 12.
    const std::size_t entries = global->Entries.size();
    EXPECT_EQ(entries, 4u) << "the round's four spawn rows";
    runner.LoadDemo(kSkill, kStage);
    runner.LoadDemo(kSkill, kStage);
    EXPECT_EQ(runner.Gravity().FindSpawnRule(SpawnMode::Global, 0, 0)->Entries.size(), entries);
}

TEST_F(SkillDemoRunnerTest, TheMachineWaitsWhileThePresentationIsBusy) {
    Load(SkillEffectType::BlockChangeRedToChip01);
    // Set before the skill is used, so its effects stay queued. The 50 frames below are 5 s, well
    // beyond the demo's own pauses.
    presentation->hold = true;
    ASSERT_GE(FramesUntil(SkillDemoState::ProcessBlockLoop), 0);
    for (int frame = 0; frame < 50; ++frame) {
        Frame();
    }
    EXPECT_EQ(runner.Machine()->GetCurrentKind(), SkillDemoState::ProcessBlockLoop);
    presentation->hold = false;
    EXPECT_GE(FramesUntil(SkillDemoState::None), 0);
}

TEST_F(SkillDemoRunnerTest, ChangingToTheCurrentStateIsRefusedAndDoesNotEnterItAgain) {
    Load(SkillEffectType::BlockChangeRedToChip01);
    SkillDemoStateMachine& machine = *runner.Machine();
    ASSERT_TRUE(machine.ChangeState(SkillDemoState::EndTurn, nullptr));
    // The wait keeps the state from finishing by itself, so the frame at the end still finds the
    // machine in EndTurn.
    machine.GetState(SkillDemoState::EndTurn)->SetWait(5);
    EXPECT_FALSE(machine.ChangeState(SkillDemoState::EndTurn, nullptr));
    // A state also refuses to be entered with a holder that names another kind.
    const KindHolder wrong(SkillDemoState::StartGame);
    EXPECT_FALSE(machine.GetState(SkillDemoState::EndTurn)->Enter(&wrong));
    Frame();
    EXPECT_EQ(machine.GetCurrentKind(), SkillDemoState::EndTurn) << "its wait still runs";
}

TEST_F(SkillDemoRunnerTest, AnUnknownStageKeepsTheBoardItHad) {
    Load(SkillEffectType::BlockChangeRedToChip01);
    const Rows before = Board();
    const int presentedBefore = presentation->presented;
    // No stage row has the id 999. The load has to give up before it touches the board, presents
    // anything or leaves the cache flag switched on.
    runner.LoadDemo(kSkill, 999);
    EXPECT_EQ(Board(), before);
    EXPECT_EQ(presentation->presented, presentedBefore);
    EXPECT_FALSE(presentation->cache);
}

}  // namespace
}  // namespace kx
