#pragma once

#include <cstddef>
#include <vector>

#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "uikit/tweens/TweenVirtualPosition.h"
#include "uikit/tweens/TweenVirtualScale.h"

namespace kx {

// The additive nudges of a block view: a few position and scale tweens on its virtual node, each idle or
// playing. Their values move no node by themselves; the node shows the sum of the playing ones when
// applied, so several effects can nudge one block at once.
class BlockVirtualTweens {
public:
    static constexpr std::size_t kCount = 4;

    // Adds kCount tweens of each kind to the node, shaped by the game's settings record; none without
    // the node or the record.
    void Make(engine::Node* node);
    // The first idle tween plays from `from` to `to`; nothing when all of its kind play.
    void PlayPosition(engine::Vec3 from, engine::Vec3 to, float delay, float duration);
    void PlayScale(engine::Vec3 from, engine::Vec3 to, float delay, float duration);
    // The node's local position (or scale, from 1) becomes the sum of the playing tweens; a finished
    // one goes back to idle.
    void ApplyPosition();
    void ApplyScale();
    // Every playing tween stops and goes idle; the node's local transform is reset.
    void Reset();
    bool IsPositionPlaying() const { return !playingPositions_.empty(); }
    bool IsScalePlaying() const { return !playingScales_.empty(); }
    bool HasIdle() const { return !idlePositions_.empty() || !idleScales_.empty(); }
    // The longest time a playing position tween has run.
    float LongestPositionTime() const;

private:
    engine::Ref<engine::Node> node_;
    std::vector<TweenVirtualPosition*> idlePositions_;
    std::vector<TweenVirtualPosition*> playingPositions_;
    std::vector<TweenVirtualScale*> idleScales_;
    std::vector<TweenVirtualScale*> playingScales_;
};

}  // namespace kx
