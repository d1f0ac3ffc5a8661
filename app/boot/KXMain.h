#pragma once

#include <functional>

#include "app/core/scenes/SceneType.h"
#include "engine/Component.h"
#include "foundation/env/AppKinds.h"

namespace kx {

class KXSceneFrameworkManager;

// The start-up component: once per process it records the app's facts in the app environment, makes the
// scene framework manager with the common framework as its first sub-framework and starts the first scene
// type; then its node goes, a second later.
class KXMain : public engine::Cloneable<KXMain> {
public:
    // How the composition root fills the manager's registry before it starts.
    using ManagerSetup = std::function<void(KXSceneFrameworkManager& manager)>;

    SceneType m_StartScene = SceneType::Intro;
    LoginPlatform m_SelectPlatformType = LoginPlatform::Facebook;
    BuildMode m_TagLoadType = BuildMode::Debug;
    bool m_IsToolMode = false;
    LanguageType m_TranslateType = LanguageType::ENG;

    static void SetManagerSetup(ManagerSetup setup) { managerSetup_ = std::move(setup); }

    void Awake() override;

private:
    static inline ManagerSetup managerSetup_;
};

}  // namespace kx
