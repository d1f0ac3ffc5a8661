#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Time.h"
#include "ingame/commands/IngameCommandQueue.h"
#include "ingame/input/IngameInputSelection.h"
#include "ingame/player/IngamePlayer.h"
#include "ingame/player/IngamePlayerManager.h"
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
    explicit RecordingRenderManager(IRenderManager& inner) : inner_(inner) {}
    bool Busy = false;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> Reserved, Failed, Succeeded;

    std::unique_ptr<DirectData> TakeDirectData(DirectKind kind) override {
        return inner_.TakeDirectData(kind);
    }
    bool EnqueueDirect(std::unique_ptr<DirectData> record) override {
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

private:
    IRenderManager& inner_;
};

struct FakeServices final : IInputIdleServices {
    int HintStops = 0;
    int GoldQuestions = 0;
    AnswerCallback Answer;
    SkillChoiceCallback Choice;
    std::vector<std::int32_t> GoldPaid;
    void StopPossibleSwapHints() override { ++HintStops; }
    void ShowUseGoldBoxQuestion(std::int32_t, std::int32_t, std::int32_t, AnswerCallback answer) override {
        ++GoldQuestions;
        Answer = std::move(answer);
    }
    void ShowSkillSelect(engine::Vec3, const std::vector<std::uint32_t>&,
                         SkillChoiceCallback choice) override {
        Choice = std::move(choice);
    }
    void UseGold(UseGoldPlace, std::int32_t amount) override { GoldPaid.push_back(amount); }
};

// R G R P / P R G Y / G Y P S / Y S G P: no match stands; swapping (1,0) with (1,1) lines up three reds.
const std::vector<std::string> kQuietBoard = {"RGRP", "PRGY", "GYPS", "YSGP"};
// Two colours per row, each row the other's shift: no swap forms three of a colour.
const std::vector<std::string> kStuckBoard = {"RGPY", "PYRG", "RGPY", "PYRG"};

class InputIdleStateTest : public ::testing::Test {
protected:
    explicit InputIdleStateTest(const std::vector<std::string>& rows = kQuietBoard) : board(rows, 11) {}

    void SetUp() override {
        engine::Time::Reset();
        board.render.SetHeadless(true);
        selection.Init(nullptr);
        auto player = std::make_unique<IngamePlayer>();
        player->Init(PlayerSide::Me, IngamePlayerManager::kFirstPlayerId);
        players.AddPlayer(std::move(player));
        IngameStateRefs refs;
        refs.Machine = &machine;
        refs.Board = &board.board;
        refs.Gravity = &board.gravity;
        refs.PlayerManager = &players;
        refs.Finder = &board.finder;
        refs.Resolver = &board.resolver;
        refs.RenderManager = &render;
        refs.Skills = &board.skills;
        refs.InputSelection = &selection;
        refs.Session = &board.session;
        refs.Random = &board.random;
        refs.CommandQueue = &queue;
        factory.Init(refs);
        ASSERT_TRUE(machine.Init(factory));
        state = dynamic_cast<IngameStateInputIdle*>(machine.GetState(IngameState::InputIdle));
        ASSERT_NE(state, nullptr);
        state->SetServices(&services);
        ASSERT_TRUE(machine.ChangeState(IngameState::InputIdle));
    }
    void TearDown() override {
        machine.Release();
        engine::Time::Reset();
    }
    void Frame(double seconds = 1.0 / 60.0) {
        engine::Time::BeginFrame(seconds);
        machine.Tick();
    }
    std::uint32_t Id(std::int32_t x, std::int32_t y) { return board.IdAt(x, y); }

    test::SkillBoardFixture board;
    RecordingRenderManager render{board.render};
    FakeServices services;
    IngameInputSelection selection;
    IngamePlayerManager players;
    IngameCommandQueue queue;
    IngameStateFactory factory;
    StageStateMachine machine;
    IngameStateInputIdle* state = nullptr;
};

TEST_F(InputIdleStateTest, MatchingSwapIsRecordedAndEndsTheInputWithOneTurnUsed) {
    const std::uint32_t red = Id(1, 0);
    const std::uint32_t green = Id(1, 1);
    machine.SwapBlock(red, green);

    ASSERT_EQ(queue.GetLoggedCount(), 1);
    EXPECT_EQ(*queue.GetLoggedAt(0), IngameCommand::Create(IngameCommandType::SwapBlock, red, green, 0));
    EXPECT_EQ(board.IdAt(1, 1), red) << "the board exchanges the two cells";
    EXPECT_EQ(render.Succeeded.size(), 1u);
    EXPECT_EQ(selection.TurnRule, TurnRule::DecTurn);
    EXPECT_EQ(selection.SwapFrom, (BoardPoint{1, 0}));
    EXPECT_EQ(selection.SwapTo, (BoardPoint{1, 1}));
    EXPECT_EQ(board.session.TurnUseCount, 1);
    EXPECT_TRUE(state->IsFinished());
    EXPECT_EQ(state->GetNext(), IngameState::ProcessBlockLoop);
}

