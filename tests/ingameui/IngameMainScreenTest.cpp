/*
 * Calls the main screen's methods directly, with no scene around it, and checks which parts it
 * shows, its panel depths, its guards and its button callbacks. The fixture registers the views,
 * creates and initialises the screen, and sets up a board of 4 by 6 cells with a mapper sized from
 * the screen's own cells. Tests about rounds fill the session with WithRounds and then call Show,
 * which hands session, board and mapper to the screen.
 */
#include <gtest/gtest.h>

#include "board/BoardModel.h"
#include "boardview/coords/BoardCoordMapper.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Node.h"
#include "engine/TemplateRegistry.h"
#include "engine/Time.h"
#include "foundation/resources/ResourceCache.h"
#include "foundation/resources/ResourceLoader.h"
#include "ingame/session/IngameSessionInfo.h"
#include "ingameui/main/KXUIIngameMain.h"
#include "ingameui/scene/IngameViews.h"

namespace kx {
namespace {

class IngameMainScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::Reset();
        engine::Time::Reset();
        ResourceLoader::Init();
        ResourceCache::Clear();
        // The registry is emptied first, so the views have to be registered again before the
        // screen is created.
        engine::TemplateRegistry::Clear();
        IngameViews::Register();
        screen = KXUIIngameMain::Create();
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(KXUIIngameMain::Get(), screen);
        screen->Initialize({});
        board.Setup(4, 6, false);
        mapper.Setup(4, 6, screen->GetUICellSizeX(), screen->GetUICellSizeY());
    }
    void TearDown() override {
        screen->Release();
        ResourceCache::Clear();
        engine::TemplateRegistry::Clear();
    }
    // The current round counts from 1: of three rounds, 1 has none above it and 3 has none below.
    void WithRounds(int count, int current) {
        session.Rounds.resize(static_cast<std::size_t>(count));
        session.RoundNumber = current;
    }
    void Show() {
        screen->Settings(nullptr, &mapper, &board, &session);
        screen->SetBoardInfo(session, board);
    }

    engine::Engine engine;
    // The backend takes a reference to the engine, so the engine is declared before it.
    engine::HeadlessBackend backend{engine, 1.0 / 60.0};
    KXUIIngameMain* screen = nullptr;
    // Show passes the addresses of these three to the screen. They are members so that they still
    // exist when TearDown releases it.
    BoardModel board;
    BoardCoordMapper mapper;
    IngameSessionInfo session;
};

TEST_F(IngameMainScreenTest, MultiRoundBackgroundsShowAboveAndBelowTheRoundsThatExist) {
    struct Case {
        int rounds, current;
        bool top, bottom;
    };
    for (const Case& c : {Case{1, 1, false, false}, Case{3, 1, false, true}, Case{3, 2, true, true},
                          Case{3, 3, true, false}}) {
        WithRounds(c.rounds, c.current);
        Show();
        EXPECT_EQ(screen->m_MultiRoundBGTop->IsActiveSelf(), c.top) << c.rounds << "/" << c.current;
        EXPECT_EQ(screen->m_MultiRoundBGBottom->IsActiveSelf(), c.bottom) << c.rounds << "/" << c.current;
    }
    // Half the active rows above and below the board's middle.
    EXPECT_FLOAT_EQ(screen->m_MultiRoundBGPanelTop->GetClipOffset().y, 3 * 78.0f);
    // The board has 6 rows, so the offsets are 3 rows of 78 units: 234 up and 234 down.
    EXPECT_FLOAT_EQ(screen->m_MultiRoundBGPanelBottom->GetClipOffset().y, -3 * 78.0f);
}

TEST_F(IngameMainScreenTest, WhileDirectsAreIgnoredTheScreenStaysAsItIs) {
    WithRounds(1, 1);
    Show();
    screen->SetIgnoreDirect(true);
    screen->SetActiveNotMatchUIGroup(true);
    screen->SetActiveNotmatchBlockLockerGroup(true);
    screen->AddRewardMaterial(5);
    screen->StartBlockSelectMode(false);
    EXPECT_FALSE(screen->m_NotmatchUIGroup->IsActiveSelf());
    EXPECT_FALSE(screen->m_NotmatchBlockLockerGroup->IsActiveSelf());
    EXPECT_EQ(screen->GetRewardMaterial(), 0);
    EXPECT_FALSE(screen->IsBlockSelectMode());
    // The result lockers are not guarded.
    screen->SetActiveResultRoundClearLockerGroup(true);
    EXPECT_TRUE(screen->m_ResultGameRoundClearLocker->IsActiveSelf());
    // Initialize also drops the ignore flag, so a screen that is set up again reacts to directs.
    screen->Initialize({});
    EXPECT_FALSE(screen->GetIgnoreDirect());
}

TEST_F(IngameMainScreenTest, TheSkipActionRunsAtMostOnce) {
    int skips = 0;
    // With no action set this call does nothing, and it does not use up the action set afterwards.
    screen->OnFinishTimeSkip();
    screen->SetFinishTimeSkipFunc([&] { ++skips; });
    screen->OnFinishTimeSkip();
    screen->OnFinishTimeSkip();
    EXPECT_EQ(skips, 1);
}

TEST_F(IngameMainScreenTest, BlockSelectModeStartsAndEndsOnce) {
    screen->CancelBlockSelectMode();
    EXPECT_FALSE(screen->IsBlockSelectMode());
    screen->StartBlockSelectMode(true);
    screen->StartBlockSelectMode(true);
    EXPECT_TRUE(screen->IsBlockSelectMode());
    // Two starts do not nest: a single cancel ends the mode.
    screen->CancelBlockSelectMode();
    EXPECT_FALSE(screen->IsBlockSelectMode());
}

TEST_F(IngameMainScreenTest, TheTopBarAndBackgroundsStayAboveTheBoard) {
    screen->SetBlockPenelDepth(-1);
    EXPECT_EQ(screen->m_TopPanel->GetDepth(), 9);
    EXPECT_EQ(screen->m_MultiRoundBGPanelTop->GetDepth(), 8);
    // The block panel lands on 5 here, below the 8 of the round background and the 9 of the top
    // bar.
    EXPECT_EQ(screen->GetUIBoard()->m_BlockPanel->GetDepth(), 5);
    screen->SetBlockPenelDepthForFocus(true);
    EXPECT_EQ(screen->GetUIBoard()->m_BlockPanel->GetDepth(), 96);
    EXPECT_EQ(screen->m_TopPanel->GetSortingOrder(), -2);
}

TEST_F(IngameMainScreenTest, TheButtonsCallTheScenesCallbacks) {
    int giveUps = 0, options = 0;
    IngameMainCallbacks callbacks;
    callbacks.giveUp = [&] { ++giveUps; };
    callbacks.option = [&] { ++options; };
    screen->Initialize(std::move(callbacks));
    screen->OnClickGoToField();
    screen->OnClickOption();
    screen->OnClickShowBuildingInfo();
    EXPECT_EQ(giveUps, 1);
    EXPECT_EQ(options, 1);
    // Clear drops the callbacks, so the next click leaves the count at 1. The lambdas refer to
    // locals of this test, which are gone by the time TearDown runs.
    screen->Clear();
    screen->OnClickGoToField();
    EXPECT_EQ(giveUps, 1);
}

}  // namespace
}  // namespace kx
