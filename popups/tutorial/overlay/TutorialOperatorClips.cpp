/*
 * Builds the procedural animation clips of the tutorial operator. Each clip pairs a length and
 * wrap mode with a pose function that turns the time into height, opacity, scale and shade. On
 * every sample the clip writes that pose to the node's transform and, when the node has a sprite,
 * also picks the frame name and tints it. Nothing is shared between clips except the constant
 * poses they blend between.
 */
#include "popups/tutorial/overlay/TutorialOperatorClips.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/Node.h"
#include "engine/ui/UISprite.h"

namespace kx {

namespace {

constexpr float kRiseHeight = 80;
constexpr float kBobHeight = 6;
constexpr float kUnfocusedScale = 0.9f;
constexpr float kUnfocusedShade = 0.6f;

struct Pose {
    float y = 0;
    float alpha = 1;
    float scale = 1;
    float shade = 1;
};

using PoseAt = Pose (*)(float progress, float seconds);

// Linear in every field: from kBelow to kRest at t = 0.25, y is -80 + 80 * 0.25 = -60 and alpha is
// 0.25.
Pose Mix(const Pose& from, const Pose& to, float t) {
    const auto lerp = [t](float a, float b) { return a + (b - a) * t; };
    return {lerp(from.y, to.y), lerp(from.alpha, to.alpha), lerp(from.scale, to.scale),
            lerp(from.shade, to.shade)};
}

constexpr Pose kRest{};
constexpr Pose kBelow{-kRiseHeight, 0, 1, 1};
constexpr Pose kUnfocused{0, 1, kUnfocusedScale, kUnfocusedShade};

engine::ui::ClipPtr MakeClip(const char* name, float length, engine::ui::WrapMode wrap, PoseAt pose) {
    auto clip = std::make_shared<engine::ui::AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->wrapMode = wrap;
    const std::string clipName = name;
    // The sampler outlives this call, so it holds its own copies of the name, length and pose
    // function. The pose is absolute: position and scale are overwritten, and any offset set on
    // the animated node itself is lost.
    clip->sample = [clipName, length, pose](engine::Node& node, float time) {
        // A zero-length transition counts as finished, so it jumps straight to its end pose
        // instead of dividing by zero.
        const float progress = length > 0 ? std::clamp(time / length, 0.0f, 1.0f) : 1.0f;
        const Pose at = pose(progress, time);
        engine::Transform& transform = node.GetTransform();
        transform.SetLocalPosition({0, at.y, 0});
        transform.SetLocalScale({at.scale, at.scale, 1});
        if (auto* sprite = node.GetComponent<engine::ui::UISprite>()) {
            sprite->spriteName = TutorialOperatorClips::FrameName(clipName, time, length);
            sprite->SetColor({at.shade, at.shade, at.shade, at.alpha});
        }
    };
    return clip;
}

}  // namespace

std::string TutorialOperatorClips::FrameName(const std::string& clip, float time, float length) {
    // With length 2 and time 1.25 the progress is 0.625, which times 4 frames is 2.5, so frame 2
    // is shown. Negative times count as 0.
    const float progress = length > 0 ? std::fmod(std::max(0.0f, time), length) / length : 0.0f;
    const int frame = std::clamp(static_cast<int>(progress * kFrameCount), 0, kFrameCount - 1);
    // A clip held at its end shows its last frame.
    const int shown = length > 0 && time >= length ? kFrameCount - 1 : frame;
    return "tutorial_operator_" + clip + "_" + std::to_string(shown);
}

std::vector<engine::ui::ClipPtr> TutorialOperatorClips::Make(float transitionSeconds) {
    using engine::ui::WrapMode;
    const float t = transitionSeconds;
    std::vector<engine::ui::ClipPtr> clips;
    clips.push_back(
        MakeClip(kAppear, t, WrapMode::ClampForever, [](float p, float) { return Mix(kBelow, kRest, p); }));
    clips.push_back(MakeClip(kFocus, t, WrapMode::ClampForever,
                             [](float p, float) { return Mix(kUnfocused, kRest, p); }));
    clips.push_back(MakeClip(kLoop, kLoopSeconds, WrapMode::Loop, [](float, float time) {
        Pose pose;
        // One full sine per loop: +6 at 0.5 s, -6 at 1.5 s and 0 at both ends, so the repeat has
        // no jump.
        pose.y = kBobHeight * std::sin(2 * std::numbers::pi_v<float> * time / kLoopSeconds);
        return pose;
    }));
    clips.push_back(MakeClip(kDisappear, t, WrapMode::ClampForever,
                             [](float p, float) { return Mix(kRest, kBelow, p); }));
    clips.push_back(MakeClip(kUnFocus, t, WrapMode::ClampForever,
                             [](float p, float) { return Mix(kRest, kUnfocused, p); }));
    return clips;
}

}  // namespace kx
