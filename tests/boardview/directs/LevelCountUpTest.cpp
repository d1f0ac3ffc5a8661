/*
 * Checks the count-up shown when a merge block is made: the displayed level climbs step by step to
 * the level in the create spec. The count-up runs over many frames as a routine, so these tests
 * step a headless engine instead of only beginning a time frame. The session's running direct
 * count tells whether a count-up is still active.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/BlockSnapshot.h"
#include "board/directs/SnapshotDirectData.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "ingame/session/IngameSessionInfo.h"
#include "tests/boardview/directs/DirectTestFixture.h"

namespace kx {
namespace {

using testing::DirectTestFixture;

constexpr double kFrame = 1.0 / 60.0;

// A running engine, so the queue has a routine host and the count-up runs as the game runs it.
class LevelCountUpTest : public DirectTestFixture {
protected:
    void SetUp() override {
        DirectTestFixture::SetUp();
        // The base binding has no session, so the queue is released and bound again with one; the
        // tests read the running count from it.
        queue.Release();
        DirectContext context;
        context.blockPool = &pool;
        context.mapper = &mapper;
        context.sound = &sound;
        context.effects = &directEffects;
        context.session = &session;
        queue.Init(context);
    }

    // Replaces Frame here: the backend step advances the engine and its routines by one frame of
    // kFrame, so no separate BeginFrame is needed. The queue and then the pool follow, as in
    // Frame.
    void GameFrame() {
        backend.Step(1);
        queue.Tick();
        pool.Tick();
    }

    // A merge block of level `level` made at (2, 2) from a block that shows `shownLevel`.
    IngameBlockActor* MakeBlock(int shownLevel, int level) {
        IngameBlockActor* actor = PlaceBlock(1, 2, 2);
        // The count-up starts from the level the actor shows, so this must be set before the
        // record is played.
        actor->currValue01 = shownLevel;
        BoardCell cell;
        cell.BlockId = 1;
        cell.BlockType = BlockType::Red;
        cell.GimmickType = GimmickType::Normal;
        auto snapshot = BlockSnapshot::Create(cell, 0.0f);
        snapshot->Position = {2, 2};
        snapshot->MakesBlock = true;
        BlockCreateSpec spec;
        spec.Set(BlockType::MatchMerge0, GimmickType::G_VezidErere, PropType::None, 0, level, 0, 0, 0);
        // The spec keeps block id 1, so the made block is shown by the actor that is already in
        // the cell.
        spec.SetBlockId(1);
        snapshot->CreateSpec = spec;
        Queue<DirectBlockDestroyListData>().AddBlock(std::move(snapshot));
        return actor;
    }

    struct Shown {
        int level;
        float at;
    };
    // Compares the level after each frame and notes each change with the time at which that frame
    // began. Two changes within one frame would appear as one entry.
    std::vector<Shown> RunAndWatch(IngameBlockActor* actor, float seconds) {
        std::vector<Shown> shown;
        int last = actor->currValue01;
        for (float t = 0.0f; t < seconds; t += static_cast<float>(kFrame)) {
            GameFrame();
            if (actor->currValue01 != last) {
                last = actor->currValue01;
                shown.push_back({last, t});
            }
        }
        return shown;
    }

    // The engine is declared before the backend because the backend is constructed with a
    // reference to it. Both exist before SetUp runs, so the queue is bound with the engine in
    // place.
    engine::Engine engine;
    engine::HeadlessBackend backend{engine, kFrame};
    IngameSessionInfo session;
};

// Going from 1 to 5 shows 2, 3, 4 and 5, which makes four changes. The first step has no building
// effect, so three effects are counted, while the high chip sound plays once for the whole
// count-up.
TEST_F(LevelCountUpTest, CountsUpOneLevelEveryHalfSecondWithBuildingEffectsFromTheSecondStep) {
    IngameBlockActor* actor = MakeBlock(1, 5);
    const std::vector<Shown> shown = RunAndWatch(actor, 4.0f);
    ASSERT_EQ(shown.size(), 4u);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].level, static_cast<int>(i) + 2);
        if (i > 0) {
            // 0.5 s of waiting plus the end of that frame.
            EXPECT_NEAR(shown[i].at - shown[i - 1].at, 0.5f + kFrame, 0.02f);
        }
    }
    EXPECT_EQ(directEffects.makeBuildingCount, 3);
    EXPECT_EQ(std::count(sound.played.begin(), sound.played.end(), IngameSoundType::Common_MakeHighChip), 1);
    EXPECT_EQ(session.RunningDirectCount, 0);
    EXPECT_FALSE(actor->levelChanging);
}

// With 3 shown and 3 as the target there is nothing to climb, yet the direct still holds the
// session count for one wait of about 0.5 s. The held time is summed from the frames in which the
// count is above zero, hence the tolerance of about two frames.
TEST_F(LevelCountUpTest, TargetAlreadyShownAppliesOnceAndEndsAfterOneWait) {
    IngameBlockActor* actor = MakeBlock(3, 3);
    float heldFor = 0.0f;
    for (float t = 0.0f; t < 2.0f; t += static_cast<float>(kFrame)) {
        GameFrame();
        if (session.RunningDirectCount > 0) {
            heldFor += static_cast<float>(kFrame);
        }
    }
    EXPECT_EQ(actor->currValue01, 3);
    EXPECT_EQ(directEffects.makeBuildingCount, 0);
    EXPECT_NEAR(heldFor, 0.5f + kFrame, 0.04f);
}

TEST_F(LevelCountUpTest, FlushStopsTheCountUpUnlessHeadless) {
    struct Case {
        bool headless;
        int counter;
    };
    // A plain flush stops the routine and brings the count back to 0. A headless flush leaves the
    // routine running, so the count stays at 1 and the level goes on rising.
    for (const Case c : {Case{false, 0}, Case{true, 1}}) {
        SCOPED_TRACE(c.headless);
        pool.ReleaseAllActors();
        pool.ResetGrid();
        IngameBlockActor* actor = MakeBlock(1, 5);
        // The flush must hit a count-up that has already begun, so frames run until the session
        // reports it.
        while (session.RunningDirectCount == 0) {
            GameFrame();
        }
        queue.Flush(c.headless);
        EXPECT_EQ(session.RunningDirectCount, c.counter);
        const int reached = actor->currValue01;
        // 0.6 s is longer than one 0.5 s step, so a routine that is still alive must change the
        // level at least once.
        RunAndWatch(actor, 0.6f);
        EXPECT_EQ(actor->currValue01 == reached, !c.headless);
        // Stops the count-up that the headless case left running, so it does not outlive the case.
        queue.Flush(false);
    }
}

}  // namespace
}  // namespace kx
