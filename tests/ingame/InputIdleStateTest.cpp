/*
 * Tests the real InputIdle state: what it does with swaps, taps, items, skill boxes, replayed
 * commands and tutorial steps. The fixture builds the machine around it, replaces the renderer and
 * the services with recorders, and enters the state in SetUp, so a test starts with input open.
 * Player input goes through the machine or straight to the state, often without a frame; Frame is
 * for the work that needs a tick, such as hints, replays and the gold box question. Results are
 * read from the command log, the selection, the session, the board and the state's chosen
 * successor.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "board/ai/AutoPlayController.h"
#include "engine/Time.h"
#include "ingame/commands/IngameCommandQueue.h"
#include "ingame/input/IngameInputSelection.h"
#include "ingame/player/IngamePlayer.h"
#include "ingame/player/IngamePlayerManager.h"
#include "ingame/states/IIngameTutorialSteps.h"
#include "ingame/states/IInputIdleServices.h"
#include "ingame/states/IngameStateFactory.h"
#include "ingame/states/IngameStateInputIdle.h"
#include "ingame/states/StageStateMachine.h"
#include "tests/ingame/support/SkillBoardFixture.h"

namespace kx {
namespace {

// Passes everything to the headless manager and keeps the swap requests the state made.
class RecordingRenderManager final : public IRenderManager {
public:
    // The wrapped manager is borrowed and has to outlive this object. Swap requests and the busy
    // flag are handled here and don't reach it.
    explicit RecordingRenderManager(IRenderManager& inner) : inner_(inner) {}
    // Set by the test to pretend that a presentation is running; the wrapped manager isn't asked.
    bool Busy = false;
    // Pairs of block ids in the order the state passed them, first block first.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> Reserved, Failed, Succeeded;
    std::vector<DirectKind> Enqueued;

    std::unique_ptr<DirectData> TakeDirectData(DirectKind kind) override {
        return inner_.TakeDirectData(kind);
    }
    bool EnqueueDirect(std::unique_ptr<DirectData> record) override {
        // The kind has to be noted before the record is moved into the inner manager.
        Enqueued.push_back(record->Kind());
        return inner_.EnqueueDirect(std::move(record));
    }
    void FlushDirects() override { inner_.FlushDirects(); }
    void Tick() override { inner_.Tick(); }
    bool IsHeadless() const override { return inner_.IsHeadless(); }
    void SetHeadless(bool headless) override { inner_.SetHeadless(headless); }
    bool IsSkippingDirects() const override { return inner_.IsSkippingDirects(); }
    void SetSkipDirects(bool skip) override { inner_.SetSkipDirects(skip); }
    bool IsBusy() const override { return Busy; }
    void QueueSwapSuccessDirect(std::uint32_t a, std::uint32_t b) override { Succeeded.emplace_back(a, b); }
    void QueueSwapFailedDirect(std::uint32_t a, std::uint32_t b) override { Failed.emplace_back(a, b); }
    // Reports success without playing anything, so the state goes on as if the preview had
    // started.
    bool QueueReserveSwapDirect(std::uint32_t a, std::uint32_t b, bool) override {
        Reserved.emplace_back(a, b);
        return true;
    }
    void QueueFullStepDownDirect(std::int32_t count) override { inner_.QueueFullStepDownDirect(count); }
    void QueueMovingWalkDirect() override { inner_.QueueMovingWalkDirect(); }
    void QueueShuffleDirect(std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1,
                            float delay) override {
        inner_.QueueShuffleDirect(x0, x1, y0, y1, delay);
    }
    void QueueGameWinDirect() override { inner_.QueueGameWinDirect(); }
    void PlayGravityIndicator(bool move) override { inner_.PlayGravityIndicator(move); }
    void SetAllBlockCollidersEnabled(bool enabled) override { inner_.SetAllBlockCollidersEnabled(enabled); }
    void LimitTouchToCells(const std::vector<BoardPoint>& cells) override { inner_.LimitTouchToCells(cells); }
    void ShowBuildingInfoUI() override { inner_.ShowBuildingInfoUI(); }
    CellBlockNotExistType GetCornerFlagsByProp(int x, int y, bool window, PropType prop) const override {
        return inner_.GetCornerFlagsByProp(x, y, window, prop);
    }
    CellBlockNotExistType GetCornerFlagsByGimmick(int x, int y, bool window,
                                                  GimmickType gimmick) const override {
        return inner_.GetCornerFlagsByGimmick(x, y, window, gimmick);
    }
    NeighbourSideFlags GetSameNeighbourFlags(int x, int y, const IngameBlockActor& actor,
                                             GimmickType gimmick) const override {
        return inner_.GetSameNeighbourFlags(x, y, actor, gimmick);
    }
    void RefreshBlocksInRows(int firstRow, int lastRow) override {
        inner_.RefreshBlocksInRows(firstRow, lastRow);
    }
    void ReleaseBlocksUpToRow(int row) override { inner_.ReleaseBlocksUpToRow(row); }
    void ApplySnapshotToBlock(const BlockSnapshot* snapshot) override {
        inner_.ApplySnapshotToBlock(snapshot);
    }

private:
    IRenderManager& inner_;
};

// Plays the user interface and the local server. Questions and item requests are stored, not
// answered, so a test decides when and how the player or the server replies.
struct FakeServices final : IInputIdleServices {
    int HintStops = 0;
    int GoldQuestions = 0;
    // Empty until the state has opened the question; calling it is the player's reply. Choice
    // works the same way for the skill selection.
    AnswerCallback Answer;
    SkillChoiceCallback Choice;
    std::vector<std::int32_t> GoldPaid;
    // The hint tests read this as the sign that the hint timer fired. A swap raises it as well.
    void StopPossibleSwapHints() override { ++HintStops; }
    void ShowUseGoldBoxQuestion(std::int32_t, std::int32_t, std::int32_t, AnswerCallback answer) override {
        ++GoldQuestions;
        Answer = std::move(answer);
    }
    void ShowSkillSelect(engine::Vec3, const std::vector<std::uint32_t>&,
                         SkillChoiceCallback choice) override {
        Choice = std::move(choice);
    }
    // Keeps each amount, so an empty list proves that nothing was paid.
    void UseGold(UseGoldPlace, std::int32_t amount) override { GoldPaid.push_back(amount); }

    struct ItemRequest {
        std::uint32_t ItemUID;
        BoardPoint Target1;
        BoardPoint Target2;
    };
    std::vector<ItemRequest> ItemRequests;
    std::vector<std::uint32_t> ShopOpened;
    std::vector<std::string> Messages;
    std::vector<BoardPoint> Highlights;
    int BalloonCount = 0;
    bool InBlockSelectMode = false;
    // Number of cells in the latest gray request; clearing sets it to 0 whatever area is named.
    std::size_t GrayCount = 0;
    // Stays false even after the question was opened, so the state can't lean on this answer to
    // avoid asking twice.
    bool IsUseGoldBoxQuestionShown() const override { return false; }
    void CloseUseGoldBoxQuestion() override {}
    // The request is left open here. SettleItem later reports the use back to the machine, which
    // lets a test look at the time in between.
    void SendExecuteItem(const std::string&, std::uint32_t itemUID, BoardPoint t1, BoardPoint t2) override {
        ItemRequests.push_back({itemUID, t1, t2});
    }
    void OpenInAppShop(std::uint32_t itemUID) override { ShopOpened.push_back(itemUID); }
    void StartBlockSelectMode(std::uint32_t, bool) override { InBlockSelectMode = true; }
    void EndBlockSelectMode() override { InBlockSelectMode = false; }
    void SetGrayMode(const std::vector<BoardCell*>& cells) override { GrayCount = cells.size(); }
    void ClearGrayMode(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override { GrayCount = 0; }
    void HighlightBlock(BoardPoint position) override { Highlights.push_back(position); }
    void StopBlockHighlight() override {}
    void ShowBuildingBalloon(const BoardCell&) override { ++BalloonCount; }
    void ShowSelfHidingMessage(const std::string& text) override { Messages.push_back(text); }
    engine::Vec3 GetItemIconWorldPos(std::uint32_t) const override { return {}; }
    engine::Vec3 GetBlockWorldPos(std::uint32_t) const override { return {}; }
};

// R G R P / P R G Y / G Y P S / Y S G P: no match stands; swapping (1,0) with (1,1) lines up three reds.
const std::vector<std::string> kQuietBoard = {"RGRP", "PRGY", "GYPS", "YSGP"};
// Two colours per row, each row the other's shift: no swap forms three of a colour.
const std::vector<std::string> kStuckBoard = {"RGPY", "PYRG", "RGPY", "PYRG"};

// Enters InputIdle with a local player who has an empty inventory and no tutorial. Derived
// fixtures change the rows or the tutorial through their constructors, which run before SetUp.
class InputIdleStateTest : public ::testing::Test {
protected:
    explicit InputIdleStateTest(const std::vector<std::string>& rows = kQuietBoard) : board(rows, 11) {}

    void SetUp() override {
        engine::Time::Reset();
        board.render.SetHeadless(true);
        selection.Init(nullptr);
        auto player = std::make_unique<IngamePlayer>();
        player->Init(PlayerSide::Me, IngamePlayerManager::kFirstPlayerId);
        // Taken before the player is moved into the manager, which owns it from then on.
        me = player.get();
        players.AddPlayer(std::move(player));
        IngameStateRefs refs;
        refs.Machine = &machine;
        refs.Board = &board.board;
        refs.Gravity = &board.gravity;
        refs.PlayerManager = &players;
        refs.Finder = &board.finder;
        refs.Resolver = &board.resolver;
        // The states get the recorder, not board.render, so what they request can be counted.
        refs.RenderManager = &render;
        refs.Skills = &board.skills;
        refs.InputSelection = &selection;
        refs.Session = &board.session;
        refs.Random = &board.random;
        refs.CommandQueue = &queue;
        // Null unless a derived fixture has set it in its constructor; a later change of the
        // member would not reach the refs.
        refs.TutorialSteps = tutorialSteps;
        factory.Init(refs);
        ASSERT_TRUE(machine.Init(factory));
        // The cast both checks that the factory made the real state and gives access to calls that
        // the machine doesn't offer.
        state = dynamic_cast<IngameStateInputIdle*>(machine.GetState(IngameState::InputIdle));
        ASSERT_NE(state, nullptr);
        // The services are in place before the state is entered.
        state->SetServices(&services);
        ASSERT_TRUE(machine.ChangeState(IngameState::InputIdle));
    }
    void TearDown() override {
        machine.Release();
        engine::Time::Reset();
    }
    // Hint tests pass long frames to let idle time go by without many ticks.
    void Frame(double seconds = 1.0 / 60.0) {
        engine::Time::BeginFrame(seconds);
        machine.Tick();
    }
    std::uint32_t Id(std::int32_t x, std::int32_t y) { return board.IdAt(x, y); }
    // Gives the player an item of that skill; answers the item UID.
    std::uint32_t GiveItem(SkillEffectType effect, SkillApplyType apply, std::int32_t count = 1) {
        // UIDs follow the item count: the first item gets 9000 with skill 9500, the second 9001
        // with skill 9501, so items of one test don't collide.
        const auto itemUID = static_cast<std::uint32_t>(9000 + me->Inventory.GetItemCount());
        const std::uint32_t skillUID = itemUID + 500;
        board.tables.AddSkill(skillUID, effect, apply);
        // The item reaches its effect through this table row, so the skill and the item both have
        // to be registered.
        board.tables.AddConsumeItem(itemUID, skillUID);
        auto item = std::make_unique<IngameItemSlot>();
        // EXPECT and not ASSERT, because a function that returns a value can't use the ASSERT
        // macros.
        EXPECT_TRUE(item->Init(itemUID, count));
        me->Inventory.AddItem(std::move(item));
        auto skill = std::make_unique<IngameSkillSlot>();
        EXPECT_TRUE(skill->Init(skillUID, skillUID));
        // The player needs the skill slot besides the item slot; the item names a skill, and the
        // inventory holds both.
        me->Inventory.AddSkill(std::move(skill));
        return itemUID;
    }
    // What the local server does once it settled the last item request.
    void SettleItem() {
        ASSERT_FALSE(services.ItemRequests.empty());
        // A copy, so it stays valid if the call below adds a request and the vector moves its
        // elements.
        const FakeServices::ItemRequest request = services.ItemRequests.back();
        machine.ExecuteItem(me->Inventory.PlayerId, request.ItemUID, request.Target1, request.Target2);
    }
    // Counts what was enqueued since the test began, whether or not it has been played since.
    std::size_t Queued(DirectKind kind) const {
        return static_cast<std::size_t>(std::count(render.Enqueued.begin(), render.Enqueued.end(), kind));
    }

    test::SkillBoardFixture board;
    // Wraps board.render, so board has to be declared first.
    RecordingRenderManager render{board.render};
    FakeServices services;
    IngameInputSelection selection;
    IngamePlayerManager players;
    IngameCommandQueue queue;
    IngameStateFactory factory;
    StageStateMachine machine;
    // Borrowed from the machine and valid until TearDown releases it.
    IngameStateInputIdle* state = nullptr;
    IngamePlayer* me = nullptr;
    IIngameTutorialSteps* tutorialSteps = nullptr;
};

TEST_F(InputIdleStateTest, MatchingSwapIsRecordedAndEndsTheInputWithOneTurnUsed) {
    // Ids are read before the swap: they stay with the blocks, while the same cells give other ids
    // afterwards.
    const std::uint32_t red = Id(1, 0);
    const std::uint32_t green = Id(1, 1);
    machine.SwapBlock(red, green);

    ASSERT_EQ(queue.GetLoggedCount(), 1);
    // A swap command holds the two block ids in the order they were given, with 0 in the last
    // field.
    EXPECT_EQ(*queue.GetLoggedAt(0), IngameCommand::Create(IngameCommandType::SwapBlock, red, green, 0));
    EXPECT_EQ(board.IdAt(1, 1), red) << "the board exchanges the two cells";
    EXPECT_EQ(render.Succeeded.size(), 1u);
    EXPECT_EQ(selection.TurnRule, TurnRule::DecTurn);
    EXPECT_EQ(selection.SwapFrom, (BoardPoint{1, 0}));
    EXPECT_EQ(selection.SwapTo, (BoardPoint{1, 1}));
    EXPECT_EQ(board.session.TurnUseCount, 1);
    // Finished, but no frame has been ticked, so the machine has not moved on yet.
    EXPECT_TRUE(state->IsFinished());
    EXPECT_EQ(state->GetNext(), IngameState::ProcessBlockLoop);
}

TEST_F(InputIdleStateTest, SecondSwapInTheSameTurnOnlyPlaysTheReservePreview) {
    machine.SwapBlock(Id(1, 0), Id(1, 1));
    // These two cells lie away from the first swap, so any change in them could come only from the
    // second one.
    const std::uint32_t a = Id(2, 2);
    const std::uint32_t b = Id(3, 2);
    machine.SwapBlock(a, b);

    // The log and the turn count stay at the first swap: a turn takes one move, and the second is
    // a mere preview.
    EXPECT_EQ(queue.GetLoggedCount(), 1);
    EXPECT_EQ(board.session.TurnUseCount, 1);
    ASSERT_EQ(render.Reserved.size(), 1u);
    EXPECT_EQ(render.Reserved[0], std::make_pair(a, b));
    EXPECT_EQ(board.IdAt(2, 2), a);
}

TEST_F(InputIdleStateTest, SwapWhilePresentationRunsPreviewsNeighboursOnly) {
    render.Busy = true;
    const auto rowsBefore = board.Rows();
    // Adds no preview, so the single reserved pair checked below belongs to the neighbour swap
    // that follows.
    machine.SwapBlock(Id(0, 0), Id(1, 1));  // diagonal
    machine.SwapBlock(Id(0, 0), Id(1, 0));

    ASSERT_EQ(render.Reserved.size(), 1u);
    EXPECT_EQ(render.Reserved[0], std::make_pair(Id(0, 0), Id(1, 0)));
    // A preview is for the eye only: the board, the log and the turn rule stay as they were.
    EXPECT_EQ(board.Rows(), rowsBefore);
    EXPECT_EQ(queue.GetLoggedCount(), 0);
    EXPECT_EQ(selection.TurnRule, TurnRule::None);
}

// playsFailed separates a swap that was tried without forming a match from a pair that can't be
// swapped in the first place.
struct RefusedSwap {
    const char* name;
    BoardPoint from;
    BoardPoint to;
    bool playsFailed;
};

// WithParamInterface is added by hand because the fixture already derives from Test.
class InputIdleRefusedSwapTest : public InputIdleStateTest,
                                 public ::testing::WithParamInterface<RefusedSwap> {};

TEST_P(InputIdleRefusedSwapTest, RecordsNothingAndKeepsWaiting) {
    const RefusedSwap& swap = GetParam();
    const auto rowsBefore = board.Rows();
    machine.SwapBlock(Id(swap.from.X, swap.from.Y), Id(swap.to.X, swap.to.Y));

    EXPECT_EQ(queue.GetLoggedCount(), 0);
    EXPECT_EQ(board.Rows(), rowsBefore);
    EXPECT_EQ(selection.TurnRule, TurnRule::None);
    EXPECT_FALSE(state->IsFinished());
    EXPECT_EQ(render.Failed.size(), swap.playsFailed ? 1u : 0u);
    // Nothing is being presented, so a refused swap must not turn into a preview either.
    EXPECT_TRUE(render.Reserved.empty());
}

// NoMatch exchanges two real neighbours: row 3 changes from Y S G P to S Y G P and column 1 then
// ends in two Y, one short of a match. The other three pairs are no neighbours, so no failed swap
// is played for them.
INSTANTIATE_TEST_SUITE_P(Swaps, InputIdleRefusedSwapTest,
                         ::testing::Values(RefusedSwap{"Diagonal", {1, 0}, {2, 1}, false},
                                           RefusedSwap{"Distant", {0, 0}, {2, 0}, false},
                                           RefusedSwap{"SameBlock", {1, 0}, {1, 0}, false},
                                           RefusedSwap{"NoMatch", {0, 3}, {1, 3}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputIdleStateTest, NoMatchSwapClearsTheSwapPoints) {
    // Filled in by hand, because the state is called directly here and the points must be there to
    // be cleared.
    selection.SetSwapPair({0, 3}, {1, 3});
    EXPECT_FALSE(state->ExecuteSwap({0, 3}, {1, 3}));
    EXPECT_FALSE(selection.HasPendingSwap());
}

TEST_F(InputIdleStateTest, HintsFireAfterTheIdleDelayThenAtTheInterval) {
    // The idle time adds up over the frames: 1.9 s brings no hint, 2.05 s the first, 2.15 s no
    // further one and 2.3 s the second. The first delay thus ends between 1.9 and 2.05 s, and the
    // interval after it is longer than 0.1 s but is over after 0.25 s.
    Frame(1.0);
    Frame(0.9);
    EXPECT_EQ(services.HintStops, 0) << "1.9 s idle: no hint yet";
    Frame(0.15);
    EXPECT_EQ(services.HintStops, 1);
    Frame(0.1);
    EXPECT_EQ(services.HintStops, 1);
    Frame(0.15);
    EXPECT_EQ(services.HintStops, 2);
}

TEST_F(InputIdleStateTest, ReplayedSwapRunsTheSameOperationAndIsLoggedAgain) {
    const IngameCommand swap = IngameCommand::Create(IngameCommandType::SwapBlock, Id(1, 0), Id(1, 1), 0);
    // The mode has to be set along with the command; together they make the next frame replay it.
    queue.Mode = StartMode::LoadLastStage;
    queue.EnqueueReplay(swap);
    Frame();

    EXPECT_TRUE(queue.IsReplayDone());
    // Replayed commands go into the log again, so the log describes the whole stage and not just
    // the moves made since the resume.
    ASSERT_EQ(queue.GetLoggedCount(), 1);
    EXPECT_EQ(*queue.GetLoggedAt(0), swap);
    EXPECT_EQ(services.HintStops, 1) << "only the swap's own stop: the hint timer does not run";
}

class InputIdleStuckBoardTest : public InputIdleStateTest {
protected:
    InputIdleStuckBoardTest() : InputIdleStateTest(kStuckBoard) {}
};

TEST_F(InputIdleStuckBoardTest, GoldBoxQuestionOpensOnceAndRefusalLosesTheStage) {
    // Guards the premise: with a possible move the question would not come up and the test would
    // say nothing.
    ASSERT_FALSE(board.resolver.HasPossibleMove());
    Frame();
    // The second frame checks that the open question isn't asked again.
    Frame();
    EXPECT_EQ(services.GoldQuestions, 1);
    EXPECT_TRUE(state->IsAwaitingChoice());

    services.Answer(false);
    EXPECT_TRUE(state->IsFinished());
    // Refusing leaves no way to move on, so the input ends towards EndGame and no command is
    // recorded.
    EXPECT_EQ(state->GetNext(), IngameState::EndGame);
    EXPECT_EQ(queue.GetLoggedCount(), 0);
}

TEST_F(InputIdleStuckBoardTest, TakenGoldBoxSkillIsRecordedAndKeepsTheTurn) {
    Frame();
    // The reply opens the skill selection within the same call, so Choice is filled without
    // another frame.
    services.Answer(true);
    ASSERT_TRUE(services.Choice);
    const std::uint32_t skill = 777;
    services.Choice(true, skill, engine::Vec3{});

    ASSERT_EQ(queue.GetLoggedCount(), 1);
    // The chosen skill id is the command's first value, so a replay can pick the same skill
    // without asking.
    EXPECT_EQ(*queue.GetLoggedAt(0), IngameCommand::Create(IngameCommandType::UseGoldBox, skill, 0, 0));
    EXPECT_EQ(board.session.BoxSkillUseCount, 1);
    // The skill may change the board, so the next state is ProcessBlockLoop, but it doesn't use up
    // the turn.
    EXPECT_EQ(selection.TurnRule, TurnRule::KeepTurn);
    EXPECT_EQ(state->GetNext(), IngameState::ProcessBlockLoop);
    EXPECT_FALSE(state->IsAwaitingChoice());
}

TEST_F(InputIdleStuckBoardTest, CancelledSkillSelectPaysNothingAndAsksAgain) {
    Frame();
    services.Answer(true);
    services.Choice(false, 0, engine::Vec3{});
    // Agreeing to the question costs nothing by itself. After the cancelled selection no gold has
    // been used, and the next frame is free to ask again.
    EXPECT_TRUE(services.GoldPaid.empty());
    Frame();
    EXPECT_EQ(services.GoldQuestions, 2);
}

TEST_F(InputIdleStateTest, OneTargetItemIsRequestedForTheTappedBlockAndRecordedAfterSettling) {
    const std::uint32_t item = GiveItem(SkillEffectType::BlockExchange, SkillApplyType::BlockTouchAll);
    machine.SelectItem(item);
    EXPECT_TRUE(board.session.IsBlockSelectMode);
    EXPECT_TRUE(services.InBlockSelectMode);
    EXPECT_TRUE(state->IsAwaitingChoice());
    // Hints rest while the player is choosing a target, and come back when the mode ends.
    EXPECT_FALSE(state->AreHintsOn());

    const std::uint32_t target = Id(2, 1);
    machine.SelectBlock(target);
    ASSERT_EQ(services.ItemRequests.size(), 1u);
    EXPECT_EQ(services.ItemRequests[0].Target1, (BoardPoint{2, 1}));
    // An item with one target leaves the second point at None.
    EXPECT_EQ(services.ItemRequests[0].Target2, BoardPoint::None());
    EXPECT_FALSE(services.InBlockSelectMode);
    // The selection is dropped when the request goes out, not when it is settled, so further taps
    // don't aim the same item again.
    EXPECT_EQ(state->GetSelectedItemUID(), 0u);
    EXPECT_EQ(queue.GetLoggedCount(), 0) << "nothing is recorded before the server settled the use";
}

TEST_F(InputIdleStateTest, TwoTargetItemExecutesOnTheLastTapThenTheFirst) {
    // Two pieces, so that one is left after the use and the count can be seen to go from 2 to 1.
    const std::uint32_t item =
        GiveItem(SkillEffectType::BlockExchange, SkillApplyType::BlockTouchTwiceAll, 2);
    const std::uint32_t a = Id(0, 0);
    const std::uint32_t b = Id(3, 3);
    machine.SelectItem(item);
    machine.SelectBlock(a);
    // The first tap is only remembered; the request waits for a second block.
    EXPECT_EQ(state->GetTargetBlockId(), a);
    machine.SelectBlock(a);
    EXPECT_EQ(Queued(DirectKind::ImpossibleSelectBlockWarning), 1u) << "the first target tapped again warns";
    EXPECT_TRUE(services.ItemRequests.empty());

    machine.SelectBlock(b);
    ASSERT_EQ(services.ItemRequests.size(), 1u);
    // The last tap is sent as Target1 and the first as Target2. The recorded command keeps that
    // order, which a replay depends on.
    EXPECT_EQ(services.ItemRequests[0].Target1, (BoardPoint{3, 3}));
    EXPECT_EQ(services.ItemRequests[0].Target2, (BoardPoint{0, 0}));

    SettleItem();
    ASSERT_EQ(queue.GetLoggedCount(), 1);
    // The 0 is the item's position in the inventory, not its UID; the two block ids follow.
    EXPECT_EQ(*queue.GetLoggedAt(0), IngameCommand::Create(IngameCommandType::UseItem, 0, b, a));
    EXPECT_EQ(board.IdAt(0, 0), b);
    EXPECT_EQ(board.IdAt(3, 3), a);
    EXPECT_EQ(me->Inventory.FindItem(item)->GetTotalCount(), 1);
    EXPECT_EQ(selection.TurnRule, TurnRule::KeepTurn);
    EXPECT_EQ(state->GetNext(), IngameState::ProcessBlockLoop);
    EXPECT_EQ(board.session.TurnUseCount, 0) << "an item use keeps the turn";
}

TEST_F(InputIdleStateTest, ImmediateItemIsRequestedWithoutTargets) {
    const std::uint32_t item = GiveItem(SkillEffectType::ShuffleBlockAndBuilding, SkillApplyType::Immediate);
    machine.SelectItem(item);
    // Selecting the item is enough: the request goes out in the same call, with both targets at
    // None and without the block select mode.
    ASSERT_EQ(services.ItemRequests.size(), 1u);
    EXPECT_EQ(services.ItemRequests[0].Target1, BoardPoint::None());
    EXPECT_EQ(services.ItemRequests[0].Target2, BoardPoint::None());
    EXPECT_FALSE(board.session.IsBlockSelectMode);
}

TEST_F(InputIdleStateTest, TappingTheWaitingItemAgainCancelsTheBlockSelectMode) {
    const std::uint32_t item = GiveItem(SkillEffectType::BlockExchange, SkillApplyType::BlockTouchTwiceAll);
    machine.SelectItem(item);
    // With the first target already chosen, the cancel has more to undo: the target must be
    // forgotten along with the item.
    machine.SelectBlock(Id(0, 0));
    machine.SelectItem(item);

    EXPECT_FALSE(board.session.IsBlockSelectMode);
    EXPECT_FALSE(services.InBlockSelectMode);
    EXPECT_EQ(services.GrayCount, 0u);
    EXPECT_EQ(state->GetSelectedItemUID(), 0u);
    EXPECT_EQ(state->GetTargetBlockId(), 0u);
    EXPECT_FALSE(state->IsAwaitingChoice());
    EXPECT_TRUE(state->AreHintsOn());
    EXPECT_TRUE(services.ItemRequests.empty());
}

TEST_F(InputIdleStateTest, UsedUpItemOpensTheShopExceptInTheFinishTime) {
    const std::uint32_t item = GiveItem(SkillEffectType::BlockExchange, SkillApplyType::BlockTouchAll, 0);
    // The finish time is tried first, while the shop list is still empty, so an entry there can
    // come only from the second selection.
    board.session.SetFinishTime(true);
    machine.SelectItem(item);
    EXPECT_TRUE(services.ShopOpened.empty());

    board.session.SetFinishTime(false);
    machine.SelectItem(item);
    EXPECT_EQ(services.ShopOpened, std::vector<std::uint32_t>{item});
    EXPECT_FALSE(board.session.IsBlockSelectMode);
}

TEST_F(InputIdleStateTest, ItemWithoutSelectableBlockShowsTheMessage) {
    // Empties the full 4 x 4 board, so no cell is left that the item could aim at.
    for (std::int32_t y = 0; y < 4; ++y) {
        for (std::int32_t x = 0; x < 4; ++x) {
            board.At(x, y).SetBlock(BlockType::Empty, GimmickType::Normal, PropType::None, 0, 0, 0, 0, 0);
        }
    }
    const std::uint32_t item = GiveItem(SkillEffectType::BlockDestroyOnce, SkillApplyType::BlockTouchAll);
    machine.SelectItem(item);
    EXPECT_EQ(services.Messages.size(), 1u);
    EXPECT_FALSE(board.session.IsBlockSelectMode);
    // The item isn't kept as selected, so a later tap won't be taken for its target.
    EXPECT_EQ(state->GetSelectedItemUID(), 0u);
}

TEST_F(InputIdleStateTest, ReplayedItemCommandExchangesTheSameBlocks) {
    const std::uint32_t item = GiveItem(SkillEffectType::BlockExchange, SkillApplyType::BlockTouchTwiceAll);
    const std::uint32_t a = Id(0, 0);
    const std::uint32_t b = Id(3, 3);
    // Written as in the live case: item position 0, then the block tapped last, then the one
    // tapped first.
    const IngameCommand use = IngameCommand::Create(IngameCommandType::UseItem, 0, b, a);
    queue.Mode = StartMode::LoadLastStage;
    queue.EnqueueReplay(use);
    Frame();

    EXPECT_TRUE(queue.IsReplayDone());
    ASSERT_EQ(queue.GetLoggedCount(), 1);
    EXPECT_EQ(*queue.GetLoggedAt(0), use);
    EXPECT_EQ(board.IdAt(0, 0), b);
    EXPECT_EQ(board.IdAt(3, 3), a);
    // The count drops from 1 to 0 although no request was sent, so the replay takes the item
    // itself.
    EXPECT_EQ(me->Inventory.FindItem(item)->GetTotalCount(), 0);
    EXPECT_TRUE(services.ItemRequests.empty()) << "a replayed use is not settled again";
}

// rule and next matter only when executes is true; the abandoned cases return before they are
// read.
struct ReplayCase {
    const char* name;
    IngameCommand command;
    bool executes;
    TurnRule rule;
    IngameState next;
};

class InputIdleReplayTest : public InputIdleStateTest, public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(InputIdleReplayTest, ItemCommandsResumeOrAbandonTheReplay) {
    // Puts one item at position 0 in every case, so the commands that name position 4 or 5 point
    // past the inventory.
    GiveItem(SkillEffectType::ShuffleBlockAndBuilding, SkillApplyType::Immediate, 1);
    const ReplayCase& replay = GetParam();
    queue.Mode = StartMode::LoadLastStage;
    queue.EnqueueReplay(replay.command);
    Frame();

    if (!replay.executes) {
        // A command that can't be carried out means that the replay no longer fits the stage, so
        // the rest of it is dropped and nothing is logged.
        EXPECT_EQ(queue.Mode, StartMode::None) << "the resume is abandoned";
        EXPECT_EQ(queue.GetLoggedCount(), 0);
        return;
    }
    EXPECT_TRUE(queue.IsReplayDone());
    ASSERT_EQ(queue.GetLoggedCount(), 1);
    EXPECT_EQ(*queue.GetLoggedAt(0), replay.command);
    EXPECT_EQ(selection.TurnRule, replay.rule);
    EXPECT_EQ(state->GetNext(), replay.next);
}

// The commands are built before any fixture exists, so they can't use ids from the board; 99999
// serves as a block that isn't there. A use command holds position and two block ids, a purchase
// holds position and count. A purchase leaves the blocks alone and goes to PreEndTurn, while a
// used item first needs ProcessBlockLoop.
INSTANTIATE_TEST_SUITE_P(
    Commands, InputIdleReplayTest,
    ::testing::Values(
        ReplayCase{"UseItemWithoutTargets", IngameCommand::Create(IngameCommandType::UseItem, 0, 0, 0), true,
                   TurnRule::KeepTurn, IngameState::ProcessBlockLoop},
        ReplayCase{"BuyInTheInputState",
                   IngameCommand::Create(IngameCommandType::BuyItemConsumeItemShop, 0, 3, 0), true,
                   TurnRule::KeepTurn, IngameState::PreEndTurn},
        ReplayCase{"UseItemOfUnknownIndex", IngameCommand::Create(IngameCommandType::UseItem, 5, 0, 0), false,
                   TurnRule::None, IngameState::None},
        ReplayCase{"UseItemOnAVanishedBlock", IngameCommand::Create(IngameCommandType::UseItem, 0, 99999, 0),
                   false, TurnRule::None, IngameState::None},
        ReplayCase{"BuyOfUnknownIndex", IngameCommand::Create(IngameCommandType::BuyItemCashShop, 4, 1, 0),
                   false, TurnRule::None, IngameState::None}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputIdleStateTest, BoughtItemsFromTheCashShopAreCountedAndRecordedWithoutEndingTheInput) {
    const std::uint32_t item = GiveItem(SkillEffectType::BlockExchange, SkillApplyType::BlockTouchAll, 1);
    // An item the player doesn't carry is refused and leaves no log entry, so the count of one
    // below belongs to the second call.
    EXPECT_FALSE(state->AddBoughtItems(4242, 2, IngameCommandType::BuyItemCashShop));
    EXPECT_TRUE(state->AddBoughtItems(item, 2, IngameCommandType::BuyItemCashShop));

    EXPECT_EQ(me->Inventory.FindItem(item)->GetTotalCount(), 3);
    ASSERT_EQ(queue.GetLoggedCount(), 1);
    // Position 0 and the 2 pieces bought, not the new total of 3.
    EXPECT_EQ(*queue.GetLoggedAt(0), IngameCommand::Create(IngameCommandType::BuyItemCashShop, 0, 2, 0));
    EXPECT_FALSE(state->IsFinished());
}

TEST_F(InputIdleStateTest, TappingTheSameBlockTwiceClearsTheTapSelection) {
    const std::uint32_t block = Id(2, 2);
    machine.SelectBlock(block);
    EXPECT_EQ(state->GetTapBlockId(), block);
    machine.SelectBlock(block);
    // Back to 0, the value for no selection, so the next tap counts as a first one again.
    EXPECT_EQ(state->GetTapBlockId(), 0u);
    EXPECT_EQ(queue.GetLoggedCount(), 0);
}

TEST_F(InputIdleStateTest, TappingANeighbourAfterAFirstTapSwaps) {
    const std::uint32_t red = Id(1, 0);
    const std::uint32_t green = Id(1, 1);
    machine.SelectBlock(red);
    machine.SelectBlock(Id(3, 3));  // distant: becomes the new selection
    EXPECT_EQ(state->GetTapBlockId(), Id(3, 3));
    // This block is also distant from (3, 3), so it replaces the selection instead of swapping
    // with it.
    machine.SelectBlock(red);
    machine.SelectBlock(green);

    ASSERT_EQ(queue.GetLoggedCount(), 1);
    // The first tapped block comes first in the command, just as if the two had been swapped
    // directly.
    EXPECT_EQ(*queue.GetLoggedAt(0), IngameCommand::Create(IngameCommandType::SwapBlock, red, green, 0));
    EXPECT_EQ(state->GetTapBlockId(), 0u);
}

class InputIdleMergeBoardTest : public InputIdleStateTest {
protected:
    // The 3 in the first row puts a building at (0, 0); the other cells hold plain blocks.
    InputIdleMergeBoardTest() : InputIdleStateTest({"3RGP", "PRGY", "GYPS", "YSGP"}) {}
};

TEST_F(InputIdleMergeBoardTest, TapOnABuildingShowsItsBalloonInsteadOfSelecting) {
    machine.SelectBlock(Id(0, 0));
    EXPECT_EQ(services.BalloonCount, 1);
    EXPECT_EQ(state->GetTapBlockId(), 0u);
}

TEST_F(InputIdleStateTest, TriggeredPresentBoxIsOpenedOncePerEntry) {
    // Two boxes are triggered at once, so that opening both in one go would show.
    for (const BoardPoint p : {BoardPoint{0, 3}, BoardPoint{3, 3}}) {
        BoardCell& box = board.At(p.X, p.Y);
        box.SetBlock(BlockType::Gimmick, GimmickType::G_PresentBox, PropType::None, 1, 0, 0, 0, 0);
        box.PresentBoxTriggered = true;
    }
    EXPECT_TRUE(state->SelectSkillByPresentBoxPlayer());
    EXPECT_TRUE(state->IsAwaitingChoice());
    ASSERT_TRUE(services.Choice);
    // The sum doesn't fix which box is opened, just that one of the two loses its mark and the
    // other keeps it for a later entry.
    const int stillTriggered =
        (board.At(0, 3).PresentBoxTriggered ? 1 : 0) + (board.At(3, 3).PresentBoxTriggered ? 1 : 0);
    EXPECT_EQ(stillTriggered, 1);

    services.Choice(true, 555, engine::Vec3{});
    ASSERT_EQ(queue.GetLoggedCount(), 1);
    // Recorded only after the choice, since the command has to carry the chosen skill id.
    EXPECT_EQ(*queue.GetLoggedAt(0), IngameCommand::Create(IngameCommandType::UsePresentBox, 555, 0, 0));
    EXPECT_EQ(selection.TurnRule, TurnRule::KeepTurn);
}

TEST_F(InputIdleStateTest, PresentBoxWithoutItsReplayedCommandAbandonsTheResume) {
    BoardCell& box = board.At(0, 3);
    box.SetBlock(BlockType::Gimmick, GimmickType::G_PresentBox, PropType::None, 1, 0, 0, 0, 0);
    box.PresentBoxTriggered = true;
    queue.Mode = StartMode::LoadLastStage;
    // The next command to replay is a swap, but the triggered box needs a UsePresentBox command
    // with the skill chosen back then.
    queue.EnqueueReplay(IngameCommand::Create(IngameCommandType::SwapBlock, Id(1, 0), Id(1, 1), 0));

    // The state neither opens the selection nor guesses a skill: it returns false and gives up the
    // resume.
    EXPECT_FALSE(state->SelectSkillByPresentBoxPlayer());
    EXPECT_EQ(queue.Mode, StartMode::None);
}

// A tutorial whose steps complete by the actions in `steps`, in order; it records every action it is told.
class RecordingTutorialSteps final : public IIngameTutorialSteps {
public:
    // The front entry is the current step; it is removed when its action is reported.
    std::vector<TutorialActionType> steps;
    std::vector<TutorialActionType> told;
    int starts = 0;
    // Stays true even with no step left, so the state keeps reporting its actions.
    bool IsRunning() const override { return true; }
    std::optional<TutorialActionType> CurrentStepCompleteType() const override {
        return steps.empty() ? std::nullopt : std::optional(steps.front());
    }
    bool IsCurrentStepAtFirstSequence() const override { return false; }
    bool TryCompleteStep(TutorialActionType action, int, int) override {
        // Noted before the comparison, so actions that complete nothing are in the list too.
        told.push_back(action);
        if (steps.empty() || steps.front() != action) {
            return false;
        }
        steps.erase(steps.begin());
        return true;
    }
    void StartCurrentStep() override { ++starts; }
    void EndCurrentStep() override { steps.clear(); }
};

class InputIdleTutorialTest : public InputIdleStateTest {
protected:
    // The pointer has to be set here: SetUp copies it into the refs and enters the state, which
    // already talks to the tutorial.
    InputIdleTutorialTest() {
        tutorial.steps = {TutorialActionType::SwapBlock};
        tutorialSteps = &tutorial;
    }
    RecordingTutorialSteps tutorial;
};

TEST_F(InputIdleTutorialTest, EnteringInputStartsTheStepAndReportsReadyInput) {
    EXPECT_EQ(tutorial.starts, 1);
    // ReadyInput is reported on entry but doesn't match the waiting SwapBlock step, so that step
    // is still open when a test begins.
    EXPECT_EQ(tutorial.told, std::vector<TutorialActionType>{TutorialActionType::ReadyInput});
}

TEST_F(InputIdleTutorialTest, AcceptedSwapCompletesTheSwapStep) {
    machine.SwapBlock(Id(1, 0), Id(1, 1));
    EXPECT_EQ(queue.GetLoggedCount(), 1);
    EXPECT_TRUE(tutorial.steps.empty());
    EXPECT_EQ(tutorial.told.back(), TutorialActionType::SwapBlock);
}

TEST_F(InputIdleTutorialTest, NoReservePreviewAndNoHintsWhileAStepWaits) {
    // The same neighbour swap gives a preview when no tutorial runs; here the waiting step holds
    // it back.
    render.Busy = true;
    machine.SwapBlock(Id(0, 0), Id(1, 0));
    EXPECT_TRUE(render.Reserved.empty());
    render.Busy = false;
    Frame(1.0);
    // This makes 2.5 s of idle time, well past the point at which the first hint would come
    // without a tutorial.
    Frame(1.5);
    EXPECT_EQ(services.HintStops, 0);
}

// The swaps the automatic player hands over.
struct RecordingAutoPlayInput final : IAutoPlayInput {
    // Block ids as handed over. The swap isn't carried out, so the board stays the same from frame
    // to frame.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> Swaps;
    void QueueSwapBlock(std::uint32_t from, std::uint32_t to) override { Swaps.emplace_back(from, to); }
};

// The automatic player makes no move of its own while a step waits for the player's hand, and plays on once
// the step it meets only waits for the next ready input.
TEST_F(InputIdleTutorialTest, TheAutomaticPlayerWaitsWhileAStepAsksForThePlayersHand) {
    RecordingAutoPlayInput moves;
    AutoPlayContext context;
    // The controller gets the same board, finder and session as the state, but its moves go to the
    // recorder.
    context.Session = &board.session;
    context.Board = &board.board;
    context.Random = &board.random;
    context.Finder = &board.finder;
    context.InputActions = &moves;
    const AITable table;
    context.Table = &table;
    me->AutoPlay = std::make_unique<AutoPlayController>();
    me->AutoPlay->Init(context, true, true);

    // Replaces the step set by the fixture after the state was entered; the state has to look up
    // the current step again while it runs.
    tutorial.steps = {TutorialActionType::SelectItem};
    Frame();
    // A second frame, so that a move delayed by one frame would show as well.
    Frame();
    EXPECT_TRUE(moves.Swaps.empty()) << "the advisor moved under a step that waits for the item";
    EXPECT_FALSE(state->IsFinished());

    // The same state and board as before: just the kind of step has changed, so the swap that
    // follows comes from that change.
    tutorial.steps = {TutorialActionType::ReadyInput};
    Frame();
    ASSERT_EQ(moves.Swaps.size(), 1u);
    const auto [from, to] = moves.Swaps.front();
    // Compared without regard to order, since either of the two blocks may be named first.
    EXPECT_EQ(std::minmax(from, to), std::minmax(Id(1, 0), Id(1, 1))) << "the board's one swap";
}

}  // namespace
}  // namespace kx
