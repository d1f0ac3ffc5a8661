#pragma once

namespace kx {

// The splash scene: a background that fades in and the logo that grows into place, then the next boot
// scene.
struct SplashScene {
    static constexpr float kTweenSeconds = 0.5f;
    static constexpr float kLoadNextSceneDelaySeconds = 0.2f;

    static void Register(const char* sceneName, const char* nextSceneName);
};

}  // namespace kx
