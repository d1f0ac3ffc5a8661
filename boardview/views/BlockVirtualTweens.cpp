/*
 * Runs two small pools of tweens, one for positions and one for scales. Playing takes a tween from
 * the front of the idle list, applying sums the playing ones and returns those that have finished,
 * and Reset returns them all. Finished tweens go back in no other way, so without regular Apply
 * calls a kind ignores further plays after its fourth.
 */
#include "boardview/views/BlockVirtualTweens.h"

#include <algorithm>

#include "foundation/nodes/TransformUtil.h"
#include "foundation/singleton/SingletonHelper.h"
#include "tables/settings/KXGamePropertyData.h"

namespace kx {
namespace {

template <class Tween>
void Prepare(std::vector<Tween*>& idle, std::vector<Tween*>& playing) {
    idle.clear();
    playing.clear();
    // Reserved once, so a nudge moving between the lists never allocates.
    idle.reserve(BlockVirtualTweens::kCount);
    playing.reserve(BlockVirtualTweens::kCount);
}

template <class Tween>
Tween* AddIdle(engine::Node& node, const engine::ui::AnimationCurve& curve, std::vector<Tween*>& idle) {
    auto* tween = node.AddComponent<Tween>();
    tween->SetEnabled(false);
    tween->animationCurve = curve;
    tween->ignoreTimeScale = false;
    idle.push_back(tween);
    return tween;
}

template <class Tween>
void Start(std::vector<Tween*>& idle, std::vector<Tween*>& playing, engine::Vec3 from, engine::Vec3 to,
           float delay, float duration) {
    if (idle.empty()) {
        return;
    }
    // Taken from the front while finished tweens join at the back, so the one idle longest is
    // reused first.
    Tween* tween = idle.front();
    idle.erase(idle.begin());
    playing.push_back(tween);
    tween->duration = duration;
    tween->delay = delay;
    tween->from = from;
    tween->to = to;
    tween->SetEnabled(true);
    tween->PlayForward();
    // The reset between the two calls makes a reused tween start over from its beginning, running
    // forward.
    tween->ResetToBeginning();
    tween->PlayForward();
}

// Visited from the last to the first; a tween that has finished gives its last value once more.
template <class Tween>
engine::Vec3 SumPlaying(std::vector<Tween*>& playing, std::vector<Tween*>& idle) {
    engine::Vec3 sum{};
    // Walking backwards keeps the remaining indices valid when an entry is erased. The value is
    // added before the enabled check, so a tween that has just ended still counts in this sum and
    // drops out of the next.
    for (std::size_t i = playing.size(); i-- > 0;) {
        Tween* tween = playing[i];
        sum = sum + tween->GetValue();
        if (!tween->IsEnabled()) {
            playing.erase(playing.begin() + static_cast<std::ptrdiff_t>(i));
            idle.push_back(tween);
        }
    }
    return sum;
}

// Unlike SumPlaying this takes no last value; the nudge is simply cut off.
template <class Tween>
void Stop(std::vector<Tween*>& playing, std::vector<Tween*>& idle) {
    for (Tween* tween : playing) {
        tween->SetEnabled(false);
        idle.push_back(tween);
    }
    playing.clear();
}

}  // namespace

void BlockVirtualTweens::Make(engine::Node* node) {
    const KXGamePropertyData* settings = SingletonHelper<KXGamePropertyData>::Instance();
    // The lists are emptied before the null check, so after an early return the play calls find
    // nothing idle and do nothing.
    Prepare(idlePositions_, playingPositions_);
    Prepare(idleScales_, playingScales_);
    node_ = node;
    if (node == nullptr || settings == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < kCount; ++i) {
        AddIdle(*node, settings->m_BlockVirtualEffectAnimation, idlePositions_);
        AddIdle(*node, settings->m_BlockVirtualScaleEffectAnimation, idleScales_);
    }
}

void BlockVirtualTweens::PlayPosition(engine::Vec3 from, engine::Vec3 to, float delay, float duration) {
    Start(idlePositions_, playingPositions_, from, to, delay, duration);
}

void BlockVirtualTweens::PlayScale(engine::Vec3 from, engine::Vec3 to, float delay, float duration) {
    Start(idleScales_, playingScales_, from, to, delay, duration);
}

// With nothing playing the sum is zero and the node returns to its local origin, so a position set
// on it from elsewhere does not last.
void BlockVirtualTweens::ApplyPosition() {
    if (engine::Node* node = node_.Get()) {
        node->GetTransform().SetLocalPosition(SumPlaying(playingPositions_, idlePositions_));
    }
}

// The scale tweens carry offsets from 1, not scales: 0.1 and -0.05 playing together show as 1.05.
void BlockVirtualTweens::ApplyScale() {
    if (engine::Node* node = node_.Get()) {
        node->GetTransform().SetLocalScale(engine::Vec3{1, 1, 1} + SumPlaying(playingScales_, idleScales_));
    }
}

void BlockVirtualTweens::Reset() {
    Stop(playingPositions_, idlePositions_);
    Stop(playingScales_, idleScales_);
    if (engine::Node* node = node_.Get()) {
        TransformUtil::ResetLocal(&node->GetTransform());
    }
}

float BlockVirtualTweens::LongestPositionTime() const {
    float longest = 0;
    for (const TweenVirtualPosition* tween : playingPositions_) {
        // The factor is the played fraction, so 0.5 of a 0.4 second tween counts as 0.2 seconds.
        // The delay is not included, and the result is 0 when nothing plays.
        longest = std::max(longest, tween->GetTweenFactor() * tween->duration);
    }
    return longest;
}

}  // namespace kx
