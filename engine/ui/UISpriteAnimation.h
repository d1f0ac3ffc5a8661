#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine::ui {

class UISprite;

// Flips the sprite on its node through a list of frame names at a fixed rate, from the first frame
// again after the last one (or stopping on the last when `loop` is off). Scaled time unless told
// otherwise, so a paused game stops it.
class UISpriteAnimation : public Cloneable<UISpriteAnimation> {
public:
    std::vector<std::string> frames;
    float framesPerSecond = 10;
    bool loop = true;
    bool ignoreTimeScale = false;

    bool IsPlaying() const { return playing_; }
    int GetFrameIndex() const { return index_; }
    void Play() { playing_ = true; }
    void Pause() { playing_ = false; }
    // Back to the first frame, shown now; plays on when it was playing.
    void ResetToBeginning();

    void OnEnable() override;
    void Update() override;

private:
    void ShowFrame();

    bool playing_ = true;
    int index_ = 0;
    float elapsed_ = 0;
};

}  // namespace engine::ui