TEST_F(InputIdleStateTest, SecondSwapInTheSameTurnOnlyPlaysTheReservePreview) {
    machine.SwapBlock(Id(1, 0), Id(1, 1));
    const std::uint32_t a = Id(2, 2);
    const std::uint32_t b = Id(3, 2);
    machine.SwapBlock(a, b);

    EXPECT_EQ(queue.GetLoggedCount(), 1);
    EXPECT_EQ(board.session.TurnUseCount, 1);
    ASSERT_EQ(render.Reserved.size(), 1u);
    EXPECT_EQ(render.Reserved[0], std::make_pair(a, b));
    EXPECT_EQ(board.IdAt(2, 2), a);
}

TEST_F(InputIdleStateTest, SwapWhilePresentationRunsPreviewsNeighboursOnly) {
    render.Busy = true;
    const auto rowsBefore = board.Rows();
    machine.SwapBlock(Id(0, 0), Id(1, 1));  // diagonal
    machine.SwapBlock(Id(0, 0), Id(1, 0));

    ASSERT_EQ(render.Reserved.size(), 1u);
    EXPECT_EQ(render.Reserved[0], std::make_pair(Id(0, 0), Id(1, 0)));
    EXPECT_EQ(board.Rows(), rowsBefore);
    EXPECT_EQ(queue.GetLoggedCount(), 0);
    EXPECT_EQ(selection.TurnRule, TurnRule::None);
}

struct RefusedSwap {
    const char* name;
    BoardPoint from;
    BoardPoint to;
    bool playsFailed;
};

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
    EXPECT_TRUE(render.Reserved.empty());
}

INSTANTIATE_TEST_SUITE_P(Swaps, InputIdleRefusedSwapTest,
                         ::testing::Values(RefusedSwap{"Diagonal", {1, 0}, {2, 1}, false},
                                           RefusedSwap{"Distant", {0, 0}, {2, 0}, false},
                                           RefusedSwap{"SameBlock", {1, 0}, {1, 0}, false},
                                           RefusedSwap{"NoMatch", {0, 3}, {1, 3}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputIdleStateTest, NoMatchSwapClearsTheSwapPoints) {
    selection.SetSwapPair({0, 3}, {1, 3});
    EXPECT_FALSE(state->ExecuteSwap({0, 3}, {1, 3}));
    EXPECT_FALSE(selection.HasPendingSwap());
}

TEST_F(InputIdleStateTest, HintsFireAfterTheIdleDelayThenAtTheInterval) {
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
    queue.Mode = StartMode::LoadLastStage;
    queue.EnqueueReplay(swap);
    Frame();

    EXPECT_TRUE(queue.IsReplayDone());
    ASSERT_EQ(queue.GetLoggedCount(), 1);
    EXPECT_EQ(*queue.GetLoggedAt(0), swap);
    EXPECT_EQ(services.HintStops, 1) << "only the swap's own stop: the hint timer does not run";
}

class InputIdleStuckBoardTest : public InputIdleStateTest {
protected:
    InputIdleStuckBoardTest() : InputIdleStateTest(kStuckBoard) {}
};

TEST_F(InputIdleStuckBoardTest, GoldBoxQuestionOpensOnceAndRefusalLosesTheStage) {
    ASSERT_FALSE(board.resolver.HasPossibleMove());
    Frame();
    Frame();
    EXPECT_EQ(services.GoldQuestions, 1);
    EXPECT_TRUE(state->IsAwaitingChoice());

    services.Answer(false);
    EXPECT_TRUE(state->IsFinished());
    EXPECT_EQ(state->GetNext(), IngameState::EndGame);
    EXPECT_EQ(queue.GetLoggedCount(), 0);
}

TEST_F(InputIdleStuckBoardTest, TakenGoldBoxSkillIsRecordedAndKeepsTheTurn) {
    Frame();
    services.Answer(true);
    ASSERT_TRUE(services.Choice);
    const std::uint32_t skill = 777;
    services.Choice(true, skill, engine::Vec3{});

    ASSERT_EQ(queue.GetLoggedCount(), 1);
    EXPECT_EQ(*queue.GetLoggedAt(0), IngameCommand::Create(IngameCommandType::UseGoldBox, skill, 0, 0));
    EXPECT_EQ(board.session.BoxSkillUseCount, 1);
    EXPECT_EQ(selection.TurnRule, TurnRule::KeepTurn);
    EXPECT_EQ(state->GetNext(), IngameState::ProcessBlockLoop);
    EXPECT_FALSE(state->IsAwaitingChoice());
}

TEST_F(InputIdleStuckBoardTest, CancelledSkillSelectPaysNothingAndAsksAgain) {
    Frame();
    services.Answer(true);
    services.Choice(false, 0, engine::Vec3{});
    EXPECT_TRUE(services.GoldPaid.empty());
    Frame();
    EXPECT_EQ(services.GoldQuestions, 2);
}

}  // namespace
}  // namespace kx
