#pragma once

#include <string>
#include <vector>

#include "engine/ui/AnimationClip.h"

namespace kx {

// The operator's clips. Each flips through four frames named "tutorial_operator_<Clip>_<n>" on the
// animated sprite and moves it: Appear rises and fades in, Disappear sinks and fades out, Focus and
// UnFocus brighten and grow or dim and shrink, Loop bobs gently for as long as the operator talks.
class TutorialOperatorClips {
public:
    static constexpr const char* kAppear = "Appear";
    static constexpr const char* kFocus = "Focus";
    static constexpr const char* kLoop = "Loop";
    static constexpr const char* kDisappear = "Disappear";
    static constexpr const char* kUnFocus = "UnFocus";
    static constexpr int kFrameCount = 4;
    static constexpr float kLoopSeconds = 2.0f;

    // The frame's sprite name of a clip at time `time` (seconds) of a clip of `length` seconds.
    static std::string FrameName(const std::string& clip, float time, float length);
    // All five clips; the coming and going ones last `transitionSeconds`.
    static std::vector<engine::ui::ClipPtr> Make(float transitionSeconds);
};

}  // namespace kx
