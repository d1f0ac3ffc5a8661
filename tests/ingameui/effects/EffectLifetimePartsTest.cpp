/*
 * Checks three small effect components on bare nodes, without the effect manager or its pool. A
 * headless backend steps the engine in frames of 1/60 s, and the tests judge a component by what
 * has become of its node after a number of frames. The engine clock is global, so it is reset
 * around each test.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/ui/ParticleSystem.h"
#include "ingameui/effects/EffectLifetimeParts.h"

namespace kx {
namespace {

class EffectLifetimePartsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Time::Reset(); }
    void TearDown() override { engine::Time::Reset(); }

    // Frames until the node is switched off; -1 after `limit`.
    int FramesUntilOff(engine::Node& node, int limit = 300) {
        for (int frame = 1; frame <= limit; ++frame) {
            backend.Step(1);
            if (!node.IsActiveSelf()) {
                return frame;
            }
        }
        return -1;
    }

    // The backend is built from the engine, so the engine is declared first and destroyed last.
    engine::Engine engine;
    engine::HeadlessBackend backend{engine, 1.0 / 60.0};
};

TEST_F(EffectLifetimePartsTest, AutoDeactiveWaitsForItsLongestParticleSystemAndRearmsOnEnable) {
    engine::Node* node = engine::Node::Create("Burst");
    auto* burst = node->CreateChild("Sparks")->AddComponent<engine::ui::ParticleSystem>();
    burst->duration = 1.0f;
    burst->startLifetime = 0.5f;
    auto* shorter = node->CreateChild("Smoke")->AddComponent<engine::ui::ParticleSystem>();
    shorter->duration = 0.2f;
    shorter->startLifetime = 0.2f;
    auto* auto_off = node->AddComponent<KXEffectAutoDeactive>();
    // The first frame only measures; 90 counted frames make 1.5 s.
    const int first = FramesUntilOff(*node);
    // 90 frames of 1/60 s plus the measuring frame make 91; one more is allowed because the summed
    // frame times can fall just short of 1.5. The shorter system would need only 0.4 s.
    EXPECT_GE(first, 91);
    EXPECT_LE(first, 92);
    EXPECT_FLOAT_EQ(auto_off->GetDuration(), 1.5f);
    node->SetActive(true);
    EXPECT_EQ(FramesUntilOff(*node), first);
}

TEST_F(EffectLifetimePartsTest, AutoDeactiveWithoutParticlesEndsOnItsSecondFrame) {
    engine::Node* node = engine::Node::Create("Empty");
    node->AddComponent<KXEffectAutoDeactive>();
    EXPECT_EQ(FramesUntilOff(*node), 2);
}

TEST_F(EffectLifetimePartsTest, ScaleAdjustKeepsTheWorldScaleWhateverTheParents) {
    engine::Node* parent = engine::Node::Create("Parent");
    parent->GetTransform().SetLocalScale({2, 4, 1});
    auto* adjust = parent->CreateChild("Effect")->AddComponent<KXUIEffectScaleAdjust>();
    adjust->m_ScaleFactor = 1.5f;
    backend.Step(1);
    const engine::Vec3 world = adjust->GetTransform().GetLossyScale();
    EXPECT_NEAR(world.x, 1.5f, 1e-5f);
    EXPECT_NEAR(world.y, 1.5f, 1e-5f);
    // A parent scale of zero has no inverse that could restore the world scale, so the local scale
    // must stay at its last value, 1.5 / 2 = 0.75.
    parent->GetTransform().SetLocalScale({0, 0, 0});
    backend.Step(1);
    EXPECT_NEAR(adjust->GetTransform().GetLocalScale().x, 0.75f, 1e-5f);
}

TEST_F(EffectLifetimePartsTest, AutoDestroyRemovesItsNodeAtOnce) {
    engine::Node* node = engine::Node::Create("Marker");
    node->AddComponent<KXAutoDestroy>();
    const engine::Ref<engine::Node> handle(node);
    backend.Step(2);
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace kx
