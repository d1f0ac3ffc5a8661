/*
 * Registers a builder that assembles the splash from code: a root with the UI components and
 * KXSplashScreen, then a background and a logo, each with a tween that is handed to the splash.
 * The tweens are left disabled, and KXSplashScreen plays them once the root is activated on the
 * last step.
 */
#include "app/boot/SplashScene.h"

#include <string>

#include "app/boot/KXSplashScreen.h"
#include "engine/Node.h"
#include "engine/SceneManager.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

namespace kx {

namespace {

constexpr engine::ui::Color kBackground{0.08f, 0.1f, 0.2f, 1.0f};
constexpr float kLogoStartScale = 0.6f;

}  // namespace

void SplashScene::Register(const char* sceneName, const char* nextSceneName) {
    // Copied into a string because the builder runs later, when the caller's pointer may no longer
    // be valid.
    const std::string next = nextSceneName;
    engine::SceneManager::RegisterScene(sceneName, [next](engine::Scene&) {
        engine::Node* root = engine::Node::Create("Splash");
        // Set up inactive: the splash starts once its tweens exist.
        root->SetActive(false);
        root->AddComponent<engine::ui::UIRoot>();
        root->AddComponent<engine::ui::UICamera>();
        root->AddComponent<engine::ui::UIPanel>();
        auto* splash = root->AddComponent<KXSplashScreen>();
        splash->m_NextSceneName = next;
        // The start delay stays at its default of 0, so the splash takes about 0 + 0.5 + 0.2 = 0.7
        // seconds, plus a wait for the end of the frame.
        splash->m_LoadNextSceneDelayTime = kLoadNextSceneDelaySeconds;

        auto* background = root->CreateChild("BG")->AddComponent<engine::ui::UISprite>();
        background->SetDimensions(720, 1600);
        background->SetColor(kBackground);
        auto* fade = background->GetNode().AddComponent<engine::ui::TweenAlpha>();
        fade->from = 0;
        fade->to = 1;
        fade->duration = kTweenSeconds;
        // Keeps the tween from running by itself before the splash calls PlayForward.
        fade->SetEnabled(false);
        // Must follow SetColor, whose color has alpha 1; otherwise the background would show in
        // full before fading in.
        background->SetAlpha(0);
        splash->m_Tweener = engine::Ref<engine::ui::UITweener>(fade);

        auto* logo = root->CreateChild("Logo")->AddComponent<engine::ui::UISprite>();
        logo->spriteName = "Logo_Title";
        logo->SetDimensions(480, 240);
        logo->SetDepth(1);
        auto* grow = logo->GetNode().AddComponent<engine::ui::TweenScale>();
        grow->from = {kLogoStartScale, kLogoStartScale, 1};
        grow->to = {1, 1, 1};
        grow->duration = kTweenSeconds;
        grow->SetEnabled(false);
        // Applies the starting scale at once, so the logo first appears at 288 by 144, which is
        // 0.6 of 480 by 240, and does not jump when the tween begins.
        logo->GetTransform().SetLocalScale(grow->from);
        splash->m_TweenerLogo = engine::Ref<engine::ui::UITweener>(grow);
        root->SetActive(true);
    });
}

}  // namespace kx
