#pragma once

#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/Animation.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"

namespace engine {
class Node;
}

namespace kx {

// Small null-safe steps the flying effects share.
class EffectParts {
public:
    // The clip's length in seconds; 0 without the animation or the clip.
    static float ClipLength(const engine::ui::Animation* animation, std::string_view clip);
    // Plays the clip from its start and applies its first pose at once.
    static void PlayClip(engine::ui::Animation* animation, std::string_view clip);
    // Restarts the trail (its node off and on) and sets it looping; off, it dies out.
    static void RestartTrail(engine::ui::ParticleSystem* trail);
    static void SetTrailLooping(engine::ui::ParticleSystem* trail, bool loop);
    static void SetAlpha(engine::ui::UIWidget* widget, float alpha);
    static void SetUniformScale(engine::Node* node, float scale);
    // The tween runs again from its beginning over `duration` seconds.
    static void RestartTween(engine::ui::UITweener* tween, float duration);
    static void RestartTweens(const std::vector<engine::Ref<engine::ui::UITweener>>& tweens, float duration);
    // Each tween off and back at its beginning, to wait for a later restart.
    static void StopTweens(const std::vector<engine::Ref<engine::ui::UITweener>>& tweens);
};

}  // namespace kx
