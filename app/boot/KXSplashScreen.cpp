/*
 * Runs the splash as one routine begun in Start, which ends by requesting the next scene.
 */
#include "app/boot/KXSplashScreen.h"

#include "engine/CloneMap.h"
#include "engine/SceneManager.h"

namespace kx {

void KXSplashScreen::Start() {
    StartRoutine(StartNextScene());
}

engine::Routine KXSplashScreen::StartNextScene() {
    co_await engine::WaitSeconds{m_StartTweenDelayTime};
    // Only the background's duration is waited for, and it stays 0 without a background tween. A
    // 2-second logo beside a 0.5-second background would not hold the scene back.
    float tweenSeconds = 0;
    if (engine::ui::UITweener* background = m_Tweener.Get()) {
        background->PlayForward();
        tweenSeconds = background->duration;
    }
    if (engine::ui::UITweener* logo = m_TweenerLogo.Get()) {
        logo->PlayForward();
    }
    co_await engine::WaitSeconds{tweenSeconds};
    co_await engine::WaitSeconds{m_LoadNextSceneDelayTime};
    co_await engine::WaitEndOfFrame{};
    // Loaded next frame: this node goes with its scene and must not be mid-routine then.
    engine::SceneManager::LoadSceneAsync(m_NextSceneName);
}

// Sends both references through the clone map, so that a copy plays its own tweens and not those
// of the original.
void KXSplashScreen::RemapReferences(const engine::CloneMap& map) {
    m_Tweener = map.Remap(m_Tweener);
    m_TweenerLogo = map.Remap(m_TweenerLogo);
}

}  // namespace kx
