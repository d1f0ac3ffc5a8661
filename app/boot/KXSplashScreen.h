#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UITweener.h"

namespace kx {

// The first boot scene: after a short wait it plays the background and logo tweens forward together,
// waits for the background's tween and a further delay, then loads the next engine scene.
class KXSplashScreen : public engine::Cloneable<KXSplashScreen> {
public:
    engine::Ref<engine::ui::UITweener> m_Tweener;
    engine::Ref<engine::ui::UITweener> m_TweenerLogo;
    std::string m_NextSceneName;
    float m_StartTweenDelayTime = 0;
    float m_LoadNextSceneDelayTime = 0;

    void Start() override;
    engine::Routine StartNextScene();

    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace kx
