/*
 * Steps a small splash scene frame by frame and checks its sequence: a wait, both tweens together,
 * a second wait, then the next scene. The fixture registers the scenes and keeps pointers to the
 * tweens, which the scene's builder fills in once the test loads it.
 */
#include "app/boot/KXSplashScreen.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Node.h"
#include "engine/SceneManager.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UISprite.h"

namespace kx {
namespace {

// A splash whose background fades over 0.5 s and whose logo grows with it, after a 0.2 s wait and
// before a 0.3 s one; frames of 0.1 s.
class SplashScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneManager::RegisterScene("Splash", [this](engine::Scene&) {
            engine::Node* root = engine::Node::Create("Splash");
            // The root stays inactive until the fields and tweens are set, so the splash does not
            // start with its tweens missing.
            root->SetActive(false);
            splash = root->AddComponent<KXSplashScreen>();
            splash->m_NextSceneName = "Next";
            splash->m_StartTweenDelayTime = 0.2f;
            splash->m_LoadNextSceneDelayTime = 0.3f;
            auto* background = root->CreateChild("BG")->AddComponent<engine::ui::UISprite>();
            fade = background->GetNode().AddComponent<engine::ui::TweenAlpha>();
            fade->from = 0;
            fade->to = 1;
            fade->duration = 0.5f;
            // Both tweens begin disabled, so finding them enabled later shows that the splash
            // started them.
            fade->SetEnabled(false);
            background->SetAlpha(0);
            grow = root->CreateChild("Logo")->AddComponent<engine::ui::TweenScale>();
            grow->from = {0.5f, 0.5f, 1};
            grow->to = {1, 1, 1};
            grow->duration = 0.5f;
            grow->SetEnabled(false);
            splash->m_Tweener = engine::Ref<engine::ui::UITweener>(fade);
            splash->m_TweenerLogo = engine::Ref<engine::ui::UITweener>(grow);
            root->SetActive(true);
        });
        engine::SceneManager::RegisterScene("Next", [](engine::Scene&) {});
    }
    // The scene builder captures the fixture, so its registration must not outlive the test.
    void TearDown() override { engine::SceneManager::ClearRegistrations(); }

    // The backend takes the engine by reference, so the engine is declared first and destroyed
    // last.
    engine::Engine engine;
    engine::HeadlessBackend backend{engine, 0.1};
    KXSplashScreen* splash = nullptr;
    engine::ui::TweenAlpha* fade = nullptr;
    engine::ui::TweenScale* grow = nullptr;
};

TEST_F(SplashScreenTest, TheTweensPlayTogetherAfterTheWaitAndTheNextSceneFollowsTheirEndAndTheDelay) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("Splash"));
    backend.Step(1);
    EXPECT_FALSE(fade->IsEnabled()) << "still waiting before the tweens";
    EXPECT_FALSE(grow->IsEnabled());
    backend.Step(2);
    EXPECT_TRUE(fade->IsEnabled());
    EXPECT_TRUE(grow->IsEnabled());
    // This makes ten frames, 1.0 s, which is just the sum 0.2 + 0.5 + 0.3, and the splash must
    // still be the active scene; the five frames after it leave room for the change.
    backend.Step(7);
    EXPECT_FLOAT_EQ(fade->GetValue(), 1.0f) << "the background has faded in";
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Splash") << "the delay after the tweens";
    backend.Step(5);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Next");
}

}  // namespace
}  // namespace kx
