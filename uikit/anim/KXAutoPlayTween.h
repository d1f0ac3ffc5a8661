#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UITweener.h"

namespace kx {

// Plays every tweener of one node together over its whole course and tells when the longest is done.
class KXAutoPlayTween : public engine::Cloneable<KXAutoPlayTween> {
public:
    engine::Ref<engine::Node> m_TweenTargetObject;

    bool PlayForward() { return PlayAll(true); }
    // With tweeners: onFinished runs after the longest duration and one more end of frame.
    bool PlayReverse(std::function<void()> onFinished);
    void SetDuration(float seconds);
    bool IsPlaying() const;

    float GetLongestDuration() const { return longest_; }

    void RemapReferences(const engine::CloneMap& map) override;

private:
    void CollectOnce();
    bool PlayAll(bool forward);
    engine::Routine WaitAndFinish(float seconds, std::function<void()> onFinished);

    bool collected_ = false;
    std::vector<engine::Ref<engine::ui::UITweener>> tweeners_;
    float longest_ = 0;
};

}  // namespace kx
