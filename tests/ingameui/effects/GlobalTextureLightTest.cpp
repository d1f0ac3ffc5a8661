/*
 * Watches the light's animation frame by frame to see when sweeps start: none before StopAndPlay
 * is called, then one after each random wait. The light is built from its own registered template,
 * so registration must come before the instance is created.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/TemplateRegistry.h"
#include "engine/Time.h"
#include "foundation/resources/ResourceCache.h"
#include "foundation/resources/ResourceLoader.h"
#include "ingameui/effects/KXUIGlobalTextureLight.h"

namespace kx {
namespace {

class GlobalTextureLightTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        ResourceLoader::Init();
        ResourceCache::Clear();
        engine::TemplateRegistry::Clear();
        KXUIGlobalTextureLight::RegisterTemplate();
        light = KXUIGlobalTextureLight::CreateInstance();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointer unchecked.
        ASSERT_NE(light, nullptr);
        backend.Step(1);
    }
    void TearDown() override {
        ResourceCache::Clear();
        engine::TemplateRegistry::Clear();
        engine::Time::Reset();
    }
    // Seconds of 1/60 s frames watched, and the sweeps that started in them.
    int SweepsIn(float seconds) {
        int sweeps = 0;
        // Starting from the present state keeps a sweep already under way out of the count; only a
        // change from still to playing adds one.
        bool was = light->m_Animation->IsPlaying();
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            backend.Step(1);
            const bool playing = light->m_Animation->IsPlaying();
            sweeps += playing && !was ? 1 : 0;
            was = playing;
        }
        return sweeps;
    }

    engine::Engine engine;
    engine::HeadlessBackend backend{engine, 1.0 / 60.0};
    KXUIGlobalTextureLight* light = nullptr;
};

TEST_F(GlobalTextureLightTest, StaysDarkUntilASceneStartsIt) {
    EXPECT_FALSE(light->IsPlaying());
    EXPECT_EQ(SweepsIn(10), 0);
    light->Stop();
    EXPECT_EQ(SweepsIn(10), 0);
}

TEST_F(GlobalTextureLightTest, SweepsEveryThreeAndAHalfToSevenSecondsWhilePlaying) {
    light->StopAndPlay();
    EXPECT_GE(light->GetWait(), 3.5f);
    EXPECT_LE(light->GetWait(), 7.0f);
    const int sweeps = SweepsIn(21);
    // Waits of 7 s fit 21 / 7 = 3 times into the span, waits of 3.5 s fit 21 / 3.5 = 6 times.
    EXPECT_GE(sweeps, 3);
    EXPECT_LE(sweeps, 6);
}

}  // namespace
}  // namespace kx
