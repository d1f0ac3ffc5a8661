/*
 * Plays whole stages through the logic controller without a screen, from a stage table row to the
 * messages sent when a stage ends. The fixture fills the start parameters from a 4 by 4 stage. A
 * test then initializes a controller with its services, starts the stage and the game, and runs
 * frames until a given state is current. Fakes record what the controller asks of the scene,
 * popups, resume store, message bus and enter requests. Other tests resume a stage from its
 * commands or build a second controller on the managers of a released one, to show what is carried
 * over and what is not.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/core/messages/EndStageMessage.h"
#include "app/core/messages/StartStageImmediateMessage.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "foundation/messaging/MessageDispatcher.h"
#include "foundation/messaging/MessagePost.h"
#include "foundation/singleton/SingletonHelper.h"
#include "ingame/controller/IIngameControllerHost.h"
#include "ingame/controller/IStageEnterRequests.h"
#include "ingame/controller/ITutorialFocusView.h"
#include "ingame/controller/IngameLogicController.h"
#include "ingame/resume/GameRecordBuilder.h"
#include "ingame/setup/StageSetupBuilder.h"
#include "ingame/states/IIngameStatePopups.h"
#include "ingame/states/IIngameStateTutorial.h"
#include "ingame/states/IStageResumeStore.h"
#include "tables/records/ContentsRecords.h"
#include "tables/records/StageCategory.h"
#include "tables/records/StageRecords.h"
#include "tables/settings/KXGamePropertyData.h"
#include "tests/ingame/support/PlainStageRound.h"
#include "tests/ingame/support/StageTableFixture.h"

namespace kx {
namespace {

// An empty component: the controller needs one on a node as its routine host, and nothing is asked
// of its behaviour.
class RoutineHostComponent final : public engine::Cloneable<RoutineHostComponent> {};

// Stands in for the scene. IgnoreDirect keeps the last value set, so a test can see it go on for a
// fast-forward and off again at its end.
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
        // The count goes up before the throw, so only the first question fails and the same state
        // can get through when it steps again.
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

// Gives each test a fresh engine, stage table, host and start parameters. A test may change params
// before calling Start, which is how resumes, seeds and start items are set up.
class IngameLogicControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock and the frame count are static, so they are reset both before and after a test
        // to keep its frames out of the next one.
        engine::Time::Reset();
        host.Host = engine::Node::Create("screen")->AddComponent<RoutineHostComponent>();
        KXStageData& stage = tables.AddStage(3001, 4, 4);
        // The strings are rows from the top of the list down, so a cell is looked up by Y first
        // and then by X: cell (1, 0) is the G of "RGRP".
        for (auto& cell : stage.LayerData->BlockList) {
            cell->BlockType = test::ColourOfLetter(
                kQuietBoard[static_cast<std::size_t>(cell->Y)][static_cast<std::size_t>(cell->X)]);
        }
        test::AddPlainRound(
            stage, 4, 4,
            {BlockType::Red, BlockType::Green, BlockType::Purple, BlockType::Yellow, BlockType::Sky},
            {{BlockType::Red, 99}});
        params.FieldLevel = 1;
        params.PlayerData.PlayerId = IngamePlayerManager::kFirstPlayerId;
        // This must come after the cells and the round are in place, as it fills params from the
        // table row. A later change to the row needs another call to reach params.
        ASSERT_TRUE(StageSetupBuilder::FillStageSetupByUID(params, 3001));
    }
    void TearDown() override { engine::Time::Reset(); }

    // Runs the start sequence in the order the controller needs: Initialize with the services,
    // then StartStage, then StartGame. The fixture's host replaces any host in the services passed
    // in, and the callback counts in startedCalls how often the game reports its start.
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
            // The frame runs before the state is read. A call made while InputIdle is already
            // current therefore gives a queued swap its chance to leave that state instead of
            // stopping at once. If 60 frames pass without a hit, the last entry differs from the
            // wanted state, which is why callers compare back().
            backend.Step(1);
            controller.TickFrame();
            seen.push_back(controller.Machine()->GetCurrentStateId());
            if (seen.back() == last) {
                break;
            }
        }
        return seen;
    }
    // Takes a copy of the board as text, so it can still be compared after the board has changed
    // or its controller is gone.
    static std::vector<std::string> Rows(const BoardModel& board) {
        std::vector<std::string> rows;
        for (std::int32_t y = 0; y < board.SizeY; ++y) {
            std::string row;
            for (std::int32_t x = 0; x < board.SizeX; ++x) {
                // One character stands for one cell: a type with value 3 gives '3', and one with
                // value 10 gives ':', so different types stay different even past 9.
                row.push_back(static_cast<char>('0' + static_cast<int>(board.GetCell(x, y)->BlockType)));
            }
            rows.push_back(row);
        }
        return rows;
    }
    void Swap(IngameLogicController& controller) {
        // The action names blocks by id rather than by cell, so the ids are read from the board as
        // it stands now. On the quiet board the swap turns row 0 from RGRP into RRRP and row 1
        // from PRGY into PGGY.
        const std::uint32_t from = controller.Board().GetCell(1, 0)->BlockId;
        const std::uint32_t to = controller.Board().GetCell(1, 1)->BlockId;
        controller.InputActions().Add(IngameInputAction::Create(SelectMode::SwapBlock, from, to, 0));
    }

    // The engine is declared before the backend because the backend is built on a reference to it.
    // A step is 1/60 of a second, so 30 frames are half a second of stage time.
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
    // No frame has run yet: StartStage and StartGame alone bring the machine to its first state.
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
    // InputIdle is both the first and the last state here, so the end state alone would not show
    // that the swap was played. Passing through the block loop does.
    EXPECT_NE(std::find(seen.begin(), seen.end(), IngameState::ProcessBlockLoop), seen.end());
    EXPECT_EQ(seen.back(), IngameState::InputIdle);
    ASSERT_EQ(controller.CommandQueue().GetLoggedCount(), 1);
    EXPECT_EQ(controller.CommandQueue().GetLoggedAt(0)->Type, IngameCommandType::SwapBlock);
}

TEST_F(IngameLogicControllerTest, ResumedStageReplaysItsCommandsToTheSameBoard) {
    std::vector<std::string> liveRows;
    {
        // The live stage has its own scope, so it is gone before the resumed one is built. Only
        // the text of its board and its logged command are kept.
        IngameLogicController live;
        Start(live);
        ASSERT_EQ(RunUntil(live, IngameState::InputIdle).back(), IngameState::InputIdle);
        const auto beforeMove = Rows(live.Board());
        Swap(live);
        ASSERT_EQ(RunUntil(live, IngameState::InputIdle).back(), IngameState::InputIdle);
        liveRows = Rows(live.Board());
        // Guards the comparison at the end: if the swap had changed nothing, a resume that skipped
        // its commands would pass as well.
        ASSERT_NE(liveRows, beforeMove);
        params.Commands.push_back(*live.CommandQueue().GetLoggedAt(0));
    }
    params.StartMode = StartMode::LoadLastStage;
    params.PlayTime = 42;
    // The live stage shares this counter, so it is cleared for the loop below to wait for the
    // resumed stage's own start.
    startedCalls = 0;
    IngameLogicController resumed;
    Start(resumed);
    EXPECT_TRUE(host.IgnoreDirect);
    // Only the engine is stepped, without TickFrame: the replay moves on with the engine's frames,
    // and the start callback comes when it has ended.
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

// The scene may let its start parameters go once the stage has started: the stage plays on from what the
// controller kept, and its resume record still names the stage it was started with.
TEST_F(IngameLogicControllerTest, AStageOutlivesTheParametersItWasStartedFrom) {
    // The stage kind and the start items are set on purpose, so the record at the end has
    // particular values to show rather than empty ones.
    params.StageKind = StageKind::NormalRandom;
    params.PlayerData.StartItems = {{7, 2}};
    const std::uint32_t layoutCrc = params.StageSetup.LayoutCrc;
    IngameLogicController controller;
    {
        // The controller is started from a copy that is blanked right after StartGame. Anything it
        // still read through the handed object would then come out empty, while params keeps the
        // expected values.
        IngameStartParams handed = params;
        IngameControllerServices services;
        services.Host = &host;
        ASSERT_TRUE(controller.Initialize(std::move(services)));
        controller.StartStage(handed);
        controller.StartGame();
        handed = IngameStartParams{};
    }
    // The expected rows are built from the letters with the same digit for each type as Rows uses,
    // so the board is checked against the layout and not against itself.
    std::vector<std::string> layoutRows;
    for (const std::string& letters : kQuietBoard) {
        std::string& row = layoutRows.emplace_back();
        for (const char letter : letters) {
            row.push_back(static_cast<char>('0' + static_cast<int>(test::ColourOfLetter(letter))));
        }
    }
    EXPECT_EQ(Rows(controller.Board()), layoutRows);
    ASSERT_EQ(RunUntil(controller, IngameState::InputIdle).back(), IngameState::InputIdle);
    Swap(controller);
    ASSERT_EQ(RunUntil(controller, IngameState::InputIdle).back(), IngameState::InputIdle);
    // The missions are asked for only after a move has been played, long after the handed
    // parameters were blanked.
    ASSERT_NE(controller.Session().GetCurrentRoundMissions(), nullptr);

    // The record is built from what the controller itself holds: its start parameters, its command
    // log and its random seed.
    const std::optional<GameRecord> record =
        BuildGameRecord(controller.StartParams(), &controller.CommandQueue(), controller.Random().Seed(), 5);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->StageUID, 3001u);
    EXPECT_EQ(record->LayoutCrc, layoutCrc);
    EXPECT_EQ(record->FieldLevel, 1);
    EXPECT_EQ(record->StageKind, static_cast<std::int32_t>(StageKind::NormalRandom));
    ASSERT_EQ(record->Items.size(), 1u);
    EXPECT_EQ(record->Items[0].ItemUID, 7u);
    EXPECT_EQ(record->Items[0].Count, 2);
    // The one swap played above is the only command in the log.
    EXPECT_EQ(record->Commands.size(), 1u);
}

TEST_F(IngameLogicControllerTest, ExceptionInAFrameIsLoggedTheSaveWrittenAndTheStateStepsAgain) {
    ThrowingTutorial tutorial;
    std::vector<std::string> errors;
    // The sink replaces the log output for the whole process and keeps only error lines. It holds
    // a reference to a local list, so it is taken out again below, before that list goes.
    engine::Log::SetSink([&errors](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) {
            errors.emplace_back(line);
        }
    });
    int saves = 0;
    IngameControllerServices services;
    services.Tutorial = &tutorial;
    // Counts the saves: the controller must write the pending save when a frame throws, so that
    // progress is not lost with the failed frame.
    services.WritePendingSave = [&saves] { ++saves; };
    IngameLogicController controller;
    Start(controller, std::move(services));
    backend.Step(1);
    // The tutorial throws inside this frame. No exception may leave TickFrame, or the test would
    // end here.
    controller.TickFrame();
    engine::Log::SetSink({});
    EXPECT_EQ(tutorial.Calls, 1);
    EXPECT_EQ(saves, 1);
    ASSERT_EQ(errors.size(), 1u);
    // Step moves the frame count on and TickFrame does not, so the count read here is still that
    // of the failed frame.
    EXPECT_NE(errors[0].find("frame " + std::to_string(engine::Time::GetFrameCount())), std::string::npos)
        << errors[0];
    EXPECT_NE(errors[0].find("tutorial table missing"), std::string::npos) << errors[0];
    // The failed state stays current, so the next frames ask the tutorial again, now get false and
    // go on to InputIdle.
    EXPECT_EQ(controller.Machine()->GetCurrentStateId(), IngameState::StartGame);
    EXPECT_EQ(RunUntil(controller, IngameState::InputIdle).back(), IngameState::InputIdle);
    EXPECT_GE(tutorial.Calls, 2);
}

TEST_F(IngameLogicControllerTest, AdvanceRoundOnTheLastRoundChangesNothing) {
    IngameLogicController controller;
    Start(controller);
    const auto before = Rows(controller.Board());
    // The fixture's stage has a single round, so the first round, number 1, is also the last. The
    // refusal must leave both the number and the board as they were.
    EXPECT_FALSE(controller.AdvanceRound());
    EXPECT_EQ(controller.Session().RoundNumber, 1);
    EXPECT_EQ(Rows(controller.Board()), before);
}

struct RecordingResumeStore final : IStageResumeStore {
    int Saves = 0;
    int Clears = 0;
    void SaveTurnRecord() override { ++Saves; }
    void ClearStageInfo() override { ++Clears; }
    void SetLastStage(std::int32_t) override {}
    void ClearLastStage() override {}
};

// Keeps the confirm callback instead of calling it, so a test can look at the stage while the
// popup is still open and confirm it later.
struct RecordingPopups final : IIngameStatePopups {
    int DataErrors = 0;
    std::function<void()> Confirm;
    void ShowDataErrorPopup(std::function<void()> onConfirm) override {
        ++DataErrors;
        Confirm = std::move(onConfirm);
    }
};

// The bus of the test, with every message of the two stage kinds kept.
struct StageMessages final : IMessageReceiver {
    StageMessages() {
        // The dispatcher is made the current instance before the receivers are added, and the
        // destructor works in reverse order. Both adding and removing thus happen while this bus
        // is the one in place.
        SingletonHelper<MessageDispatcher>::SetInstance(&dispatcher);
        MessagePost::AddReceiver(static_cast<std::int32_t>(SceneMessageKind::EndStage), this);
        MessagePost::AddReceiver(static_cast<std::int32_t>(SceneMessageKind::StartStageImmediate), this);
    }
    ~StageMessages() override {
        MessagePost::RemoveReceiver(static_cast<std::int32_t>(SceneMessageKind::EndStage), this);
        MessagePost::RemoveReceiver(static_cast<std::int32_t>(SceneMessageKind::StartStageImmediate), this);
        SingletonHelper<MessageDispatcher>::SetInstance(nullptr);
    }
    void RegistReceiver(std::int32_t) override {}
    void UnregistReceiver(std::int32_t) override {}
    // Keeping the message pointer lets a test read the contents after the dispatch is over.
    void OnMessageProc(const BusMessagePtr& message) override { received.push_back(message); }
    MessageDispatcher dispatcher;
    std::vector<BusMessagePtr> received;
};

// Answers inside the request itself, so a test needs no frames to wait for the reply. Sent is
// filled before the callback, which keeps the order right even if the callback sends another
// request.
struct ScriptedEnterRequests final : IStageEnterRequests {
    bool Success = true;
    std::int32_t AnsweredLevel = 1;
    std::vector<std::string> Sent;
    void EnterNormalStage(std::int32_t, Callback callback) override {
        Sent.push_back("Normal");
        callback(Success, AnsweredLevel);
    }
    void EnterNormalRandomStage(std::int32_t, Callback callback) override {
        Sent.push_back("NormalRandom");
        callback(Success, AnsweredLevel);
    }
};

TEST_F(IngameLogicControllerTest, StagePlayedFromPublishedTablesScoresAndPricesItsBoxes) {
    KXGamePropertyData game;
    game.m_BlockPointList.assign(KXGamePropertyData::BlockPointCount, 10);
    KXContentsCommonCategory contents;
    contents.IngameUseSkillBuyPriceList = {150, 300};
    contents.IngameClearBuildingRewardList = {0, 7, 9};
    contents.IngameEndBuildingRewardList = {0, 3, 5};
    contents.IngameFailedRewardMaterial = 12;
    // The tables are published only while the controller starts and are withdrawn straight after.
    // Every price and reward checked below must therefore come from values the controller read
    // during Start.
    SingletonHelper<KXGamePropertyData>::SetInstance(&game);
    SingletonHelper<KXContentsCommonCategory>::SetInstance(&contents);
    IngameLogicController controller;
    Start(controller);
    SingletonHelper<KXGamePropertyData>::SetInstance(nullptr);
    SingletonHelper<KXContentsCommonCategory>::SetInstance(nullptr);

    ASSERT_EQ(RunUntil(controller, IngameState::InputIdle).back(), IngameState::InputIdle);
    Swap(controller);
    ASSERT_EQ(RunUntil(controller, IngameState::InputIdle).back(), IngameState::InputIdle);
    EXPECT_GT(controller.Session().Score, 0);
    // No box has been bought, so the first price in the list applies.
    EXPECT_EQ(controller.Session().GetNextBoxPrice(), 150);
    // The fixture plays at field level 1, and 7 is entry 1 of {0, 7, 9}. A failed stage gives the
    // flat 12 instead, and asking for 2 in the end list {0, 3, 5} gives 5.
    EXPECT_EQ(controller.Session().GetResultRewardMaterial(true), 7);
    EXPECT_EQ(controller.Session().GetResultRewardMaterial(false), 12);
    EXPECT_EQ(controller.StageSettings().Rules.GetStageEndBuildingReward(2), 5);
}

// The settings a stage read from published tables stay with it: the next controller, on the same managers,
// reads the tables again and, with none published, has a new controller's defaults.
TEST_F(IngameLogicControllerTest, TheNextControllerReadsTheTablesAgainAndKeepsNoEarlierValue) {
    // Kept only to compare addresses: it shows whether the next controller works on the same
    // managers.
    const BoardModel* firstBoard = nullptr;
    {
        // The values differ from the defaults on purpose, so any that stayed behind in the
        // managers would show up in the comparison below.
        KXGamePropertyData game;
        game.m_BlockPointList.assign(KXGamePropertyData::BlockPointCount, 10);
        game.m_SkillSelectShowCount = 4;
        game.m_MaxShuffleLoopCount = 7;
        KXContentsCommonCategory contents;
        contents.IngameUseSkillBuyPriceList = {150, 300};
        contents.IngameClearBuildingRewardList = {0, 7, 9};
        contents.IngameEndBuildingRewardList = {0, 3, 5};
        contents.IngameFailedRewardMaterial = 12;
        SingletonHelper<KXGamePropertyData>::SetInstance(&game);
        SingletonHelper<KXContentsCommonCategory>::SetInstance(&contents);
        IngameLogicController first;
        Start(first);
        SingletonHelper<KXGamePropertyData>::SetInstance(nullptr);
        SingletonHelper<KXContentsCommonCategory>::SetInstance(nullptr);
        // Shows that the first stage really read the published tables. Without this, finding
        // defaults later would prove nothing.
        ASSERT_EQ(first.StageSettings().Rules.MaxShuffleLoopCount, 7);
        firstBoard = &first.Board();
        first.Release();
    }
    IngameLogicController next;
    // The same address means the managers were handed on. On newly made managers the checks below
    // could not catch a leftover value.
    ASSERT_EQ(&next.Board(), firstBoard);
    Start(next);
    // A default-built settings object is the expected result, so the test still holds if a default
    // is changed.
    const IngameStageSettings fresh;
    const IngameStageSettings& read = next.StageSettings();
    EXPECT_EQ(read.Session.BlockPointList, fresh.Session.BlockPointList);
    EXPECT_EQ(read.Session.SkillSelectShowCount, fresh.Session.SkillSelectShowCount);
    EXPECT_EQ(read.Session.NotShowPrevUseSkillCount, fresh.Session.NotShowPrevUseSkillCount);
    EXPECT_EQ(read.Session.UseSkillBuyPriceList, fresh.Session.UseSkillBuyPriceList);
    EXPECT_EQ(read.Session.ClearBuildingRewardList, fresh.Session.ClearBuildingRewardList);
    EXPECT_EQ(read.Session.FailedRewardMaterial, fresh.Session.FailedRewardMaterial);
    EXPECT_EQ(read.Rules.MaxShuffleLoopCount, fresh.Rules.MaxShuffleLoopCount);
    EXPECT_EQ(read.Rules.EndBuildingRewardList, fresh.Rules.EndBuildingRewardList);
    // With no contents table published, a failed stage is worth nothing, not the 12 of the earlier
    // stage.
    EXPECT_EQ(next.Session().GetResultRewardMaterial(false), 0);
    EXPECT_EQ(next.Session().Settings.UseSkillBuyPriceList, fresh.Session.UseSkillBuyPriceList);
}

TEST_F(IngameLogicControllerTest, StageSettingsHandedByTheSceneReachTheSession) {
    IngameLogicController controller;
    IngameControllerServices services;
    services.Host = &host;
    // The start steps are written out here because the settings must be set after Initialize and
    // before StartStage, and the Start helper leaves no room between the two.
    ASSERT_TRUE(controller.Initialize(std::move(services)));
    IngameStageSettings settings;
    settings.Session.UseSkillBuyPriceList = {40};
    controller.SetStageSettings(settings);
    controller.StartStage(params);
    EXPECT_EQ(controller.Session().GetNextBoxPrice(), 40);
}

TEST_F(IngameLogicControllerTest, ClockSeededStageNeverKeepsTheSeedZero) {
    struct Case {
        std::vector<std::int64_t> ticks;  // the clock's answers in turn; the last one repeats
        std::int32_t seed;
    };
    // 0x30000 is 196608, three times 65536, so it leaves 0 when reduced to its low 16 bits, and
    // 0x30000 + 77 leaves 77.
    const Case cases[] = {
        {{0x30000 + 77}, 77},
        // A draw of 0 would read as "draw from the clock" on resume: the clock is asked again.
        {{0x30000, 0x30000 + 5}, 5},
        // A clock stuck on a multiple of 65536 still gives a stored, replayable seed.
        {{0x30000}, IngameLogicController::kFallbackSeed},
    };
    // Seed 0 in the setup asks for a draw from the clock, so the services' clock decides the
    // result.
    params.StageSetup.RandomSeed = 0;
    for (const Case& c : cases) {
        std::size_t next = 0;
        IngameControllerServices services;
        // The index stops at the last entry: with two ticks the calls read entries 0, 1, 1 and so
        // on. The lambda refers to next and c, which both outlive the controller declared after
        // them.
        services.LocalTicks = [&c, &next] { return c.ticks[std::min(next++, c.ticks.size() - 1)]; };
        IngameLogicController controller;
        Start(controller, std::move(services));
        EXPECT_EQ(controller.Random().Seed(), c.seed);
    }
}

// A controller that follows a released one takes its managers from the shelf: the same stage plays to the
// same board, and nothing of the earlier controller's services (here its clock) is kept.
TEST_F(IngameLogicControllerTest, AControllerAfterAReleasedOneTakesItsManagersAndPlaysTheStageAlike) {
    std::vector<std::string> firstRows;
    const BoardModel* firstBoard = nullptr;
    // Lives outside the first controller's scope, so a clock wrongly kept by a later controller
    // would still have a counter to raise.
    int firstClockReads = 0;
    {
        IngameControllerServices services;
        services.LocalTicks = [&firstClockReads] {
            ++firstClockReads;
            return std::int64_t{0x30000 + 9};
        };
        IngameLogicController first;
        Start(first, std::move(services));
        ASSERT_EQ(RunUntil(first, IngameState::InputIdle).back(), IngameState::InputIdle);
        Swap(first);
        ASSERT_EQ(RunUntil(first, IngameState::InputIdle).back(), IngameState::InputIdle);
        firstRows = Rows(first.Board());
        firstBoard = &first.Board();
        // Release puts the managers on the shelf. The board's address was taken just before, to
        // recognise them when they come back.
        first.Release();
    }
    ASSERT_GE(IngameStageParts::ShelvedCount(), 1u);
    {
        IngameLogicController second;
        // The managers are taken when the controller is built, before Initialize or any start.
        EXPECT_EQ(&second.Board(), firstBoard);
        Start(second);
        ASSERT_EQ(RunUntil(second, IngameState::InputIdle).back(), IngameState::InputIdle);
        Swap(second);
        ASSERT_EQ(RunUntil(second, IngameState::InputIdle).back(), IngameState::InputIdle);
        EXPECT_EQ(Rows(second.Board()), firstRows);
        EXPECT_EQ(second.CommandQueue().GetLoggedCount(), 1);
    }
    // The earlier stages were checked for their boards. This one is made to draw its seed from a
    // clock, the one case where a clock left over from the first controller would be read.
    params.StageSetup.RandomSeed = 0;
    IngameLogicController clockSeeded;
    // The second controller was never released by hand, yet its managers are on the shelf again:
    // going out of scope is enough.
    EXPECT_EQ(&clockSeeded.Board(), firstBoard);
    const int readsBefore = firstClockReads;
    Start(clockSeeded);
    // The count has not moved, so the seed came from a clock other than the first controller's,
    // and it still may not be 0.
    EXPECT_EQ(firstClockReads, readsBefore);
    EXPECT_NE(clockSeeded.Random().Seed(), 0);
}

// A tower of the layout stands listed once the stage first waits for the player, so the first move's
// resolve can fire it; a stage after it on the same managers lists only its own towers.
TEST_F(IngameLogicControllerTest, TheLayoutsTowersAreListedByTheFirstTurn) {
    KXStageData* stage = SingletonHelper<KXStageCategory>::Instance()->GetStageByUID(3001);
    ASSERT_NE(stage, nullptr);
    // Edits the table row in place, turning the last cell, (3, 3), into a tower with 2 HP or back
    // into its quiet-board colour. The parameters are then filled again, because they do not
    // follow the row by themselves.
    const auto placeTower = [this, stage](bool tower) {
        KXBlockInfo& corner = *stage->LayerData->BlockList.back();
        corner.BlockType = tower ? BlockType::Gimmick : test::ColourOfLetter(kQuietBoard[3][3]);
        corner.BlockTypeExt = tower ? GimmickType::G_TransmissionTower : GimmickType::None;
        corner.HP = tower ? 2 : 0;
        ASSERT_TRUE(StageSetupBuilder::FillStageSetupByUID(params, 3001));
    };
    // The order matters: the stage with the tower comes first, so a tower left in the reused
    // managers would make the second count 1 instead of 0.
    for (const bool tower : {true, false}) {
        placeTower(tower);
        IngameLogicController controller;
        Start(controller);
        ASSERT_EQ(RunUntil(controller, IngameState::InputIdle).back(), IngameState::InputIdle);
        const BoardModel& board = controller.Board();
        ASSERT_EQ(board.GetTransmissionTowerCount(), tower ? 1 : 0);
        if (tower) {
            EXPECT_EQ(board.GetTransmissionTower(0), board.GetCell(3, 3));
        }
    }
}

TEST_F(IngameLogicControllerTest, ResumeWhoseMoveFailsShowsTheErrorAndStopsTheReplay) {
    params.StartMode = StartMode::LoadLastStage;
    // No block of this small board carries these ids, so the replay cannot carry out the command.
    params.Commands.push_back(IngameCommand::Create(IngameCommandType::SwapBlock, 999999, 999998, 0));
    // The bus, store and popups are declared before the controller and so outlive it, as the
    // services hold plain pointers to them.
    StageMessages bus;
    RecordingResumeStore store;
    RecordingPopups popups;
    IngameControllerServices services;
    services.ResumeStore = &store;
    services.Popups = &popups;
    IngameLogicController resumed;
    Start(resumed, std::move(services));
    ASSERT_TRUE(resumed.IsFastForwarding());
    for (int frame = 0; frame < 30 && startedCalls == 0; ++frame) {
        backend.Step(1);
    }
    // The start callback comes once even though the replay failed, so a scene that waits for it is
    // not left hanging.
    EXPECT_EQ(startedCalls, 1);
    EXPECT_FALSE(resumed.IsFastForwarding());
    EXPECT_FALSE(resumed.IsReplaying());
    // A failed replay must undo the fast-forward just as a finished one does, or the board would
    // go on ignoring its directs behind the popup.
    EXPECT_FALSE(host.IgnoreDirect);
    EXPECT_FALSE(resumed.RenderManager().IsSkippingDirects());
    // The stored stage is dropped, so the same broken record is not offered for another resume.
    EXPECT_EQ(store.Clears, 1);
    EXPECT_EQ(popups.DataErrors, 1);
    ASSERT_TRUE(popups.Confirm);
    // The machine stops: no state runs any more, so nothing is replayed or recorded behind the popup.
    for (int frame = 0; frame < 5; ++frame) {
        backend.Step(1);
        resumed.TickFrame();
    }
    EXPECT_EQ(resumed.Machine()->GetCurrentStateId(), IngameState::None);
    EXPECT_EQ(startedCalls, 1);
    EXPECT_EQ(popups.DataErrors, 1);
    // Confirming the error leaves the stage for the field.
    EXPECT_TRUE(bus.received.empty());
    // Until now the bus was empty: the popup alone does not end the stage. The Tick that follows
    // delivers what the confirm has posted.
    popups.Confirm();
    bus.dispatcher.Tick();
    ASSERT_EQ(bus.received.size(), 1u);
    EXPECT_EQ(bus.received[0]->Kind(), static_cast<std::int32_t>(SceneMessageKind::EndStage));
}

TEST_F(IngameLogicControllerTest, RestartSendsTheNewStageOnlyWhenTheAnswerNamesAFieldRow) {
    // Gives the stage a field row, which the restart needs in order to turn the answered level
    // into a stage.
    tables.AddField(3001);
    struct Case {
        bool success;
        std::int32_t level;
        std::size_t messages;
    };
    // Level 1 with success sends one message. A refused request sends none even with a good level,
    // and neither does a success that answers level 7, for which no row exists.
    for (const Case c : {Case{true, 1, 1}, Case{false, 1, 0}, Case{true, 7, 0}}) {
        SCOPED_TRACE(c.level);
        StageMessages bus;
        ScriptedEnterRequests requests;
        requests.Success = c.success;
        requests.AnsweredLevel = c.level;
        IngameControllerServices services;
        services.EnterRequests = &requests;
        IngameLogicController controller;
        Start(controller, std::move(services));
        controller.RestartStage();
        // The request goes out in all three cases. It is the answer that decides whether a message
        // follows.
        EXPECT_EQ(requests.Sent, std::vector<std::string>{"Normal"});
        ASSERT_EQ(bus.received.size(), c.messages);
        if (c.messages > 0) {
            const auto& restart = static_cast<const StartStageImmediateMessage&>(*bus.received[0]);
            // The pointer form of any_cast gives null when another type is stored, so a wrong
            // payload fails the next check instead of throwing.
            const auto* started = std::any_cast<IngameStartParams>(&restart.StartParams);
            ASSERT_NE(started, nullptr);
            EXPECT_EQ(started->StageSetup.StageUID, 3001u);
        }
    }
}

TEST_F(IngameLogicControllerTest, GiveUpStopsTheStatesAndEndsTheStageAtOnce) {
    StageMessages bus;
    IngameLogicController controller;
    Start(controller);
    ASSERT_EQ(RunUntil(controller, IngameState::InputIdle).back(), IngameState::InputIdle);
    controller.GiveUp();
    // The states have stopped and the message has arrived without another frame or a Tick of the
    // bus, unlike the end that follows a confirmed error.
    EXPECT_EQ(controller.Machine()->GetCurrentStateId(), IngameState::None);
    ASSERT_EQ(bus.received.size(), 1u);
    EXPECT_EQ(bus.received[0]->Kind(), static_cast<std::int32_t>(SceneMessageKind::EndStage));
    EXPECT_EQ(static_cast<const EndStageMessage&>(*bus.received[0]).EndMode, EndStageMode::None);
}

// Writes each call as a short text in order. Delays are cut to whole numbers, so the tests use
// whole values such as 2.0f.
struct RecordingFocusView final : ITutorialFocusView {
    std::vector<std::string> Calls;
    void SetAddHighBlockPanelDepth(int depth) override { Calls.push_back("high " + std::to_string(depth)); }
    void SetBlockPanelDepthForFocus(bool focus) override {
        Calls.push_back(focus ? "panel on" : "panel off");
    }
    void ShowTutorialFocusLocker(const std::vector<BoardPoint>& cells, float delay, float) override {
        Calls.push_back("show " + std::to_string(cells.size()) + " after " +
                        std::to_string(static_cast<int>(delay)));
    }
    void HideTutorialFocusLockerAll(float delay) override {
        Calls.push_back("hide after " + std::to_string(static_cast<int>(delay)));
    }
};

TEST_F(IngameLogicControllerTest, TutorialFocusChangesOnlyWhenTheFlagChanges) {
    RecordingFocusView view;
    IngameControllerServices services;
    services.TutorialFocus = &view;
    IngameLogicController controller;
    Start(controller, std::move(services));
    const std::vector<BoardPoint> cells = {{1, 0}, {1, 1}};
    controller.SetTutorialFocus(true, true, cells, 2.0f);
    controller.SetTutorialFocus(true, false, cells, 0.0f);
    controller.SetTutorialFocus(false, false, {}, 1.0f);
    // The first call gives three entries. The second gives none although its other arguments
    // differ, because the focus is already on. The third gives only the hide.
    EXPECT_EQ(view.Calls, (std::vector<std::string>{"high 5", "panel on", "show 2 after 2", "hide after 1"}));
}

}  // namespace
}  // namespace kx
