/*
 * Builds animation clips whose motion is computed in code. Add wraps a sampler, a function of a
 * node and a phase from 0 to 1, into a clip and turns clip time into that phase. The samplers
 * write absolute local scale or position, so a later sample replaces the earlier one and nothing
 * accumulates.
 */
#include "boardview/views/BlockObjectClips.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "engine/Node.h"
#include "engine/ui/Animation.h"

namespace kx {
namespace {

using Sampler = void (*)(engine::Node& node, float phase);

void Add(engine::ui::Animation& animation, const std::string& name, float length, engine::ui::WrapMode wrap,
         Sampler sampler) {
    auto clip = std::make_shared<engine::ui::AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->wrapMode = wrap;
    // Time becomes a capped fraction of the length: 0.15 seconds into a 0.3 second clip gives
    // phase 0.5. A zero length gives phase 1 instead of a division by zero.
    if (sampler != nullptr) {
        clip->sample = [sampler, length](engine::Node& node, float time) {
            sampler(node, length > 0 ? std::min(1.0f, time / length) : 1.0f);
        };
    }
    animation.AddClip(clip);
}

void Uniform(engine::Node& node, float scale) {
    node.GetTransform().SetLocalScale({scale, scale, 1});
}

// Rises from 0 to 1 at phase 0.5 and falls back to 0, so SoftPulse starts and ends at scale 1 and
// PossibleSwap can loop without a jump.
float Hump(float phase) {
    return std::sin(phase * std::numbers::pi_v<float>);
}

void Vanish(engine::Node& node, float phase) {
    Uniform(node, 1.0f - phase);
}
void Appear(engine::Node& node, float phase) {
    Uniform(node, phase);
}
void Pulse(engine::Node& node, float phase) {
    Uniform(node, 1.0f + 0.25f * Hump(phase));
}
void SoftPulse(engine::Node& node, float phase) {
    Uniform(node, 1.0f + 0.1f * Hump(phase));
}
// Three full swings that fade out: at phase 1/12 the offset is 6 * 11/12 = 5.5, at phase 1 it is
// 0.
void Shake(engine::Node& node, float phase) {
    node.GetTransform().SetLocalPosition(
        {6.0f * std::sin(phase * 6 * std::numbers::pi_v<float>) * (1 - phase), 0, 0});
}
void Hop(engine::Node& node, float phase) {
    node.GetTransform().SetLocalPosition({0, 14.0f * Hump(phase), 0});
}
void BounceHeight(engine::Node& node, float phase) {
    node.GetTransform().SetLocalPosition({0, 8.0f * Hump(phase) * (1 - phase), 0});
}
// Doubling the phase ends the squash at the clip's midpoint; at phase 0.25 it is 0.12 * 0.75 =
// 0.09, a scale of 1.09 by 0.91.
void BounceSquash(engine::Node& node, float phase) {
    const float squash = 0.12f * Hump(std::min(1.0f, phase * 2)) * (1 - phase);
    node.GetTransform().SetLocalScale({1 + squash, 1 - squash, 1});
}

}  // namespace

void BlockObjectClips::AddStateClips(engine::ui::Animation& animation) {
    using engine::ui::WrapMode;
    animation.playAutomatically = false;
    // ClampForever holds the last sample, so the node stays at scale 0 once the clip has ended.
    Add(animation, "Execute", 0.3f, WrapMode::ClampForever, &Vanish);
    Add(animation, "Hide", 0.2f, WrapMode::ClampForever, &Vanish);
    Add(animation, "Show", 0.2f, WrapMode::Once, &Appear);
    Add(animation, "MakeSpecialBlock", 0.3f, WrapMode::Once, &Pulse);
    Add(animation, "PossibleSwap", 0.6f, WrapMode::Loop, &SoftPulse);
    Add(animation, "Emotion", 0.5f, WrapMode::Once, &Hop);
    Add(animation, "Damage", 0.25f, WrapMode::Once, &Shake);
    Add(animation, "Hit01", 0.25f, WrapMode::Once, &Shake);
    Add(animation, "Hit02", 0.25f, WrapMode::Once, &Shake);
    Add(animation, "Hit03", 0.25f, WrapMode::Once, &Shake);
}

void BlockObjectClips::AddBounceHeightClip(engine::ui::Animation& animation) {
    animation.playAutomatically = false;
    Add(animation, "BounceHeight", 0.3f, engine::ui::WrapMode::Once, &BounceHeight);
}

void BlockObjectClips::AddBounceSquashClip(engine::ui::Animation& animation) {
    animation.playAutomatically = false;
    Add(animation, "BounceSquash", 0.3f, engine::ui::WrapMode::Once, &BounceSquash);
}

}  // namespace kx
