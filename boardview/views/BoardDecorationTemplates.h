#pragma once

namespace kx {

// The templates of the decorations that sit on blocks: bees, ladybugs and wings.
class BoardDecorationTemplates {
public:
    static constexpr const char* kNormalClip = "Normal";
    static constexpr const char* kFlyClip = "Fly";
    static constexpr float kFlyClipLength = 0.6f;
    // How far a flying group rises over its clip.
    static constexpr float kFlyRise = 60.0f;
    // Registers the builders with the engine's template registry; the app calls it before its set-up.
    static void Register();
};

}  // namespace kx
