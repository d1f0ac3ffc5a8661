#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "ingame/controller/IIngameControllerHost.h"
#include "ingame/controller/IngameLogicController.h"
#include "ingame/setup/StageSetupBuilder.h"
#include "ingame/states/IIngameStateTutorial.h"
#include "tables/records/StageRecords.h"
#include "tests/ingame/support/StageTableFixture.h"

namespace kx {
namespace {

class RoutineHostComponent final : public engine::Cloneable<RoutineHostComponent> {};

struct FakeHost final : IIngameControllerHost {
    engine::Component* Host = nullptr;
    int Refreshes = 0;
    bool IgnoreDirect = false;
    engine::Component* RoutineHost() override { return Host; }
    void SetIgnoreDirect(bool ignore) override { IgnoreDirect = ignore; }
    void RefreshBoardView(IngameLogicController&) override { ++Refreshes; }
    void SetActiveMissionIconAll(bool) override {}
    void UnFocusBlockAll() override {}
    void DeactivateAllUIEffects() override {}
    void TickRenderBlocks() override {}
    void ReleaseAllRenderActors() override {}
    void TickTutorial() override {}
};

// Throws from its first start-condition question, as a failing step would.
struct ThrowingTutorial final : IIngameStateTutorial {
    int Calls = 0;
    bool TestStartCondition(TutorialStartConditionType, std::uint32_t, std::uint32_t, std::uint32_t,
                            std::uint32_t) override {
        if (Calls++ == 0) {
            throw std::runtime_error("tutorial table missing");
        }
        return false;
    }
    void ReportStartCondition(TutorialStartConditionType, std::uint32_t, std::uint32_t, std::uint32_t,
                              std::uint32_t) override {}
    const KXTutorialData* FindConditionCompleteTutorial() const override { return nullptr; }
};

// R G R P / P R G Y / G Y P S / Y S G P: no match stands; swapping (1,0) with (1,1) lines up three reds.
const std::vector<std::string> kQuietBoard = {"RGRP", "PRGY", "GYPS", "YSGP"};

BlockType TypeOf(char c) {
    switch (c) {
        case 'R':
            return BlockType::Red;
        case 'G':
            return BlockType::Green;
        case 'P':
            return BlockType::Purple;
        case 'Y':
            return BlockType::Yellow;
        default:
            return BlockType::Sky;
    }
}

std::unique_ptr<KXGenDataInfo> SpawnRow(BlockType type) {
    auto row = std::make_unique<KXGenDataInfo>();
    row->BlockType = type;
    row->Rate = 1;
    return row;
}

class IngameLogicControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        host.Host = engine::Node::Create("screen")->AddComponent<RoutineHostComponent>();
        KXStageData& stage = tables.AddStage(3001, 4, 4);
        for (auto& cell : stage.LayerData->BlockList) {
            cell->BlockType =
                TypeOf(kQuietBoard[static_cast<std::size_t>(cell->Y)][static_cast<std::size_t>(cell->X)]);
        }
        auto round = std::make_unique<KXStageRoundData>();
        round->Height = 4;
        for (BlockType type :
             {BlockType::Red, BlockType::Green, BlockType::Purple, BlockType::Yellow, BlockType::Sky}) {
            round->GenList.push_back(SpawnRow(type));
        }
        for (std::int32_t x = 0; x < 4; ++x) {
            auto supply = std::make_unique<KXSupplyInfo>();
            supply->X = x;
            supply->SupplyType = SupplyType::Normal;
            round->SupplyList.push_back(std::move(supply));
        }
        auto mission = std::make_unique<KXRoundMissionData>();
        mission->Count = 99;
        mission->BlockType = BlockType::Red;
        round->MissionDataList.push_back(std::move(mission));
        stage.StageRoundDataList.push_back(std::move(round));
        params.FieldLevel = 1;
        params.PlayerData.PlayerId = IngamePlayerManager::kFirstPlayerId;
        StageSetupBuilder::FillStageSetupByUID(params, 3001);
    }
    void TearDown() override { engine::Time::Reset(); }

    void Start(IngameLogicController& controller, IngameControllerServices services = {}) {
        services.Host = &host;
        ASSERT_TRUE(controller.Initialize(std::move(services)));
        controller.StartStage(params);
        controller.StartGame([this] { ++startedCalls; });
    }
    // Frames of the scene until that state is current (at most 60); the state after each frame.
    std::vector<IngameState> RunUntil(IngameLogicController& controller, IngameState last) {
        std::vector<IngameState> seen;
        for (int frame = 0; frame < 60; ++frame) {
            backend.Step(1);
            controller.TickFrame();
            seen.push_back(controller.Machine()->GetCurrentStateId());
            if (seen.back() == last) {
                break;
            }
        }
        return seen;
    }
    static std::vector<std::string> Rows(const BoardModel& board) {
        std::vector<std::string> rows;
        for (std::int32_t y = 0; y < board.SizeY; ++y) {
            std::string row;
            for (std::int32_t x = 0; x < board.SizeX; ++x) {
                row.push_back(static_cast<char>('0' + static_cast<int>(board.GetCell(x, y)->BlockType)));
            }
            rows.push_back(row);
        }
        return rows;
    }
    void Swap(IngameLogicController& controller) {
        const std::uint32_t from = controller.Board().GetCell(1, 0)->BlockId;
        const std::uint32_t to = controller.Board().GetCell(1, 1)->BlockId;
        controller.InputActions().Add(IngameInputAction::Create(SelectMode::SwapBlock, from, to, 0));
    }

