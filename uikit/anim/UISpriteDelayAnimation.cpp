/*
 * Steps a sprite through a sorted list of atlas names at mFPS, several frames in one update if
 * time has piled up. Each wrap lowers remainDelay_: above zero it counts hidden passes, and from
 * there on it counts shown ones down to kStopDelay. The name list must be rebuilt when the atlas
 * changes, as Update only reads it.
 */
#include "uikit/anim/UISpriteDelayAnimation.h"

#include <algorithm>

#include "engine/Node.h"
#include "foundation/time/TimeHelper.h"

namespace kx {

namespace {

constexpr int kStopDelay = -10;
constexpr int kStopFrame = 9;

}  // namespace

void UISpriteDelayAnimation::SetNamePrefix(const std::string& prefix) {
    if (prefix != mPrefix) {
        mPrefix = prefix;
        RebuildSpriteList();
    }
}

void UISpriteDelayAnimation::RebuildSpriteList() {
    if (!sprite_) {
        sprite_ = GetNode().GetComponent<engine::ui::UISprite>();
    }
    names_.clear();
    const engine::ui::UISprite* sprite = sprite_.Get();
    if (!sprite || !sprite->atlas) {
        return;
    }
    for (const auto& [name, data] : sprite->atlas->GetSprites()) {
        if (mPrefix.empty() || name.starts_with(mPrefix)) {
            names_.push_back(name);
        }
    }
    // Names sort as text, so "a10" comes before "a2"; frame numbers need equal digit counts to
    // play in order.
    std::sort(names_.begin(), names_.end());
}

void UISpriteDelayAnimation::ResetToBeginning() {
    active_ = true;
    frameIndex = 0;
    ShowFrame();
}

void UISpriteDelayAnimation::ShowFrame() {
    engine::ui::UISprite* sprite = sprite_.Get();
    if (!sprite) {
        return;
    }
    if (!active_ || remainDelay_ > 0 || frameIndex >= GetFrames()) {
        sprite->spriteName.clear();
        return;
    }
    sprite->spriteName = names_[static_cast<size_t>(frameIndex)];
    if (mSnap) {
        sprite->MakePixelPerfect();
    }
}

void UISpriteDelayAnimation::Update() {
    if (!active_ || names_.size() < 2 || mFPS < 1) {
        return;
    }
    // Caps a long stall at one second, so the loop below does not race through a large backlog of
    // frames.
    timer_ += std::min(1.0f, TimeHelper::GetDeltaTime());
    const float step = 1.0f / static_cast<float>(mFPS);
    while (step < timer_) {
        ++frameIndex;
        timer_ -= step;
        if (frameIndex >= kStopFrame && remainDelay_ <= kStopDelay) {
            active_ = false;
        }
        if (frameIndex >= GetFrames()) {
            frameIndex = 0;
            // With nine frames, index 9 is both the stop frame and the wrap, so the stop just made
            // is undone and the animation goes on.
            if (remainDelay_ <= kStopDelay) {
                active_ = true;
            }
            --remainDelay_;
        }
        ShowFrame();
    }
}

}  // namespace kx
