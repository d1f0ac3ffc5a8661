/*
 * Runs the stage state machine frame by frame and checks which states a turn, a round and a stage
 * pass through. The states come from IngameStateFactory, except InputIdle, which plays a scripted
 * move, and FinishTimeDirect, which does nothing. The fixture collects the board and the fakes in
 * one set of refs, gives it to the factory and then lets the machine take its states from there. A
 * test adds its rounds, enters a state and usually ticks with RunUntil; the fakes' counters and
 * the shared session then show what the states did.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "board/directs/NoticeDirectData.h"
#include "engine/Time.h"
#include "ingame/commands/IngameCommand.h"
#include "ingame/commands/IngameCommandQueue.h"
#include "ingame/input/IngameInputSelection.h"
#include "ingame/player/IngamePlayerData.h"
#include "ingame/player/IngamePlayerManager.h"
#include "ingame/states/IIngameStateController.h"
#include "ingame/states/IIngameStateTutorial.h"
#include "ingame/states/IIngameStateUI.h"
#include "ingame/states/IInputIdleRequests.h"
#include "ingame/states/IStageResumeStore.h"
#include "ingame/states/IngameStateBase.h"
#include "ingame/states/IngameStateFactory.h"
#include "ingame/states/StageStateMachine.h"
#include "tables/records/TutorialRecords.h"
#include "tests/ingame/support/SkillBoardFixture.h"

namespace kx {
namespace {

// Works on the same session object as the states, so a round advanced here is the round they see
// next.
class FakeController final : public IIngameStateController {
public:
    explicit FakeController(IngameSessionInfo& session) : session_(session) {}
    int AdvanceCalls = 0;
    int ReplayEnds = 0;
    void EndReplay(float) override { ++ReplayEnds; }
    // Counts refused calls too. With two rounds the first call moves from round 1 to round 2 and
    // the second returns false with the session untouched, which leaves AdvanceCalls at 2 and the
    // round number at 2.
    bool AdvanceRound() override {
        ++AdvanceCalls;
        if (session_.IsLastRound()) {
            return false;
        }
        session_.AdvanceRound();
        return true;
    }
    void InvokeStartedCallback() override {}
    void AbortReplay() override {}

private:
    IngameSessionInfo& session_;
};

struct FakeUI final : IIngameStateUI {
    // Empty until the first call, so comparing it with false fails both when the group was hidden
    // and when the states never set it.
    std::optional<bool> NotBGGroupHide;
    int PopupCloses = 0;
    // One {item UID, total count, free count} entry per call, in call order.
    std::vector<std::array<std::int32_t, 3>> ItemCounts;
    int ItemButtonRefreshes = 0;
    void SetNotBGGroupHide(bool hide) override { NotBGGroupHide = hide; }
    void CloseStageEndPopups() override { ++PopupCloses; }
    void SetItemCountByID(std::uint32_t itemUID, std::int32_t totalCount, std::int32_t freeCount) override {
        ItemCounts.push_back({static_cast<std::int32_t>(itemUID), totalCount, freeCount});
    }
    void UpdateItemButtonActiveAll() override { ++ItemButtonRefreshes; }
};

// WillStart and ConditionComplete are the scripted answers. The two stage fields keep value1 of
// the latest call and stay 0 without one, which is why the fixture uses a stage UID other than 0.
struct FakeTutorial final : IIngameStateTutorial {
    bool WillStart = false;
    std::uint32_t AskedStage = 0;
    std::uint32_t ReportedStage = 0;
    // Borrowed: the test that sets it keeps the row alive while the machine runs.
    const KXTutorialData* ConditionComplete = nullptr;
    bool TestStartCondition(TutorialStartConditionType, std::uint32_t value1, std::uint32_t, std::uint32_t,
                            std::uint32_t) override {
        AskedStage = value1;
        return WillStart;
    }
    void ReportStartCondition(TutorialStartConditionType, std::uint32_t value1, std::uint32_t, std::uint32_t,
                              std::uint32_t) override {
        ReportedStage = value1;
    }
    const KXTutorialData* FindConditionCompleteTutorial() const override { return ConditionComplete; }
};

struct FakeResumeStore final : IStageResumeStore {
    int Saves = 0;
    int Clears = 0;
    void SaveTurnRecord() override { ++Saves; }
    void ClearStageInfo() override { ++Clears; }
    void SetLastStage(std::int32_t) override {}
    void ClearLastStage() override {}
};

// Plays the one move the test gives it, as the input state does with an accepted swap.
class ScriptedInputIdle final : public IngameStateBase, public IInputIdleRequests {
public:
    // Must be set before InputIdle takes its step. While it is empty the state stays current,
    // which is how a test gets a player who does nothing.
    std::optional<std::pair<BoardPoint, BoardPoint>> Move;
    TurnRule Rule = TurnRule::DecTurn;

    void SwapBlock(std::uint32_t, std::uint32_t) override {}
    void SrcSelectSwapBlock(std::uint32_t) override {}
    void SelectBlock(std::uint32_t) override {}
    void SelectItem(std::uint32_t) override {}
    void CancelSelectBlockMode() override {}
    void RequestSwap(BoardPoint, BoardPoint) override {}
    void ExecuteItem(std::uint32_t, BoardPoint, BoardPoint) override {}
    void SelectSkillByGoldBox(std::int32_t) override {}

protected:
    bool OnInit() override { return true; }
    void OnRelease() override {}
    bool OnEnter(const IngameStateParam*) override { return true; }
    void OnExit() override {}
    void OnStep() override {
        if (!Move) {
            return;
        }
        const auto [from, to] = *Move;
        // Clearing the move makes it a single one: when a later turn comes back to InputIdle, the
        // state waits instead of swapping the cells back.
        Move.reset();
        // Nothing here checks that the swap makes a match, so the test has to choose a pair that
        // does.
        Refs().Board->SwapCells(from.X, from.Y, to.X, to.Y);
        Refs().InputSelection->SetSwapPair(from, to);
        // The rule travels in the shared selection, where the states that follow can read it.
        Refs().InputSelection->TurnRule = Rule;
        SetNext(IngameState::ProcessBlockLoop);
        Finish();
    }
};

// Stands in for the finish-time bonus: the flow under test ends when it is entered.
class IdleState final : public IngameStateBase {
protected:
    bool OnInit() override { return true; }
    void OnRelease() override {}
    bool OnEnter(const IngameStateParam*) override { return true; }
    void OnExit() override {}
    void OnStep() override {}
};

// Replaces two states and leaves the others to the base class. InitState is used for the
// replacements as well, since their OnStep works through Refs().
class TurnStateFactory final : public IngameStateFactory {
public:
    ScriptedInputIdle* InputIdle = nullptr;

    std::unique_ptr<IngameStateBase> Create(IngameState state) override {
        if (state == IngameState::InputIdle) {
            auto made = std::make_unique<ScriptedInputIdle>();
            // Ownership moves on with the returned pointer; this one is a borrowed view, valid as
            // long as the machine keeps the state. It is set once machine.Init has run, so tests
            // may script the move right after SetUp.
            InputIdle = made.get();
            return InitState(std::move(made), state);
        }
        if (state == IngameState::FinishTimeDirect) {
            return InitState(std::make_unique<IdleState>(), state);
        }
        return IngameStateFactory::Create(state);
    }
};

// R G R P / P R G Y / G Y P S / Y S G P: no match stands; swapping (1,0) with (1,1) lines up three reds.
const std::vector<std::string> kQuietBoard = {"RGRP", "PRGY", "GYPS", "YSGP"};
// Points are {x, y}, with y counting the strings from the first. After the swap row 0 reads R R R
// P and row 1 reads P G G Y.
const BoardPoint kRedSwapFrom{1, 0};
const BoardPoint kRedSwapTo{1, 1};

class IngameTurnStatesTest : public ::testing::Test {
protected:
    // The default argument gives the plain fixture its quiet board, while a derived fixture can
    // pass other rows.
    explicit IngameTurnStatesTest(const std::vector<std::string>& rows = kQuietBoard) : board(rows, 11) {}

    void SetUp() override {
        // The clock is shared by the tests of this program, so it is reset on both sides of a test
        // and no time carries over.
        engine::Time::Reset();
        // Tests that look at queued directs switch this off again.
        board.render.SetHeadless(true);
        board.session.StageUID = 4001;
        selection.Init(nullptr);
        IngameStateRefs refs;
        refs.Controller = &controller;
        refs.Machine = &machine;
        refs.Board = &board.board;
        refs.Gravity = &board.gravity;
        refs.PlayerManager = &players;
        refs.Finder = &board.finder;
        refs.Resolver = &board.resolver;
        refs.RenderManager = &board.render;
        refs.Skills = &board.skills;
        refs.MainUI = &ui;
        refs.InputSelection = &selection;
        refs.Session = &board.session;
        refs.Random = &board.random;
        refs.Tutorial = &tutorial;
        refs.CommandQueue = &queue;
        refs.ResumeStore = &store;
        // The factory needs its refs before machine.Init asks it for states.
        factory.Init(refs);
        ASSERT_TRUE(machine.Init(factory));
    }
    void TearDown() override {
        // Releases the states while the objects their refs point to still exist.
        machine.Release();
        engine::Time::Reset();
    }

    // One round per entry: a merge-level mission with that target, already counted that far.
    void AddMergeRounds(std::initializer_list<std::pair<int, int>> targetAndCount, int level = 1) {
        // The second number decides whether a round starts out met: {1, 1} is complete from the
        // beginning, {1, 0} still lacks one building. Rounds are appended, so the first pair
        // becomes round 1.
        for (const auto& [target, count] : targetAndCount) {
            RoundMissionSet round;
            round.Height = board.board.SizeY;
            MissionEntry mission;
            mission.Setup(target, static_cast<VezidErereBlockType>(level), BlockType::Gimmick,
                          GimmickType::G_VezidErere, PropType::None);
            mission.CurrentCount = count;
            round.Missions.push_back(mission);
            board.session.Rounds.push_back(round);
        }
    }
    // Frames until that state is current (at most 60), with the state current after each frame.
    std::vector<IngameState> RunUntil(IngameState last) {
        std::vector<IngameState> seen;
        // Running out of frames is no failure here: 60 frames are one second of game time, and
        // some tests name a state that can't be reached just to let that second pass. The caller
        // has to check where the machine ended up.
        for (int frame = 0; frame < 60; ++frame) {
            engine::Time::BeginFrame(1.0 / 60.0);
            // The tick comes before the look at the state, so at least one frame runs even if the
            // wanted state is already current.
            machine.Tick();
            const IngameState now = machine.GetCurrentStateId();
            // Repeats in a row are folded into one entry, but a state that is left and entered
            // again is listed again, such as the two ProcessBlockLoop entries around InputIdle.
            if (seen.empty() || seen.back() != now) {
                seen.push_back(now);
            }
            if (now == last) {
                break;
            }
        }
        return seen;
    }
    int CountQueued(DirectKind kind) const {
        const auto kinds = board.QueuedKinds();
        return static_cast<int>(std::count(kinds.begin(), kinds.end(), kind));
    }

    // Declared before the controller, whose initialiser takes a reference to board.session.
    test::SkillBoardFixture board;
    IngameInputSelection selection;
    IngamePlayerManager players;
    IngameCommandQueue queue;
    FakeController controller{board.session};
    FakeUI ui;
    FakeTutorial tutorial;
    FakeResumeStore store;
    TurnStateFactory factory;
    // Declared last, so it is destroyed before the objects its states refer to.
    StageStateMachine machine;
};

TEST_F(IngameTurnStatesTest, OneRoundStageClearedByTheFirstMoveRunsToTheFinishTime) {
    AddMergeRounds({{1, 0}});
    factory.InputIdle->Move = {kRedSwapFrom, kRedSwapTo};
    machine.EnterStartGame();

    // The first ProcessBlockLoop settles a board with nothing to match; the second resolves the
    // swap and meets the mission. The second PreStartTurn then finds the last round complete and
    // goes to EndGame instead of StartTurn.
    const std::vector<IngameState> expected = {
        IngameState::StartGame,        IngameState::PreStartTurn,    IngameState::StartTurn,
        IngameState::ProcessBlockLoop, IngameState::InputIdle,       IngameState::ProcessBlockLoop,
        IngameState::PreEndTurn,       IngameState::EndTurn,         IngameState::PreStartTurn,
        IngameState::EndGame,          IngameState::FinishTimeDirect};
    EXPECT_EQ(RunUntil(IngameState::FinishTimeDirect), expected);
    EXPECT_TRUE(board.session.IsCurrentRoundComplete());
    EXPECT_EQ(store.Saves, 2) << "one resume record per turn start";
    // A won stage once lost its clear when killed during its end: the record stays until that is saved.
    EXPECT_EQ(store.Clears, 0);
    // One call, and a refused one, since the stage has a single round.
    EXPECT_EQ(controller.AdvanceCalls, 1);
    EXPECT_EQ(ui.NotBGGroupHide, false);
    EXPECT_EQ(ui.PopupCloses, 1);
    EXPECT_EQ(tutorial.AskedStage, 4001u);
}

TEST_F(IngameTurnStatesTest, SettledBoardWithoutMoveWaitsInInputIdle) {
    AddMergeRounds({{1, 0}});
    machine.EnterStartGame();
    // Without a move FinishTimeDirect is out of reach, so this uses up all 60 frames.
    RunUntil(IngameState::FinishTimeDirect);
    EXPECT_EQ(machine.GetCurrentStateId(), IngameState::InputIdle);
    EXPECT_EQ(store.Saves, 1);
}

TEST_F(IngameTurnStatesTest, RoundsMetByStandingBlocksAdvanceWithoutATurnAndEndTheStage) {
    // Round 1 is met; round 2 asks for the level-3 building that already stands on the board.
    board.At(3, 3).SetBlock(BlockType::Gimmick, GimmickType::G_VezidErere, PropType::None, 1, 0, 3, 0, 0);
    // Round 1 starts with its count reached. Round 2 starts at 0 of 1, so it can be complete at
    // once only if the standing building is counted when the round begins.
    AddMergeRounds({{1, 1}, {1, 0}}, 3);
    machine.ChangeState(IngameState::PreStartTurn);
    const std::vector<IngameState> expected = {IngameState::PreStartTurn, IngameState::EndGame};
    EXPECT_EQ(RunUntil(IngameState::EndGame), expected);
    EXPECT_EQ(board.session.RoundNumber, 2);
    // The first call goes from round 1 to round 2, the second is refused on the last round and
    // leads to EndGame.
    EXPECT_EQ(controller.AdvanceCalls, 2);
    EXPECT_TRUE(board.session.IsCurrentRoundComplete());
}

TEST_F(IngameTurnStatesTest, UnmetNewRoundStartsItsFirstTurn) {
    // The board holds plain blocks and no building, so nothing standing there counts towards round
    // 2 and a turn has to start.
    AddMergeRounds({{1, 1}, {2, 0}});
    machine.ChangeState(IngameState::PreStartTurn);
    RunUntil(IngameState::StartTurn);
    EXPECT_EQ(machine.GetCurrentStateId(), IngameState::StartTurn);
    EXPECT_EQ(board.session.RoundNumber, 2);
}

TEST_F(IngameTurnStatesTest, KeepTurnMoveRunsIntoTheNextTurn) {
    // One match can't reach a target of 5, so the stage goes on to another turn.
    AddMergeRounds({{5, 0}});
    factory.InputIdle->Move = {kRedSwapFrom, kRedSwapTo};
    factory.InputIdle->Rule = TurnRule::KeepTurn;
    machine.ChangeState(IngameState::ProcessBlockLoop);
    // Stops on the frame in which InputIdle becomes current, before the scripted move is played;
    // the next run plays it.
    RunUntil(IngameState::InputIdle);
    RunUntil(IngameState::PreEndTurn);
    // PreEndTurn was reached by the previous run and is still current after this run's first
    // frame, so it heads the list.
    const auto seen = RunUntil(IngameState::InputIdle);
    const std::vector<IngameState> expected = {IngameState::PreEndTurn,       IngameState::EndTurn,
                                               IngameState::PreStartTurn,     IngameState::StartTurn,
                                               IngameState::ProcessBlockLoop, IngameState::InputIdle};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(selection.TurnRule, TurnRule::None) << "the new turn clears the turn rule";
}

TEST_F(IngameTurnStatesTest, StartGameWaitsForTheStageStartPresentation) {
    // With headless off the stage start direct stays pending instead of being passed over, and the
    // state has to wait for it.
    board.render.SetHeadless(false);
    tutorial.WillStart = true;
    AddMergeRounds({{1, 0}});
    machine.EnterStartGame();
    for (int frame = 0; frame < 5; ++frame) {
        engine::Time::BeginFrame(1.0 / 60.0);
        machine.Tick();
    }
    EXPECT_EQ(machine.GetCurrentStateId(), IngameState::StartGame);
    // Five frames have passed and a single direct is pending: the state queues it once, not on
    // every tick.
    ASSERT_EQ(board.render.Pending().size(), 1u);
    const auto* start = dynamic_cast<const DirectStageStartData*>(board.render.Pending().front().get());
    ASSERT_NE(start, nullptr);
    // The tutorial's answer to the start condition is carried to the presentation in the direct
    // itself.
    EXPECT_TRUE(start->StageStartTutorial);

    board.render.FlushDirects();
    EXPECT_EQ(RunUntil(IngameState::PreStartTurn).back(), IngameState::PreStartTurn);
}

TEST_F(IngameTurnStatesTest, EndGameWaitsForRunningDirectsAndShowsTheWinOnce) {
    board.render.SetHeadless(false);
    AddMergeRounds({{1, 1}});
    // Stands for one direct that is still playing. It holds EndGame for the full 60 frames of the
    // first run, and no win may be queued in that time.
    board.session.RunningDirectCount = 1;
    machine.ChangeState(IngameState::EndGame);
    RunUntil(IngameState::FinishTimeDirect);
    EXPECT_EQ(machine.GetCurrentStateId(), IngameState::EndGame);
    EXPECT_EQ(CountQueued(DirectKind::GameWin), 0);

    board.session.RunningDirectCount = 0;
    RunUntil(IngameState::FinishTimeDirect);
    EXPECT_EQ(machine.GetCurrentStateId(), IngameState::FinishTimeDirect);
    // Waiting for 60 frames must not have piled up wins: there is one, queued after the count
    // dropped to 0.
    EXPECT_EQ(CountQueued(DirectKind::GameWin), 1);
    EXPECT_EQ(store.Clears, 0) << "the record stays until the stage's end is saved";
}

TEST_F(IngameTurnStatesTest, ReplayingStageIsNeitherSavedNorClearedAndEndsItsReplayAtTurnStart) {
    AddMergeRounds({{1, 0}});
    queue.Mode = StartMode::LoadLastStage;
    // No frame is ticked here, so the checks below cover what entering and leaving the states does
    // by itself. The replay queue is empty, so the replay is over when the turn starts.
    machine.ChangeState(IngameState::PreStartTurn);
    machine.ChangeState(IngameState::EndGame);
    EXPECT_EQ(controller.ReplayEnds, 1);
    EXPECT_EQ(store.Saves, 0);
    EXPECT_EQ(store.Clears, 0);
}

TEST_F(IngameTurnStatesTest, StageWithSavingOffWritesNoResumeRecord) {
    AddMergeRounds({{1, 0}});
    board.session.SaveEnabled = false;
    machine.ChangeState(IngameState::PreStartTurn);
    EXPECT_EQ(store.Saves, 0);
}

// Prepares a resumed stage with one command still to replay and a player who carries two items, so
// a test can see whether start rewards cancel the resume.
class IngameStartRewardsTest : public IngameTurnStatesTest {
protected:
    void SetUp() override {
        // The base set-up comes first, because it initialises the machine and the session that the
        // lines below build on.
        IngameTurnStatesTest::SetUp();
        AddMergeRounds({{1, 0}});
        board.tables.AddSkill(100, SkillEffectType::BlockDestroyOnce);
        board.tables.AddConsumeItem(10, 100);
        board.tables.AddConsumeItem(20, 100);
        IngamePlayerData data;
        data.PlayerId = "1";
        // Pairs of item UID and count: two of item 10 and one of item 20.
        data.StartItems = {{10, 2}, {20, 1}};
        players.BuildLocalPlayer(data);
        queue.Mode = StartMode::LoadLastStage;
        // The block ids need not exist, since the tests stop at PreStartTurn, before any input
        // state could replay the swap.
        queue.EnqueueReplay(IngameCommand::Create(IngameCommandType::SwapBlock, 1, 2, 0));
    }
    void AddReward(TutorialStartRewardType type, std::uint32_t itemUID, std::int32_t count) {
        auto reward = std::make_unique<KXTutorialStartRewardData>();
        reward->TutorialStartRewardType = type;
        reward->Value1 = itemUID;
        reward->Value2 = count;
        tutorialRow.StartRewardDataList.push_back(std::move(reward));
    }
    // Dereferences the lookup unchecked, so it may be asked for the carried items 10 and 20 only.
    const IngameItemSlot& Item(std::uint32_t uid) {
        return *players.FindBySide(PlayerSide::Me)->Inventory.FindItem(uid);
    }

    KXTutorialData tutorialRow;
};

TEST_F(IngameStartRewardsTest, ConsumeItemRewardsSetFreeCountsAndTheStageIsNeitherSavedNorReplayed) {
    AddReward(TutorialStartRewardType::ConsumeItem, 10, 4);
    AddReward(TutorialStartRewardType::Reward, 20, 9);
    AddReward(TutorialStartRewardType::ConsumeItem, 99, 3);  // not carried: skipped
    AddReward(TutorialStartRewardType::ConsumeItem, 20, 0);  // shown, count kept
    tutorial.ConditionComplete = &tutorialRow;
    machine.EnterStartGame();
    RunUntil(IngameState::PreStartTurn);

    EXPECT_EQ(tutorial.ReportedStage, 4001u);
    EXPECT_EQ(Item(10).FreeCount, 4);
    EXPECT_EQ(Item(20).FreeCount, 0);
    // Item 10 shows its 2 carried plus 4 free, 6 in total. Item 20 shows its 1 with nothing free,
    // as the reward of 9 has another type and the one of 0 adds nothing. Item 99 doesn't appear.
    const std::vector<std::array<std::int32_t, 3>> shown = {{10, 6, 4}, {20, 1, 0}};
    EXPECT_EQ(ui.ItemCounts, shown);
    EXPECT_EQ(ui.ItemButtonRefreshes, 2);
    EXPECT_FALSE(board.session.SaveEnabled);
    EXPECT_EQ(controller.ReplayEnds, 1) << "the emptied replay ends at the next turn start";
}

TEST_F(IngameStartRewardsTest, NoRewardsOutsideNormalStagesOrWithoutATutorialRow) {
    AddReward(TutorialStartRewardType::ConsumeItem, 10, 4);
    // Each pass removes one condition: first the row is there but the stage kind is NormalRandom,
    // then the kind is Normal but no row is found.
    for (const bool randomStage : {true, false}) {
        board.session.StageKind = randomStage ? StageKind::NormalRandom : StageKind::Normal;
        tutorial.ConditionComplete = randomStage ? &tutorialRow : nullptr;
        // Brings the machine back to its start, so that the second pass enters StartGame anew.
        machine.Reset();
        machine.EnterStartGame();
        RunUntil(IngameState::PreStartTurn);
        EXPECT_EQ(Item(10).FreeCount, 0);
        EXPECT_TRUE(board.session.SaveEnabled);
        // The replay command is still queued, so the resume stays alive in both passes.
        EXPECT_EQ(queue.ReplayCount(), 1);
        EXPECT_EQ(controller.ReplayEnds, 0);
    }
}

// R R R P on top: the board itself holds a match when the turn starts.
class IngameTurnStatesCascadeTest : public IngameTurnStatesTest {
protected:
    // These rows are the quiet board after its red swap, so the match is there without any input.
    IngameTurnStatesCascadeTest() : IngameTurnStatesTest({"RRRP", "PGGY", "GYPS", "YSGP"}) {}
};

TEST_F(IngameTurnStatesCascadeTest, SettlingCascadeThatMeetsTheMissionsSkipsInputIdle) {
    AddMergeRounds({{1, 0}});
    machine.ChangeState(IngameState::ProcessBlockLoop);
    const std::vector<IngameState> expected = {IngameState::ProcessBlockLoop, IngameState::PreEndTurn};
    // The round is met while the board settles, so asking the player for a move would be
    // pointless: the turn goes straight to its end.
    EXPECT_EQ(RunUntil(IngameState::PreEndTurn), expected);
    EXPECT_TRUE(board.session.IsCurrentRoundComplete());
    EXPECT_EQ(RunUntil(IngameState::EndGame).back(), IngameState::EndGame);
}

}  // namespace
}  // namespace kx
