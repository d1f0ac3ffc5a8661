#pragma once

#include <cmath>
#include <vector>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/ui/AnimationCurve.h"
#include "engine/ui/EventDelegate.h"

namespace engine::ui {

// The base of every tween: a factor that runs from 0 to 1 (forward) or back (reverse) over `duration`
// seconds after `delay`, shaped by `method` and then by `animationCurve`, and handed to the kind's
// `OnUpdate`. Timing, frame by frame: the frame in which a tween starts samples its current factor
// without advancing; each later frame whose time is at or past the start time adds delta / duration.
// A Once tween that passes its end samples the end, switches itself off and runs `onFinished`; Loop
// wraps around; PingPong turns back at either end.
class UITweener : public Component {
public:
    enum class Method { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };
    enum class Style { Once, Loop, PingPong };
    enum class Direction { Reverse = -1, Forward = 1 };

    Method method = Method::Linear;
    Style style = Style::Once;
    AnimationCurve animationCurve = AnimationCurve::Linear(0, 0, 1, 1);
    bool ignoreTimeScale = true;
    float delay = 0;
    float duration = 1;
    int tweenGroup = 0;
    std::vector<EventDelegate> onFinished;

    float GetTweenFactor() const { return factor_; }
    void SetTweenFactor(float factor) { factor_ = std::clamp(factor, 0.0f, 1.0f); }
    Direction GetDirection() const { return amountPerDelta_ < 0 ? Direction::Reverse : Direction::Forward; }
    float GetAmountPerDelta() const;

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    // Plays in the other direction.
    void Toggle();
    // Back to the start of the current direction (factor 0 forward, 1 reverse), sampled now; the delay
    // counts again from the next start.
    void ResetToBeginning();
    // Shows the tween at `factor` (shaped by method and curve).
    void Sample(float factor, bool isFinished);

    // The tween whose finish handlers are running; none otherwise.
    static UITweener* GetCurrent() { return current_; }

    // The node's tween of type T (added when missing), restarted from its current value towards a new
    // one that the caller sets; a zero duration jumps to the end at once.
    template <class T>
    static T* Begin(Node& node, float duration, float delay = 0) {
        T* tween = node.GetComponent<T>();
        if (!tween) {
            tween = node.AddComponent<T>();
        }
        tween->Restart(duration, delay);
        return tween;
    }

    void Update() override;

protected:
    UITweener() = default;
    UITweener(const UITweener&) = default;

    virtual void OnUpdate(float value, bool isFinished) = 0;
    // After `Begin` set the end value: jumps there when the duration is 0.
    void FinishIfInstant();

private:
    void Restart(float newDuration, float newDelay);
    void Finish();

    float factor_ = 0;
    float amountPerDelta_ = 1000;
    bool started_ = false;
    double startTime_ = 0;
    bool amountKnown_ = false;
    static inline UITweener* current_ = nullptr;
};

}  // namespace engine::ui