    engine::Engine engine;
    engine::HeadlessBackend backend{engine, 1.0 / 60.0};
    test::StageTableFixture tables;
    FakeHost host;
    IngameStartParams params;
    int startedCalls = 0;
};

TEST_F(IngameLogicControllerTest, FreshStageStartsAtOnceAndRunsHeadlessToInputIdle) {
    IngameLogicController controller;
    Start(controller);
    EXPECT_EQ(controller.Machine()->GetCurrentStateId(), IngameState::StartGame);
    EXPECT_FALSE(controller.IsFastForwarding());
    EXPECT_EQ(Rows(controller.Board()).size(), 4u);
    EXPECT_EQ(RunUntil(controller, IngameState::InputIdle).back(), IngameState::InputIdle);
    EXPECT_TRUE(controller.CanOpenPause());
}

TEST_F(IngameLogicControllerTest, SwapFromTheInputActionListPlaysOutAndReturnsToInputIdle) {
    IngameLogicController controller;
    Start(controller);
    ASSERT_EQ(RunUntil(controller, IngameState::InputIdle).back(), IngameState::InputIdle);
    Swap(controller);
    const auto seen = RunUntil(controller, IngameState::InputIdle);
    EXPECT_NE(std::find(seen.begin(), seen.end(), IngameState::ProcessBlockLoop), seen.end());
    EXPECT_EQ(seen.back(), IngameState::InputIdle);
    ASSERT_EQ(controller.CommandQueue().GetLoggedCount(), 1);
    EXPECT_EQ(controller.CommandQueue().GetLoggedAt(0)->Type, IngameCommandType::SwapBlock);
}

TEST_F(IngameLogicControllerTest, ResumedStageReplaysItsCommandsToTheSameBoard) {
    std::vector<std::string> liveRows;
    {
        IngameLogicController live;
        Start(live);
        ASSERT_EQ(RunUntil(live, IngameState::InputIdle).back(), IngameState::InputIdle);
        const auto beforeMove = Rows(live.Board());
        Swap(live);
        ASSERT_EQ(RunUntil(live, IngameState::InputIdle).back(), IngameState::InputIdle);
        liveRows = Rows(live.Board());
        ASSERT_NE(liveRows, beforeMove);
        params.Commands.push_back(*live.CommandQueue().GetLoggedAt(0));
    }
    params.StartMode = StartMode::LoadLastStage;
    params.PlayTime = 42;
    startedCalls = 0;
    IngameLogicController resumed;
    Start(resumed);
    EXPECT_TRUE(host.IgnoreDirect);
    for (int frame = 0; frame < 30 && startedCalls == 0; ++frame) {
        backend.Step(1);
    }
    EXPECT_EQ(startedCalls, 1);
    EXPECT_FALSE(resumed.IsReplaying());
    EXPECT_FALSE(resumed.IsFastForwarding());
    EXPECT_FALSE(host.IgnoreDirect);
    EXPECT_EQ(Rows(resumed.Board()), liveRows);
    // The clock is restored, then runs on through the frame that ended the replay.
    EXPECT_GE(resumed.Machine()->GetPlayTime(), 42.0f);
    EXPECT_LT(resumed.Machine()->GetPlayTime(), 43.0f);
}

TEST_F(IngameLogicControllerTest, ExceptionInAFrameIsDroppedAndTheStateStepsAgain) {
    ThrowingTutorial tutorial;
    IngameControllerServices services;
    services.Tutorial = &tutorial;
    IngameLogicController controller;
    Start(controller, std::move(services));
    controller.TickFrame();
    EXPECT_EQ(tutorial.Calls, 1);
    EXPECT_EQ(controller.Machine()->GetCurrentStateId(), IngameState::StartGame);
    EXPECT_EQ(RunUntil(controller, IngameState::InputIdle).back(), IngameState::InputIdle);
    EXPECT_GE(tutorial.Calls, 2);
}

TEST_F(IngameLogicControllerTest, AdvanceRoundOnTheLastRoundChangesNothing) {
    IngameLogicController controller;
    Start(controller);
    const auto before = Rows(controller.Board());
    EXPECT_FALSE(controller.AdvanceRound());
    EXPECT_EQ(controller.Session().RoundNumber, 1);
    EXPECT_EQ(Rows(controller.Board()), before);
}

}  // namespace
}  // namespace kx
