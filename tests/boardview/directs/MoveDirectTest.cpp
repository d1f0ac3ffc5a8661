#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "board/directs/MovePathData.h"
#include "board/directs/ShuffleDirectData.h"
#include "tests/boardview/directs/BoardDirectFixture.h"

namespace kx {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class MoveDirectTest : public testing::BoardDirectFixture {
protected:
    // Seconds of game time until the actor stops moving (its action ends), at most 5 s.
    float SecondsUntilIdle(IngameBlockActor* actor) {
        float seconds = 0.0f;
        while (actor->IsActionBusy() && seconds < 5.0f) {
            Frame(kFrame);
            seconds += static_cast<float>(kFrame);
        }
        return seconds;
    }
};

TEST_F(MoveDirectTest, ShuffleShowsTheEffectPausesThenGlidesWithStaggeredStarts) {
    IngameBlockActor* a = PlaceBlock(1, 0, 0);
    IngameBlockActor* b = PlaceBlock(2, 6, 8);
    auto& record = Queue<DirectShuffleData>();
    record.SetRect(0, 7, 0, 9);
    record.Blocks.push_back(Snapshot(1, 6, 8));
    record.Blocks.push_back(Snapshot(2, 0, 0));
    Frame(kFrame);
    ASSERT_EQ(directEffects.shuffles.size(), 1u);
    // The effect's centre is the middle cell (3, 4) of the rectangle.
    EXPECT_EQ(directEffects.shuffles[0], mapper.CellToWorld(3.0f, 4.0f));
    int pauseFrames = 0;
    while (!a->IsActionBusy() && pauseFrames < 120) {
        Frame(kFrame);
        ++pauseFrames;
    }
    // Nothing moves during the 1 s pause.
    EXPECT_NEAR(pauseFrames * kFrame, 1.0, 2.5 * kFrame);
    // The first of the random order starts after 0.1 s, the second after 0.18 s; both glide 1.33 s.
    std::vector<float> arrivals;
    float seconds = 0.0f;
    bool aMoving = true;
    bool bMoving = true;
    while ((aMoving || bMoving) && seconds < 5.0f) {
        Frame(kFrame);
        seconds += static_cast<float>(kFrame);
        for (auto [actor, moving] : {std::pair{a, &aMoving}, std::pair{b, &bMoving}}) {
            if (*moving && !actor->IsActionBusy()) {
                *moving = false;
                arrivals.push_back(seconds);
            }
        }
    }
    ASSERT_EQ(arrivals.size(), 2u);
    EXPECT_NEAR(arrivals[0], 0.1f + 1.33f, 0.05f);
    EXPECT_NEAR(arrivals[1], 0.18f + 1.33f, 0.05f);
    EXPECT_EQ(ViewOf(*a).position, mapper.CellToWorld(6.0f, 8.0f));
    EXPECT_EQ(ViewOf(*b).position, mapper.CellToWorld(0.0f, 0.0f));
    EXPECT_EQ(pool.GetActorAt(6, 8), a);
}

TEST_F(MoveDirectTest, MovingWalkRunsEveryHopWithinOneHopTime) {
    struct Case {
        int hops;
    };
    for (const Case c : {Case{1}, Case{3}}) {
        SCOPED_TRACE(c.hops);
        pool.ReleaseAllActors();
        pool.ResetGrid();
        IngameBlockActor* actor = PlaceBlock(1, 0, 2);
        auto& record = Queue<DirectMovingWalkData>();
        BlockMovePath& path = record.Paths.NextPath();
        path.SetSnapshot(Snapshot(1, c.hops, 2));
        std::vector<FallPathSegment> hops;
        for (int i = 0; i < c.hops; ++i) {
            FallPathSegment hop;
            hop.Turn = i;
            hop.From = {i, 2};
            hop.To = {i + 1, 2};
            hop.ExitSide = FulldownDirType::Left;
            hops.push_back(hop);
        }
        path.CopySegments(hops);
        Frame(kFrame);
        // 0.3 s wait, then all hops in 0.25 s, then the 0.1 s end delay at the hop-count speed.
        const float expected = 0.3f + 0.25f + 0.1f / static_cast<float>(c.hops);
        EXPECT_NEAR(SecondsUntilIdle(actor), expected, 0.04f);
        EXPECT_EQ(ViewOf(*actor).position, mapper.CellToWorld(static_cast<float>(c.hops), 2.0f));
        Frame(kFrame);
    }
}

}  // namespace
}  // namespace kx
