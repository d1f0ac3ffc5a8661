/*
 * Connects the scene factories handed in by the composition root to the base manager's registry,
 * and passes application events on to the live frameworks. The factories must be set before the
 * registration runs, because an empty one is skipped and nothing here registers it later.
 */
#include "app/core/scenes/KXSceneFrameworkManager.h"

namespace kx {

SceneType KXSceneFrameworkManager::CurrentSceneType() const {
    const SceneFramework* current = CurrentFramework();
    return current != nullptr ? current->GetSceneType() : SceneType::None;
}

void KXSceneFrameworkManager::RegisterFrameworks() {
    if (factories_.Intro) {
        RegisterFramework(SceneType::Intro, factories_.Intro);
    }
    if (factories_.InField) {
        RegisterFramework(SceneType::InField, factories_.InField);
    }
    if (factories_.InGame) {
        RegisterFramework(SceneType::InGame, factories_.InGame);
    }
    for (const auto& [type, factory] : factories_.Tools) {
        if (factory) {
            RegisterFramework(type, factory);
        }
    }
}

void KXSceneFrameworkManager::OnApplicationPause(bool paused) {
    // Without a main framework the sub-frameworks still get the call.
    if (SceneFramework* current = CurrentFramework()) {
        current->OnPause(paused);
    }
    for (const auto& sub : SubFrameworks()) {
        sub->OnPause(paused);
    }
}

void KXSceneFrameworkManager::OnApplicationQuit() {
    if (SceneFramework* current = CurrentFramework()) {
        current->OnQuit();
    }
    for (const auto& sub : SubFrameworks()) {
        sub->OnQuit();
    }
}

}  // namespace kx
