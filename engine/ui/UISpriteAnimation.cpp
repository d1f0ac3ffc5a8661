/*
 * Gathers elapsed time, turns it into frame steps and writes the resulting frame's name into the
 * sprite on the same node.
 */
#include "engine/ui/UISpriteAnimation.h"

#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/ui/UISprite.h"

namespace engine::ui {

void UISpriteAnimation::ResetToBeginning() {
    index_ = 0;
    elapsed_ = 0;
    ShowFrame();
}

void UISpriteAnimation::OnEnable() {
    ShowFrame();
}

void UISpriteAnimation::Update() {
    if (!playing_ || frames.empty() || framesPerSecond <= 0) {
        return;
    }
    elapsed_ += ignoreTimeScale ? Time::GetUnscaledDeltaTime() : Time::GetDeltaTime();
    const float frameTime = 1 / framesPerSecond;
    const int last = static_cast<int>(frames.size()) - 1;
    // One long update may cross several frames: at 10 per second, 0.25 s advances two and carries
    // about 0.05 s over.
    while (elapsed_ >= frameTime) {
        elapsed_ -= frameTime;
        if (index_ < last) {
            ++index_;
        } else if (loop) {
            index_ = 0;
        } else {
            // The index stays on the last frame, and dropping the leftover time makes a later Play
            // start counting from zero.
            playing_ = false;
            elapsed_ = 0;
            break;
        }
    }
    ShowFrame();
}

void UISpriteAnimation::ShowFrame() {
    if (frames.empty()) {
        return;
    }
    if (auto* sprite = GetNode().GetComponent<UISprite>()) {
        sprite->spriteName = frames[static_cast<size_t>(index_)];
    }
}

}  // namespace engine::ui
