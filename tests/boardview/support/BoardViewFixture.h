/*
 * Runs the block actor pool against fake views and recorders, so a test can check what actors do
 * without real assets. SetUp registers the view source and sets up the mapper before it
 * initialises the pool; PlaceBlock then makes an actor, gives it a view and puts it on a cell.
 * Step moves time and ticks the pool, after which a test reads the recorders or the state kept by
 * the view.
 */
#pragma once

#include <gtest/gtest.h>

#include "boardview/actors/IngameBlockActor.h"
#include "boardview/actors/RenderBlockPool.h"
#include "boardview/coords/BoardCoordMapper.h"
#include "boardview/feedback/IIngameEffectManager.h"
#include "boardview/feedback/IIngameSoundSystem.h"
#include "engine/Time.h"
#include "foundation/singleton/SingletonHelper.h"
#include "tests/boardview/support/FakeBlockView.h"

namespace kx::testing {

class RecordingSound final : public IIngameSoundSystem {
public:
    void Play(IngameSoundType type) override { played.push_back(type); }
    std::vector<IngameSoundType> played;
};

class RecordingEffects final : public IIngameEffectManager {
public:
    void PlayBlockMakeSpecialBlock(engine::Vec3) override { ++makeSpecialCount; }
    int makeSpecialCount = 0;
};

// A 7 x 9 board of 100-unit cells without a layer (world = layer-local), default tuning, fake views and
// frames stepped by hand.
class BoardViewFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        SingletonHelper<IBlockViewSource>::SetInstance(&views);
        mapper.Setup(7, 9, 100, 100);
        pool.Init(nullptr, nullptr, nullptr, &mapper, &sound, &effects, nullptr);
        pool.ResetGrid();
    }
    void TearDown() override {
        // Released first, while the fake source is still registered for whatever the pool asks of
        // it.
        pool.Release();
        SingletonHelper<IBlockViewSource>::SetInstance(nullptr);
        engine::Time::Reset();
    }

    // A bound actor with a view, placed at the cell and drawn there.
    IngameBlockActor* PlaceBlock(std::uint32_t id, int x, int y) {
        pool.CreateActor(id);
        IngameBlockActor* actor = pool.GetActor(id);
        actor->EnsureView();
        actor->SetBlockData(BlockType::Red, GimmickType::Normal, PropType::None, 0, 0, 0, 0, 0, 0, 0, 0);
        pool.SetActorAt(actor, x, y);
        actor->SnapToCell();
        return actor;
    }
    static FakeBlockView& ViewOf(const IngameBlockActor& actor) {
        // The cast is unchecked: it relies on views coming from the fake source, and the actor
        // must already have one.
        return *static_cast<FakeBlockView*>(actor.GetView());
    }
    void Step(double seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Time moves before the tick: Step(0.1, 3) gives three ticks of 0.1, not one of 0.3.
            engine::Time::BeginFrame(seconds);
            pool.Tick();
        }
    }

    FakeBlockViewSource views;
    RecordingSound sound;
    RecordingEffects effects;
    BoardCoordMapper mapper;
    RenderBlockPool pool;
};

}  // namespace kx::testing
