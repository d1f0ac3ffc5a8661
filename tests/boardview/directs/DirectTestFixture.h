/*
 * Provides the test bed for directs: a queue bound to the board view's pool, mapper and sound,
 * with an effect player that records calls instead of showing anything. A test places blocks,
 * queues a record with Queue, fills it in, and steps time with Frame. It then reads the recorded
 * effects, the played sounds and the state of the actors.
 */
#pragma once

#include <string>
#include <vector>

#include "board/directs/NoticeDirectData.h"
#include "boardview/actions/BlockActionState.h"
#include "boardview/directs/DirectQueue.h"
#include "boardview/directs/IDirectEffectPlayer.h"
#include "tests/boardview/support/BoardViewFixture.h"

namespace kx::testing {

class RecordingDirectEffects final : public IDirectEffectPlayer {
public:
    struct SwapMove {
        engine::Vec3 from;
        engine::Vec3 to;
        float duration;
    };
    void PrepareForBoard(const StageBlockKinds&) override {}
    void PlayBlockSwapMove(engine::Vec3 from, engine::Vec3 to, float duration) override {
        swapMoves.push_back({from, to, duration});
    }
    void PlayGameWinAnim() override { ++gameWinCount; }
    void PlayBlockDestroyed(BlockType block, engine::Vec3 position, float) override {
        destroyed.push_back({block, position});
    }
    void PlayBlockMatchEffect(engine::Vec3 position) override { matchEffects.push_back(position); }
    // Keeps just the position and the two layout flags; the block and gimmick kinds are dropped.
    void PlayBlockMergeComplete(engine::Vec3 position, bool sideBySide, bool firstOnTop, BlockType,
                                GimmickType, BlockType, GimmickType) override {
        mergeCompletes.push_back({position, sideBySide, firstOnTop});
    }
    void PlayBlockMakeSpecialBlockCell(engine::Vec3 position) override { cellEffects.push_back(position); }
    void PlayIceBrickDecreaseHP(engine::Vec3) override { hits.push_back("ice"); }
    void PlayBubbleDecreaserHP(int, engine::Vec3) override { hits.push_back("bubble"); }
    void PlayGimmickBrickHit(int, engine::Vec3) override { hits.push_back("brick"); }
    void PlayShuffle(engine::Vec3 position) override { shuffles.push_back(position); }
    void PlayBlockMakeBuilding(BlockType, engine::Vec3, float) override { ++makeBuildingCount; }

    struct Destroyed {
        BlockType block;
        engine::Vec3 position;
    };
    struct MergeComplete {
        engine::Vec3 position;
        bool sideBySide;
        bool firstOnTop;
    };
    std::vector<SwapMove> swapMoves;
    std::vector<Destroyed> destroyed;
    std::vector<engine::Vec3> matchEffects;
    std::vector<MergeComplete> mergeCompletes;
    std::vector<engine::Vec3> cellEffects;
    // Ice, bubble and brick hits share one list, so a test can check their order across kinds.
    std::vector<std::string> hits;
    std::vector<engine::Vec3> shuffles;
    int gameWinCount = 0;
    int makeBuildingCount = 0;
};

// A direct queue bound to the fixture's board view; frames step the queue, then the block actors.
class DirectTestFixture : public BoardViewFixture {
protected:
    // The base comes first because the pool, mapper and sound belong to it. Board and session stay
    // unset here; a fixture that needs them releases the queue and binds it again.
    void SetUp() override {
        BoardViewFixture::SetUp();
        DirectContext context;
        context.blockPool = &pool;
        context.mapper = &mapper;
        context.sound = &sound;
        context.effects = &directEffects;
        queue.Init(context);
    }
    // The queue is released while the pool and mapper it was bound to are still set up.
    void TearDown() override {
        queue.Release();
        BoardViewFixture::TearDown();
    }

    // The time given is the length of each frame, not the total: Frame(0.05, 3) advances 0.15 s.
    // Time moves first so that both ticks see the new frame, and the queue ticks before the pool
    // so that an action started by a direct is stepped in the same frame.
    void Frame(double seconds = 1.0 / 60.0, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::Time::BeginFrame(seconds);
            queue.Tick();
            pool.Tick();
        }
    }

    // Returns a reference to a record the queue already owns. It stays valid after the move, since
    // only ownership changes hands, but it should be filled before the next Frame, when the record
    // may start and later return to the pool. T must be a kind for which TakeData has a record,
    // because the result is dereferenced at once.
    template <typename T>
    T& Queue(float delay = 0.0f) {
        std::unique_ptr<DirectData> record = queue.TakeData(T::KindValue);
        T& typed = dynamic_cast<T&>(*record);
        typed.Delay = delay;
        queue.Enqueue(std::move(record));
        return typed;
    }

    // An idle actor has no current action and reports None, so tests can compare without a null
    // check.
    static BlockActionStateType Current(const IngameBlockActor* actor) {
        return actor->GetCurrentAction() ? actor->GetCurrentAction()->GetStateType()
                                         : BlockActionStateType::None;
    }

    RecordingDirectEffects directEffects;
    DirectQueue queue;
};

}  // namespace kx::testing
