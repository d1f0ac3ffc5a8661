#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UISprite.h"

namespace kx {

// Flips the sprite on its node through the atlas pictures whose names start with a prefix. A positive
// remaining delay hides the sprite for that many passes through the frames; once the delay has counted
// down to -10, an animation of ten or more frames stops, hidden, when it reaches frame 9.
class UISpriteDelayAnimation : public engine::Cloneable<UISpriteDelayAnimation> {
public:
    int frameIndex = 0;
    int mFPS = 30;
    std::string mPrefix;
    bool mSnap = true;

    int GetFramesPerSecond() const { return mFPS; }
    void SetFramesPerSecond(int fps) { mFPS = fps; }
    const std::string& GetNamePrefix() const { return mPrefix; }
    void SetNamePrefix(const std::string& prefix);
    int GetFrames() const { return static_cast<int>(names_.size()); }
    bool IsPlaying() const { return active_; }
    int GetRemainDelay() const { return remainDelay_; }

    void RebuildSpriteList();
    void ResetToBeginning();
    void Play() { active_ = true; }
    void Pause() { active_ = false; }
    void SetRemainDelay(int passes) { remainDelay_ = passes; }

    void Start() override { RebuildSpriteList(); }
    void Update() override;

private:
    void ShowFrame();

    engine::Ref<engine::ui::UISprite> sprite_;
    float timer_ = 0;
    bool active_ = true;
    std::vector<std::string> names_;
    int remainDelay_ = 0;
};

}  // namespace kx
