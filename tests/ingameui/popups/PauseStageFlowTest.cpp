/*
 * Runs the pause window against a real logic controller and checks what restart and give-up send
 * out. SetUp builds a small stage, starts it, ticks until the controller waits for input, and then
 * opens the window with actions that call the controller. From there a tap travels through the
 * popup into the controller, and comes out as a stage-enter request, a bus message or both. The
 * request recorder and the message receiver keep these for the tests to compare.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/messages/EndStageMessage.h"
#include "app/core/messages/SceneMessageKind.h"
#include "app/core/messages/StartStageImmediateMessage.h"
#include "foundation/messaging/MessageDispatcher.h"
#include "foundation/messaging/MessagePost.h"
#include "ingame/controller/IStageEnterRequests.h"
#include "ingame/controller/IngameLogicController.h"
#include "ingame/setup/StageSetupBuilder.h"
#include "ingameui/popups/pause/KXPopup_IngamePause.h"
#include "popups/core/helper/PopupHelper.h"
#include "tables/records/StageRecords.h"
#include "tests/ingame/support/StageTableFixture.h"
#include "tests/ingameui/popups/IngamePopupFixture.h"

namespace kx::testing {
namespace {

// The game server's stage-enter requests as the logic controller sends them; answers at once.
struct RecordingEnterRequests final : IStageEnterRequests {
    // The callback runs inside the call, so a confirmed restart goes through to its message within
    // the tap and the test needs no further frames.
    void EnterNormalStage(std::int32_t level, Callback callback) override {
        // The prefix tells the two kinds of request apart, and the number is the level asked for.
        sent.push_back("Normal " + std::to_string(level));
        callback(true, level);
    }
    void EnterNormalRandomStage(std::int32_t level, Callback callback) override {
        sent.push_back("NormalRandom " + std::to_string(level));
        callback(true, level);
    }
    std::vector<std::string> sent;
};

// Publishes a dispatcher of its own and listens for the two messages that can leave a stage. The
// dispatcher is in place before the receivers are added, and the destructor undoes this in reverse
// while the member still exists.
struct StageMessages final : IMessageReceiver {
    StageMessages() {
        SingletonHelper<MessageDispatcher>::SetInstance(&dispatcher);
        MessagePost::AddReceiver(static_cast<std::int32_t>(SceneMessageKind::EndStage), this);
        MessagePost::AddReceiver(static_cast<std::int32_t>(SceneMessageKind::StartStageImmediate), this);
    }
    ~StageMessages() override {
        MessagePost::RemoveReceiver(static_cast<std::int32_t>(SceneMessageKind::EndStage), this);
        MessagePost::RemoveReceiver(static_cast<std::int32_t>(SceneMessageKind::StartStageImmediate), this);
        SingletonHelper<MessageDispatcher>::SetInstance(nullptr);
    }
    // The constructor registers both kinds directly, so there is nothing to do here.
    void RegistReceiver(std::int32_t) override {}
    void UnregistReceiver(std::int32_t) override {}
    // Keeping the message pointers lets a test look into a message after its delivery.
    void OnMessageProc(const BusMessagePtr& message) override { received.push_back(message); }
    MessageDispatcher dispatcher;
    std::vector<BusMessagePtr> received;
};

// A running stage of field level 1 (a quiet 4 x 4 board) whose pause window carries the logic's restart
// and give-up, as the in-game screen wires them.
class PauseStageFlowTest : public IngamePopupFixture {
protected:
    static constexpr std::uint32_t kStageId = 3001;

    void SetUp() override {
        IngamePopupFixture::SetUp();
        // No two neighbours in a row or a column share a colour, so the board starts without a
        // match.
        const std::vector<std::string> rows = {"RGRP", "PRGY", "GYPS", "YSGP"};
        KXStageData& stage = tables.AddStage(kStageId, 4, 4);
        const BlockType kinds[] = {BlockType::Red, BlockType::Green, BlockType::Purple, BlockType::Yellow,
                                   BlockType::Sky};
        // Parallel to the kinds above: the position of a letter is the index of its block type, so
        // P at 2 is Purple. A letter missing here would index outside the array.
        const std::string letters = "RGPYS";
        for (auto& cell : stage.LayerData->BlockList) {
            const char c = rows[static_cast<std::size_t>(cell->Y)][static_cast<std::size_t>(cell->X)];
            cell->BlockType = kinds[letters.find(c)];
        }
        auto round = std::make_unique<KXStageRoundData>();
        round->Height = 4;
        for (BlockType type : kinds) {
            auto spawn = std::make_unique<KXGenDataInfo>();
            spawn->BlockType = type;
            spawn->Rate = 1;
            round->GenList.push_back(std::move(spawn));
        }
        auto mission = std::make_unique<KXRoundMissionData>();
        // The board starts with three red blocks, far from 99, so the mission is not fulfilled by
        // the time the window opens.
        mission->Count = 99;
        mission->BlockType = BlockType::Red;
        round->MissionDataList.push_back(std::move(mission));
        stage.StageRoundDataList.push_back(std::move(round));
        tables.AddField(kStageId);
        IngameStartParams params;
        params.FieldLevel = 1;
        params.PlayerData.PlayerId = IngamePlayerManager::kFirstPlayerId;
        // Looks the stage up by its id, so the stage and its field have to be in the tables by
        // now.
        ASSERT_TRUE(StageSetupBuilder::FillStageSetupByUID(params, kStageId));
        IngameControllerServices services;
        // The controller gets a plain pointer to a fixture member.
        services.EnterRequests = &requests;
        ASSERT_TRUE(controller.Initialize(std::move(services)));
        controller.StartStage(params);
        controller.StartGame();
        // Bounded at 60 frames, so a start that never reaches the idle state fails at the check
        // below instead of looping forever.
        for (int frame = 0; frame < 60 && controller.Machine()->GetCurrentStateId() != IngameState::InputIdle;
             ++frame) {
            Step();
            controller.TickFrame();
        }
        ASSERT_EQ(controller.Machine()->GetCurrentStateId(), IngameState::InputIdle);
        auto data = std::make_shared<KXPopup_IngamePause::PauseData>();
        data->restart = [this] { controller.RestartStage(); };
        data->giveUp = [this] { controller.GiveUp(); };
        data->SetCallbacks([](PopupData&) {}, [](PopupData&) {});
        ASSERT_TRUE(PopupHelper::OpenPopup(std::move(data)));
        Settle();
    }
    void TearDown() override {
        // The controller lets go before the base fixture takes down the settings and popups.
        controller.Release();
        IngamePopupFixture::TearDown();
    }

    // Members are destroyed in reverse order, so the controller goes first and the tables, bus and
    // requests it works with outlive it.
    test::StageTableFixture tables;
    StageMessages bus;
    RecordingEnterRequests requests;
    IngameLogicController controller;
};

TEST_F(PauseStageFlowTest, ConfirmedRestartAsksTheServerForTheSameStageAndStartsItAgain) {
    Tap(Button(PopupKind::IngamePause, "Restart"));
    Settle();
    EXPECT_TRUE(requests.sent.empty()) << "nothing is sent before the question is answered";
    Tap(Find(manager->GetPopup(PopupKind::Common), "Window/Buttons/YesNo/Yes"));
    EXPECT_EQ(requests.sent, std::vector<std::string>{"Normal 1"});
    // Guards the index below and shows that the restart posted one message, with no end of stage
    // beside it.
    ASSERT_EQ(bus.received.size(), 1u);
    const auto& restart = static_cast<const StartStageImmediateMessage&>(*bus.received[0]);
    // The pointer form of any_cast gives null for another type instead of throwing, which the next
    // check turns into a plain failure.
    const auto* started = std::any_cast<IngameStartParams>(&restart.StartParams);
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(started->StageSetup.StageUID, kStageId);
    EXPECT_FALSE(Shown(PopupKind::IngamePause));
}

TEST_F(PauseStageFlowTest, GiveUpStopsTheStageAndLeavesForTheFieldWithoutAskingTheServer) {
    Tap(Button(PopupKind::IngamePause, "GiveUp"));
    // Read with no frame in between: the state machine has already stopped when the tap returns.
    EXPECT_EQ(controller.Machine()->GetCurrentStateId(), IngameState::None);
    // Both message kinds are listened for, so a single EndStage also rules out a restart.
    ASSERT_EQ(bus.received.size(), 1u);
    EXPECT_EQ(bus.received[0]->Kind(), static_cast<std::int32_t>(SceneMessageKind::EndStage));
    EXPECT_EQ(static_cast<const EndStageMessage&>(*bus.received[0]).EndMode, EndStageMode::None);
    EXPECT_TRUE(requests.sent.empty());
    EXPECT_FALSE(Shown(PopupKind::IngamePause));
}

}  // namespace
}  // namespace kx::testing
