/*
 * Helper steps for effects that restart their animation, trail and tweens on each run. They hold
 * no state and accept null targets, so an effect can leave a part unassigned and still go through
 * its phases.
 */
#include "ingameui/effects/EffectParts.h"

#include "engine/Node.h"
#include "engine/ui/Animation.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"

namespace kx {

// The 0 for a missing clip matters to callers that wait for this length: their wait is over at
// once.
float EffectParts::ClipLength(const engine::ui::Animation* animation, std::string_view clip) {
    if (animation == nullptr) {
        return 0;
    }
    const engine::ui::AnimationClip* found = animation->GetClip(clip);
    return found != nullptr ? found->length : 0;
}

void EffectParts::PlayClip(engine::ui::Animation* animation, std::string_view clip) {
    // Without the requested clip, whatever the animation is playing now goes on undisturbed.
    if (animation == nullptr || animation->GetClip(clip) == nullptr) {
        return;
    }
    animation->Play(clip);
    animation->Sample();
}

void EffectParts::RestartTrail(engine::ui::ParticleSystem* trail) {
    if (trail == nullptr) {
        return;
    }
    engine::Node& node = trail->GetNode();
    node.SetActive(false);
    node.SetActive(true);
    // A finished flight leaves loop off through SetTrailLooping, so a reused trail must have it
    // switched on again.
    trail->loop = true;
    trail->Play();
}

// Only changes the flag; it neither stops nor restarts the system.
void EffectParts::SetTrailLooping(engine::ui::ParticleSystem* trail, bool loop) {
    if (trail != nullptr) {
        trail->loop = loop;
    }
}

void EffectParts::SetAlpha(engine::ui::UIWidget* widget, float alpha) {
    if (widget != nullptr) {
        widget->SetAlpha(alpha);
    }
}

void EffectParts::SetUniformScale(engine::Node* node, float scale) {
    if (node != nullptr) {
        // Overwrites all three axes, so different scales set per axis are lost.
        node->GetTransform().SetLocalScale({scale, scale, scale});
    }
}

void EffectParts::RestartTween(engine::ui::UITweener* tween, float duration) {
    if (tween == nullptr) {
        return;
    }
    // Set before the tween is rewound and played, so the new run has this duration from its first
    // step.
    tween->duration = duration;
    tween->ResetToBeginning();
    tween->PlayForward();
}

void EffectParts::RestartTweens(const std::vector<engine::Ref<engine::ui::UITweener>>& tweens,
                                float duration) {
    for (const auto& tween : tweens) {
        RestartTween(tween.Get(), duration);
    }
}

void EffectParts::StopTweens(const std::vector<engine::Ref<engine::ui::UITweener>>& tweens) {
    for (const auto& tween : tweens) {
        if (engine::ui::UITweener* tweener = tween.Get()) {
            // Disabled as well as rewound, so the tween stays at its beginning until RestartTween
            // plays it.
            tweener->SetEnabled(false);
            tweener->ResetToBeginning();
        }
    }
}

}  // namespace kx
