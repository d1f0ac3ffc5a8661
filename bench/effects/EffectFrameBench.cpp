// A frame with 200 live effects over the board (bursts and match flashes ending and being replaced from
// the pool as the game does), beside the plain reference: 200 sprites moved and faded in a loop, in the
// same headless frames. A second pair counts the pool's allocations once it has warmed up: spawning and
// ending effects should allocate nothing, against a loop that makes and drops the same number of nodes.
#include <benchmark/benchmark.h>

#include <vector>

#include "boardview/views/UIBlockPool.h"
#include "engine/Destroy.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Node.h"
#include "engine/TemplateRegistry.h"
#include "engine/Time.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "foundation/resources/ResourceCache.h"
#include "foundation/resources/ResourceLoader.h"
#include "ingameui/effects/IngameEffectManager.h"
#include "ingameui/effects/KXUIEffect.h"
#include "ingameui/effects/UIEffectPool.h"
#include "ingameui/effects/templates/EffectTemplates.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace kx;

constexpr std::size_t kLiveEffects = 200;
constexpr int kWarmUpFrames = 120;

class RoutineHost final : public engine::Cloneable<RoutineHost> {};

// The effect set-up of the in-game scene, headless.
struct EffectStage {
    EffectStage() {
        engine::Time::Reset();
        ResourceLoader::Init();
        ResourceCache::Clear();
        engine::TemplateRegistry::Clear();
        EffectTemplates::Register();
        cache = engine::Node::Create("Cache");
        cache->SetActive(false);
        UIBlockPool::Init(cache);
        UIEffectPool::Init(cache);
        parent = engine::Node::Create("EffectParent");
        parent->AddComponent<engine::ui::UIPanel>();
        host = engine::Node::Create("Host")->AddComponent<RoutineHost>();
        manager.Init(nullptr, parent, parent, host);
    }
    ~EffectStage() {
        manager.Release();
        KXUIEffect::DeactiveActiveListAll();
        UIEffectPool::Shutdown();
        KXUIEffect::ReleaseActiveListAll();
        UIBlockPool::Release();
        ResourceCache::Clear();
        engine::TemplateRegistry::Clear();
    }

    // Tops the live effects up to the target over the cells of a 9 x 9 board.
    void TopUp() {
        while (KXUIEffect::GetActiveListCount() < kLiveEffects) {
            const engine::Vec3 cell{static_cast<float>(next % 9) * 80.0f - 320.0f,
                                    static_cast<float>((next / 9) % 9) * 80.0f - 320.0f, 0};
            if (next % 2 == 0) {
                manager.PlayBlockDestroyed(BlockType::Red, cell, 0.1f);
            } else {
                manager.PlayBlockMatchEffect(cell);
            }
            ++next;
        }
    }
    void Frame() {
        TopUp();
        backend.Step(1);
    }

    engine::Engine engine;
    engine::HeadlessBackend backend{engine, 1.0 / 60.0};
    engine::Node* cache = nullptr;
    engine::Node* parent = nullptr;
    RoutineHost* host = nullptr;
    IngameEffectManager manager;
    int next = 0;
};

// The reference: the same number of sprites, each moved and faded by hand every frame.
struct PlainSprites {
    PlainSprites() {
        engine::Time::Reset();
        engine::Node* parent = engine::Node::Create("Sprites");
        parent->AddComponent<engine::ui::UIPanel>();
        for (std::size_t i = 0; i < kLiveEffects; ++i) {
            auto* sprite = parent->CreateChild("Sprite")->AddComponent<engine::ui::UISprite>();
            sprite->spriteName = "fx_block_burst";
            sprite->SetDimensions(120, 120);
            sprites.push_back(sprite);
        }
    }
    void Frame() {
        const float t = engine::Time::GetTime();
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            const float phase = t + static_cast<float>(i) * 0.01f;
            const float life = phase - static_cast<float>(static_cast<int>(phase / 0.6f)) * 0.6f;
            sprites[i]->GetTransform().SetLocalScale({0.4f + life, 0.4f + life, 1});
            sprites[i]->SetAlpha(1.0f - life / 0.6f);
        }
        backend.Step(1);
    }

    engine::Engine engine;
    engine::HeadlessBackend backend{engine, 1.0 / 60.0};
    std::vector<engine::ui::UISprite*> sprites;
};

void BM_FrameWith200LiveEffects(benchmark::State& state) {
    EffectStage stage;
    for (int i = 0; i < kWarmUpFrames; ++i) {
        stage.Frame();
    }
    const long before = kx::testsupport::AllocationCount();
    for (auto _ : state) {
        stage.Frame();
    }
    state.counters["allocs_per_frame"] = static_cast<double>(kx::testsupport::AllocationCount() - before) /
                                         static_cast<double>(state.iterations());
    state.counters["live_effects"] = static_cast<double>(KXUIEffect::GetActiveListCount());
}
BENCHMARK(BM_FrameWith200LiveEffects);

void BM_FrameWith200PlainSprites(benchmark::State& state) {
    PlainSprites sprites;
    for (int i = 0; i < kWarmUpFrames; ++i) {
        sprites.Frame();
    }
    const long before = kx::testsupport::AllocationCount();
    for (auto _ : state) {
        sprites.Frame();
    }
    state.counters["allocs_per_frame"] = static_cast<double>(kx::testsupport::AllocationCount() - before) /
                                         static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameWith200PlainSprites);

// Spawning and ending 200 effects from a warm pool, without frames in between.
void BM_PoolSpawnAndEnd200(benchmark::State& state) {
    EffectStage stage;
    stage.TopUp();
    KXUIEffect::DeactiveActiveListAll();
    const long before = kx::testsupport::AllocationCount();
    for (auto _ : state) {
        stage.TopUp();
        KXUIEffect::DeactiveActiveListAll();
    }
    state.counters["allocs_per_round"] = static_cast<double>(kx::testsupport::AllocationCount() - before) /
                                         static_cast<double>(state.iterations());
}
BENCHMARK(BM_PoolSpawnAndEnd200);

// The reference: making and destroying 200 plain sprite nodes.
void BM_Make200PlainSpriteNodes(benchmark::State& state) {
    engine::Engine engine;
    engine::HeadlessBackend backend{engine, 1.0 / 60.0};
    engine::Node* parent = engine::Node::Create("Sprites");
    const long before = kx::testsupport::AllocationCount();
    for (auto _ : state) {
        std::vector<engine::Node*> made;
        for (std::size_t i = 0; i < kLiveEffects; ++i) {
            engine::Node* node = parent->CreateChild("Sprite");
            node->AddComponent<engine::ui::UISprite>();
            made.push_back(node);
        }
        for (engine::Node* node : made) {
            engine::DestroyImmediate(node);
        }
    }
    state.counters["allocs_per_round"] = static_cast<double>(kx::testsupport::AllocationCount() - before) /
                                         static_cast<double>(state.iterations());
}
BENCHMARK(BM_Make200PlainSpriteNodes);

}  // namespace
