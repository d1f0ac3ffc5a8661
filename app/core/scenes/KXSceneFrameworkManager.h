#pragma once

#include <map>

#include "app/core/scenes/KXSceneFrameworkBaseManager.h"

namespace kx {

// The frameworks the release build switches between. The classes live in layers above this one, so the
// composition root hands them in before `Initialize`; a type left empty cannot be switched to.
struct SceneFrameworkFactories {
    KXSceneFrameworkBaseManager::FrameworkFactory Intro;
    KXSceneFrameworkBaseManager::FrameworkFactory InField;
    KXSceneFrameworkBaseManager::FrameworkFactory InGame;
    // The developer tool scenes; given only in tool mode.
    std::map<SceneType, KXSceneFrameworkBaseManager::FrameworkFactory> Tools;
};

// The manager the game uses: registers Intro, InField, InGame and the tool scenes handed in, and forwards the
// application's pause and quit to the main framework first, then to the sub-frameworks.
class KXSceneFrameworkManager
    : public engine::Cloneable<KXSceneFrameworkManager, KXSceneFrameworkBaseManager> {
public:
    static constexpr const char* NodeName = "SceneFrameworkManager";

    KXSceneFrameworkManager() = default;
    KXSceneFrameworkManager(const KXSceneFrameworkManager& other) : Cloneable(other) {}

    void SetFrameworkFactories(SceneFrameworkFactories factories) { factories_ = std::move(factories); }
    // None when there is no main framework.
    SceneType CurrentSceneType() const;

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

protected:
    void RegisterFrameworks() override;

private:
    SceneFrameworkFactories factories_;
};

}  // namespace kx
