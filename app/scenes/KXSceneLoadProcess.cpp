/*
 * Owns the loading screen across scene switches and shows, hides and animates it for the load
 * process. Initialize creates it once, already carrying the logo view but switched off. If
 * creation fails, the later calls do nothing or return false or zero.
 */
#include "app/scenes/KXSceneLoadProcess.h"

#include "engine/Node.h"

namespace kx {

bool KXSceneLoadProcess::Initialize() {
    CreateLoadingScreen();
    return true;
}

void KXSceneLoadProcess::CreateLoadingScreen() {
    if (loading_) {
        return;
    }
    KXUILoading* screen = KXUILoading::Create();
    if (screen == nullptr) {
        return;
    }
    loading_ = engine::Ref<KXUILoading>(screen);
    // Without this the screen would go away with the scene being unloaded, in the middle of the
    // switch it covers.
    screen->GetNode().SetSurviveSceneLoad(true);
    screen->SetLoadingType(LoadingType::Logo);
    screen->SetActive(false);
    screen->SetPreLoadingActive(false);
}

void KXSceneLoadProcess::ShowLoading() {
    if (KXUILoading* screen = loading_.Get()) {
        screen->SetActive(true);
        // Brings the cover back to full opacity in case an earlier switch left it faded.
        screen->ResetWidgetAlpha();
        screen->SetRuntimeLoadingActive(true);
    }
}

void KXSceneLoadProcess::HideLoading() {
    if (KXUILoading* screen = loading_.Get()) {
        screen->SetActive(false);
        screen->SetRuntimeLoadingActive(false);
        screen->SetPreLoadingActive(false);
    }
}

bool KXSceneLoadProcess::PlayHideAnimation() {
    KXUILoading* screen = loading_.Get();
    return screen != nullptr && screen->PlayHideAnimation();
}

float KXSceneLoadProcess::GetHideAnimationDuration() {
    const KXUILoading* screen = loading_.Get();
    return screen != nullptr ? screen->GetHideAnimationDuration() : 0.0f;
}

bool KXSceneLoadProcess::PlayShowAnimation() {
    KXUILoading* screen = loading_.Get();
    return screen != nullptr && screen->PlayShowAnimation();
}

float KXSceneLoadProcess::GetShowAnimationDuration() {
    const KXUILoading* screen = loading_.Get();
    return screen != nullptr ? screen->GetShowAnimationDuration() : 0.0f;
}

}  // namespace kx
