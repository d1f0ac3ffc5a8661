#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/AnimationClip.h"

namespace engine::ui {

// One clip's playback in a legacy animation player.
struct AnimationState {
    ClipPtr clip;
    float time = 0;
    float speed = 1;
    bool enabled = false;

    float GetLength() const { return clip ? clip->length : 0; }
    float GetNormalizedTime() const { return GetLength() > 0 ? time / GetLength() : 0; }
};

// The legacy animation player: named clips, one playing at a time, advanced by the scaled frame delta.
// A Once clip stops at its end (and rewinds); ClampForever holds the last pose; Loop wraps.
class Animation : public Cloneable<Animation> {
public:
    bool playAutomatically = true;

    // The first added clip is the default one.
    void AddClip(ClipPtr clip);
    const AnimationClip* GetClip(std::string_view name) const;
    AnimationState* GetState(std::string_view name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }

    // False (logged) when there is no such clip.
    bool Play();
    bool Play(std::string_view name);
    void Stop();
    bool IsPlaying() const { return playing_ >= 0; }
    bool IsPlaying(std::string_view name) const;
    // Applies the playing clip at its current time without advancing.
    void Sample();
    // Advances the playing clip by `deltaTime` seconds.
    void Advance(float deltaTime);

    void Start() override;
    void Update() override;

private:
    std::vector<AnimationState> states_;
    int playing_ = -1;
    bool fresh_ = false;
};

}  // namespace engine::ui
