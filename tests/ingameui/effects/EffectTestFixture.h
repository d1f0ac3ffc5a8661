#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "boardview/feedback/IIngameSoundSystem.h"
#include "boardview/views/UIBlockPool.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Node.h"
#include "engine/TemplateRegistry.h"
#include "engine/Time.h"
#include "foundation/resources/ResourceCache.h"
#include "foundation/resources/ResourceLoader.h"
#include "ingameui/effects/IngameEffectManager.h"
#include "ingameui/effects/KXUIEffect.h"
#include "ingameui/effects/UIEffectPool.h"
#include "ingameui/effects/templates/EffectTemplates.h"

namespace kx::testing {

class EffectRoutineHost final : public engine::Cloneable<EffectRoutineHost> {};

class RecordingEffectSound final : public IIngameSoundSystem {
public:
    void Play(IngameSoundType type) override { played.push_back(type); }
    std::vector<IngameSoundType> played;
};

// The effect templates, the process-wide pool under an inactive cache node, and one effect manager whose
// two layers share one parent, as the in-game scene sets it up. Frames last 1/60 s.
class EffectTestFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        engine::Time::Reset();
        ResourceLoader::Init();
        ResourceCache::Clear();
        engine::TemplateRegistry::Clear();
        EffectTemplates::Register();
        cache = engine::Node::Create("Cache");
        cache->SetActive(false);
        UIBlockPool::Init(cache);
        UIEffectPool::Init(cache);
        effectParent = engine::Node::Create("EffectParent");
        host = engine::Node::Create("Host")->AddComponent<EffectRoutineHost>();
        manager.Init(&sound, effectParent, effectParent, host);
    }
    void TearDown() override {
        manager.Release();
        KXUIEffect::DeactiveActiveListAll();
        UIEffectPool::Shutdown();
        KXUIEffect::ReleaseActiveListAll();
        UIBlockPool::Release();
        backend.Step(1);
        ResourceCache::Clear();
        engine::TemplateRegistry::Clear();
        engine::Time::Reset();
    }

    void Frames(int count = 1) { backend.Step(count); }
    // Frames until the kind has `idle` effects back in the pool; the count of frames, or -1 after `limit`.
    int FramesUntilIdle(EffectKind kind, std::size_t idle = 1, int limit = 600) {
        for (int frame = 1; frame <= limit; ++frame) {
            Frames();
            if (UIEffectPool::IdleCount(kind) >= idle) {
                return frame;
            }
        }
        return -1;
    }
    // The frame in which a timer of 1/60 s steps first passes `seconds` (strictly or not).
    static int FrameReaching(float seconds, bool strictly) {
        float elapsed = 0;
        for (int frame = 1;; ++frame) {
            elapsed += static_cast<float>(kFrame);
            if (strictly ? elapsed > seconds : elapsed >= seconds) {
                return frame;
            }
        }
    }

    engine::Engine engine;
    engine::HeadlessBackend backend{engine, kFrame};
    engine::Node* cache = nullptr;
    engine::Node* effectParent = nullptr;
    EffectRoutineHost* host = nullptr;
    RecordingEffectSound sound;
    IngameEffectManager manager;
};

}  // namespace kx::testing
