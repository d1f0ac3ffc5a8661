/*
 * Checks what the stage start, mission flight, reward, gimmick, notice and idle wave directs ask
 * of the screen, the sounds and the block actors, and when. The tests share one pattern: queue a
 * record, step frames, then compare the recorded calls and their game times with the expected
 * ones. Times are compared with a slack of a few frames, since a direct acts only on whole frames.
 * A direct can leave the queue while its flight is still in the air; the session's pending count
 * then tells whether the logic is still held.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardModel.h"
#include "boardview/actions/BlockActionParam.h"
#include "boardview/directs/NoticeDirects.h"
#include "tests/boardview/directs/ScreenDirectFixture.h"

namespace kx {
namespace {

using testing::ScreenDirectFixture;

class StageStartDirectTest : public ScreenDirectFixture {
protected:
    // Game time at which the direct ended, or -1.
    float RunUntilIdle(int limit = 600) {
        // A frame is stepped before the queue is asked, so the result is at least one frame after
        // the call. The default limit of 600 frames gives a direct 10 s before the search gives
        // up.
        for (int i = 0; i < limit; ++i) {
            GameFrame();
            if (!queue.IsBusy()) {
                return engine::Time::GetTime();
            }
        }
        return -1;
    }
};

TEST_F(StageStartDirectTest, TheMissionBarShowsWhenTheLongerOfScreenAndBannerHasRun) {
    struct Case {
        float show;
        float banner;
    };
    // Each length is the longer one once: the first row waits 2.0 s for the banner, the second 1.2
    // s for the screen. The other length is at least 0.4 s away, far outside the slack of two
    // frames, so waiting for the wrong one fails.
    for (const Case row : {Case{1.2f, 2.0f}, Case{1.2f, 0.8f}}) {
        // Clears the counters and times of the previous row; without this the second row would
        // count two show animations and two banners.
        screen = {};
        screenEffects = {};
        screen.showDuration = row.show;
        screenEffects.bannerLength = row.banner;
        const float start = engine::Time::GetTime();
        Queue<DirectStageStartData>();
        const float ended = RunUntilIdle();
        const float wait = std::max(row.show, row.banner);
        EXPECT_EQ(screen.showAnimations, 1);
        EXPECT_EQ(screenEffects.Names(), std::vector<std::string>{"banner"});
        EXPECT_TRUE(screen.iconsShown);
        EXPECT_NEAR(screen.iconsShownAt - start, wait, 2 * kFrame) << row.banner;
        // The icons show at the end of a frame; the direct ends at the queue's next tick.
        EXPECT_GE(ended, screen.iconsShownAt);
        // The extra 1e-4 takes up float rounding in the difference of two game times.
        EXPECT_LE(ended - screen.iconsShownAt, kFrame + 1e-4);
    }
}

TEST_F(StageStartDirectTest, TheBannerGetsOneIconPositionPerMissionInOrder) {
    Queue<DirectStageStartData>();
    GameFrame();
    // The fixture's round holds three missions. The size must stop the test on failure because the
    // loop indexes the list, expecting x values of 0, 10 and 20.
    ASSERT_EQ(screenEffects.bannerPositions.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(screenEffects.bannerPositions[static_cast<std::size_t>(i)],
                  screen.GetMissionIconObjectWorldPos(i));
    }
}

class MissionFlightDirectTest : public ScreenDirectFixture {
protected:
    // Queues a flight for block 1 at cell (2, 3). Whether that block has an actor is up to the
    // test, which calls PlaceBlock or leaves it out.
    void QueueMission(int missionIndex, bool complete, float delay = 0.3f) {
        Queue<DirectMoveTargetMissionBlockData>().Set(delay, Snapshot(1, 2, 3), missionIndex, complete);
    }
};

TEST_F(MissionFlightDirectTest, TheIconCountsWhenTheFlightLandsAndHoldsTheLogicUntilThen) {
    PlaceBlock(1, 2, 3);
    screenEffects.flightTime = 0.9f;
    QueueMission(1, false);
    GameFrame();
    // Read after the first frame, in which the direct has begun and the session is already held.
    const float start = engine::Time::GetTime();
    EXPECT_TRUE(session.HasPendingDirects());
    GameFrame();
    // The direct itself is over after two frames; from here only the pending count shows that the
    // flight goes on.
    EXPECT_FALSE(queue.IsBusy());
    float landed = -1;
    for (int i = 0; i < 200 && landed < 0; ++i) {
        GameFrame();
        if (!session.HasPendingDirects()) {
            landed = engine::Time::GetTime();
        }
    }
    // The delay of 0.3 s and the flight of 0.9 s add up to 1.2 s.
    EXPECT_NEAR(landed - start, 1.2f, 3 * kFrame);
    EXPECT_EQ(screen.increments, std::vector<int>{1});
    EXPECT_EQ(sound.played, std::vector<IngameSoundType>{IngameSoundType::Common_IncMission});
    EXPECT_EQ(screenEffects.Names(), (std::vector<std::string>{"mission start", "mission flight"}));
    EXPECT_EQ(screenEffects.flightTargets, std::vector<engine::Vec3>{screen.GetMissionIconObjectWorldPos(1)});
    // The effect starts at the actor's view position, which is why the block had to be placed
    // before queueing.
    EXPECT_EQ(screenEffects.calls[0].position, pool.GetActor(1)->GetViewWorldPosition());
}

TEST_F(MissionFlightDirectTest, ACompleteMissionStillShowsTheFlightWithoutCounting) {
    PlaceBlock(1, 2, 3);
    QueueMission(0, true);
    // One second is enough for the delay of 0.3 s and a flight of 0 s, so a count would have shown
    // up by now.
    GameFrame(60);
    EXPECT_EQ(screenEffects.Names(), (std::vector<std::string>{"mission start", "mission flight"}));
    EXPECT_TRUE(screen.increments.empty());
    EXPECT_TRUE(sound.played.empty());
    EXPECT_FALSE(session.HasPendingDirects());
}

TEST_F(MissionFlightDirectTest, ABlockGoneBeforeItsFlightFliesFromTheOriginAndReleasesTheCounter) {
    // No block is placed, so the pool has no actor for id 1 when the delay ends. The flight then
    // starts at the origin instead of the snapshot's cell, and the icon still counts, since
    // otherwise the logic would wait for a landing that never comes.
    QueueMission(2, false, 0.1f);
    GameFrame(60);
    ASSERT_FALSE(screenEffects.calls.empty());
    EXPECT_EQ(screenEffects.calls[0].position, (engine::Vec3{}));
    EXPECT_FALSE(session.HasPendingDirects());
    EXPECT_EQ(screen.increments, std::vector<int>{2});
}

TEST_F(MissionFlightDirectTest, FlushingTheQueueDropsFlightsWithoutCounting) {
    PlaceBlock(1, 2, 3);
    screenEffects.flightTime = 0.9f;
    QueueMission(0, false);
    // Two frames are about 0.03 s, so the flush comes while the delay of 0.3 s is still running.
    // The 2 s stepped afterwards would cover the full 1.2 s of delay and flight if it had
    // survived.
    GameFrame(2);
    queue.Flush();
    GameFrame(120);
    EXPECT_TRUE(screen.increments.empty());
}

TEST_F(MissionFlightDirectTest, RewardMaterialIsAddedWhenItsFlightLands) {
    // A flight of 0 s is the edge case: its reward is expected one frame after the start, not in
    // the same frame, hence the max with kFrame below.
    for (float flight : {0.5f, 0.0f}) {
        screen = {};
        screenEffects = {};
        screenEffects.flightTime = flight;
        Queue<DirectMakeRewardMaterialData>().Set(1, 2, 7);
        GameFrame(2);
        // Two frames have run and the direct started in the first, so one frame is taken off
        // again.
        const float started = engine::Time::GetTime() - static_cast<float>(kFrame);
        EXPECT_EQ(screenEffects.Names(), (std::vector<std::string>{"destroyed", "reward flight"}));
        EXPECT_EQ(screenEffects.calls[0].position, mapper.CellToWorld(1.0f, 2.0f));
        GameFrame(60);
        // The amount is 7 in both passes because screen is reset; otherwise the second pass would
        // read 14.
        EXPECT_EQ(screen.reward, 7);
        EXPECT_NEAR(screen.rewardAt - started, std::max(flight, static_cast<float>(kFrame)), 2 * kFrame);
        EXPECT_FALSE(session.HasPendingDirects());
    }
}

class GimmickDirectTest : public ScreenDirectFixture {};

TEST_F(GimmickDirectTest, EachHitOfABlockPlaysAStrongerHitUntilItsDataIsReset) {
    IngameBlockActor* brick = PlaceBlock(1, 2, 2);
    std::vector<int> indexes;
    for (int hit = 0; hit < 4; ++hit) {
        // A new record and snapshot are used for each hit, so the count can only live on in the
        // actor's own GimmickHit parameter.
        Queue<DirectGimmickHitData>().Set(Snapshot(1, 2, 2));
        GameFrame(2);
        indexes.push_back(
            brick->GetActionParam<BlockActionParam_GimmickHit>(BlockActionStateType::GimmickHit)->hitIndex);
    }
    EXPECT_EQ(indexes, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(queue.IsBusy());
}

TEST_F(GimmickDirectTest, ATowerDrawsAllLinesAtOnceAndChangesItsTargetsInOrderAfterTheLines) {
    for (bool flag : {false, true}) {
        screenEffects = {};
        for (std::uint32_t id : {1u, 2u, 3u}) {
            PlaceBlock(id, static_cast<int>(id), 1);
        }
        auto& tower = Queue<DirectGimmickChangeTransmissionTowerData>();
        tower.Flag = flag;
        tower.SetTower(Snapshot(1, 1, 1));
        tower.AddTarget(Snapshot(2, 2, 1));
        // The order of the AddTarget calls is the order in which the targets change: cell (2, 1),
        // then cell (3, 1).
        tower.AddTarget(Snapshot(3, 3, 1));
        const float start = engine::Time::GetTime();
        GameFrame(2);
        EXPECT_EQ(screenEffects.Names(), (std::vector<std::string>{"change", "line", "line"}));
        // Only the last sound is compared because the sound list is not cleared between the two
        // passes.
        EXPECT_EQ(sound.played.back(), IngameSoundType::Gimmick_ExecuteHeartingBox);
        float ended = -1;
        for (int i = 0; i < 300 && ended < 0; ++i) {
            GameFrame();
            if (!queue.IsBusy()) {
                ended = engine::Time::GetTime();
            }
        }
        const std::vector<std::string> names = screenEffects.Names();
        ASSERT_EQ(names.size(), 5u);
        EXPECT_EQ(screenEffects.calls[3].position, mapper.CellToWorld(2.0f, 1.0f));
        EXPECT_EQ(screenEffects.calls[4].position, mapper.CellToWorld(3.0f, 1.0f));
        const float changedAt = screenEffects.calls[3].at - start;
        // start is read before the first frame, so the change one second into the direct is seen a
        // frame later, at about 1.017 s.
        EXPECT_NEAR(changedAt, 1.0f + kFrame, 2 * kFrame);
        // With the flag the tower waits its extra delay after the change.
        EXPECT_NEAR(ended - start - changedAt, flag ? 0.6f : 0.0f, 2 * kFrame) << flag;
    }
}

TEST_F(GimmickDirectTest, APowerPlantWithoutATargetFiresNoShot) {
    PlaceBlock(1, 1, 1);
    // With a null target the plant does nothing visible: even its own change effect and the sound
    // stay away, and the direct still ends.
    Queue<DirectGimmickChangePowerplantData>().Set(Snapshot(1, 1, 1), nullptr);
    GameFrame(120);
    EXPECT_TRUE(screenEffects.calls.empty());
    EXPECT_TRUE(sound.played.empty());
    EXPECT_FALSE(queue.IsBusy());
}

TEST_F(GimmickDirectTest, APowerPlantShotChangesItsTargetWhenItLands) {
    PlaceBlock(1, 1, 1);
    PlaceBlock(2, 4, 4);
    Queue<DirectGimmickChangePowerplantData>().Set(Snapshot(1, 1, 1), Snapshot(2, 4, 4));
    GameFrame(2);
    EXPECT_EQ(screenEffects.Names(), (std::vector<std::string>{"change", "shot"}));
    EXPECT_EQ(sound.played, std::vector<IngameSoundType>{IngameSoundType::Gimmick_ExecutePowerplant});
    // 90 frames are 1.5 s, enough for the shot to land and the change at the target's cell (4, 4)
    // to follow.
    GameFrame(90);
    EXPECT_EQ(screenEffects.Names(), (std::vector<std::string>{"change", "shot", "change"}));
    EXPECT_EQ(screenEffects.calls[2].position, mapper.CellToWorld(4.0f, 4.0f));
}

TEST_F(GimmickDirectTest, ATowerCounterNeverShowsMoreThanItsActorShows) {
    IngameBlockActor* tower = PlaceBlock(1, 2, 2);
    tower->currValue01 = 2;
    auto snapshot = Snapshot(1, 2, 2);
    snapshot->ShownLevel = 5;
    Queue<DirectGimmickTransmissionTowerDecValueData>().Set(std::move(snapshot));
    GameFrame(2);
    // The lower of the two values wins: the actor shows 2 and the snapshot says 5, so the counter
    // stays at 2 while the hit effect still plays.
    EXPECT_EQ(tower->currValue01, 2);
    EXPECT_EQ(screenEffects.Names(), std::vector<std::string>{"tower hit"});
}

class NoticeEffectDirectTest : public ScreenDirectFixture {};

TEST_F(NoticeEffectDirectTest, NoticesPlayAtTheirCellsAndEndTheFrameAfter) {
    Queue<DirectIngameMakeBuildingData>().Set({2, 2}, 5);
    Queue<DirectImpossibleSwapBlockWarningData>().Set({3, 3});
    Queue<DirectImpossibleSwapBlockWarningData>().Set({4, 4});
    Queue<DirectImpossibleSelectBlockWarningData>().Set({5, 5});
    Queue<DirectGradePointPlusData>().GradePoints = 1200;
    // One frame plays all four notices, two of the same kind among them, in the order they were
    // queued. The grade refresh comes one frame later.
    GameFrame();
    EXPECT_EQ(screenEffects.Names(),
              (std::vector<std::string>{"building 5", "swap warning", "swap warning", "select warning"}));
    EXPECT_EQ(screenEffects.calls[0].position, mapper.CellToWorld(2.0f, 2.0f));
    EXPECT_EQ(screen.gradeRefreshes, 0);
    EXPECT_TRUE(queue.IsBusy());
    GameFrame();
    EXPECT_EQ(screen.gradeRefreshes, 1);
    EXPECT_FALSE(queue.IsBusy());
}

// The combo direct is played by hand: the queue's factory does not make it yet.
TEST_F(NoticeEffectDirectTest, TheComboNumberPlaysAtItsCellAndEndsAtTheFirstStep) {
    DirectContext context;
    context.mapper = &mapper;
    context.effects = &screenEffects;
    ComboPlusDirect direct;
    ASSERT_TRUE(direct.Bind(DirectKind::ComboPlus, context));
    auto record = std::make_unique<DirectComboPlusData>();
    record->ComboCount = 3;
    record->Cell = {1, 1};
    // Play takes over the record and shows the number at once; the direct then stays unfinished
    // until its first Tick.
    ASSERT_TRUE(direct.Play(std::move(record)));
    EXPECT_EQ(screenEffects.Names(), std::vector<std::string>{"combo 3"});
    EXPECT_EQ(screenEffects.calls[0].position, mapper.CellToWorld(1.0f, 1.0f));
    EXPECT_FALSE(direct.IsFinished());
    direct.Tick();
    EXPECT_TRUE(direct.IsFinished());
    direct.TakeData();
    direct.End();
}

// Blocks of column 0 at rows 2, 4 and 6 of a window over rows 2 to 6; a brick in row 3 only has its idle
// timer reset.
class EmotionWaveDirectTest : public ScreenDirectFixture {
protected:
    void SetUp() override {
        ScreenDirectFixture::SetUp();
        board.Init();
        board.Setup(7, 9, false);
        board.SetActiveWindow(2, 2, 2, 5);
        // The base has bound the queue without a board, which the wave needs for its rows, so the
        // queue is released and bound again.
        queue.Release();
        DirectContext context;
        context.blockPool = &pool;
        context.mapper = &mapper;
        context.board = &board;
        queue.Init(context);
        for (int row : {2, 3, 4, 6}) {
            BoardCell* cell = board.GetCell(0, row);
            // The id is 10 plus the row, so the brick in row 3 is block 13. Row 5 stays empty.
            cell->BlockId = static_cast<std::uint32_t>(10 + row);
            cell->BlockType = BlockType::Red;
            cell->GimmickType = row == 3 ? GimmickType::G_Brick : GimmickType::Normal;
            PlaceBlock(cell->BlockId, 0, row);
        }
    }
    float IdleDelayOf(int row) {
        return pool.GetActor(static_cast<std::uint32_t>(10 + row))
            ->GetActionParam<BlockActionParam_Idle>(BlockActionStateType::Idle)
            ->delay;
    }

    // Destroyed before the queue of the base class, which points to it; the release in TearDown
    // ends that binding in time.
    BoardModel board;
};

TEST_F(EmotionWaveDirectTest, RowsTurnIdleOneStepApartInTheWavesDirection) {
    ASSERT_EQ(board.ActiveY0, 2);
    ASSERT_EQ(board.GetActiveBottom(), 7);
    for (bool topDown : {true, false}) {
        // Set far above the limit checked below. After a reset, two frames can add only about
        // 0.033 s.
        pool.GetActor(13)->idleTimer = 5;
        Queue<DirectEmotionForcePlayData>().TopDown = topDown;
        GameFrame(2);
        const float step = 0.1f;
        // Top down the rows get their own index; bottom up the order turns round over the same rows.
        for (int row : {2, 4, 6}) {
            // Top down, rows 2, 4 and 6 wait 0.2, 0.4 and 0.6 s, counted from the board's row 0
            // and not from the window. Bottom up, the index is 8 minus the row, which gives 0.6,
            // 0.4 and 0.2 s.
            const int index = topDown ? row : 2 + 7 - 1 - row;
            EXPECT_NEAR(IdleDelayOf(row), step * static_cast<float>(index), 1e-5f)
                << topDown << " row " << row;
        }
        EXPECT_LT(pool.GetActor(13)->idleTimer, 0.05f) << topDown;
    }
}

}  // namespace
}  // namespace kx
