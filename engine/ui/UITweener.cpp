/*
 * Runs a factor between 0 and 1 over time and turns it into the value a tween hands to its kind.
 * Play stores the direction as the sign of the step and runs Update at once. Update fixes the
 * start time on its first run, waits for it, moves the factor, applies the style and goes on to
 * Sample or Finish. Sample clamps the factor, eases it, evaluates the curve and calls OnUpdate.
 */
#include "engine/ui/UITweener.h"

#include <algorithm>
#include <numbers>

#include "engine/Time.h"

namespace engine::ui {

namespace {

// Four parabola pieces that meet near 1. At v = 0.5 the second gives 7.5625 * 0.045454 squared +
// 0.75, about 0.766.
float Bounce(float v) {
    if (v < 0.363636f) {
        return 7.5685f * v * v;
    }
    if (v < 0.727272f) {
        v -= 0.545454f;
        return 7.5625f * v * v + 0.75f;
    }
    if (v < 0.909090f) {
        v -= 0.818181f;
        return 7.5625f * v * v + 0.9375f;
    }
    v -= 0.9545454f;
    return 7.5625f * v * v + 0.984375f;
}

float Shape(UITweener::Method method, float v) {
    constexpr float pi = std::numbers::pi_v<float>;
    switch (method) {
        case UITweener::Method::EaseIn:
            return 1.0f - std::sin(0.5f * pi * (1.0f - v));
        case UITweener::Method::EaseOut:
            return std::sin(0.5f * pi * v);
        case UITweener::Method::EaseInOut:
            return v - std::sin(v * 2 * pi) / (2 * pi);
        case UITweener::Method::BounceIn:
            return Bounce(v);
        case UITweener::Method::BounceOut:
            return 1.0f - Bounce(1.0f - v);
        case UITweener::Method::Linear:
            break;
    }
    return v;
}

}  // namespace

float UITweener::GetAmountPerDelta() const {
    if (duration <= 0) {
        return 1000;
    }
    // The size follows the current duration and only the sign comes from the stored step, so a
    // duration changed mid-run keeps its direction.
    const float magnitude = 1.0f / duration;
    return amountPerDelta_ < 0 ? -magnitude : magnitude;
}

void UITweener::Play(bool forward) {
    amountPerDelta_ = std::abs(GetAmountPerDelta()) * (forward ? 1.0f : -1.0f);
    SetEnabled(true);
    Update();
}

void UITweener::Toggle() {
    Play(GetDirection() == Direction::Reverse);
}

void UITweener::ResetToBeginning() {
    started_ = false;
    factor_ = GetDirection() == Direction::Reverse ? 1.0f : 0.0f;
    Sample(factor_, false);
}

void UITweener::Sample(float factor, bool isFinished) {
    const float shaped = Shape(method, std::clamp(factor, 0.0f, 1.0f));
    OnUpdate(animationCurve.Evaluate(shaped), isFinished);
}

// Drops the style, curve and handlers of an earlier run, so callers set theirs after this;
// `method` is kept.
void UITweener::Restart(float newDuration, float newDelay) {
    duration = newDuration;
    delay = newDelay;
    started_ = false;
    factor_ = 0;
    amountPerDelta_ = std::abs(GetAmountPerDelta());
    style = Style::Once;
    animationCurve = AnimationCurve::Linear(0, 0, 1, 1);
    onFinished.clear();
    SetEnabled(true);
}

void UITweener::FinishIfInstant() {
    if (duration <= 0) {
        Sample(1, true);
        SetEnabled(false);
    }
}

void UITweener::Update() {
    double delta = ignoreTimeScale ? Time::GetUnscaledDeltaTime() : Time::GetDeltaTime();
    const double now = ignoreTimeScale ? Time::GetUnscaledTime() : Time::GetTimePrecise();
    if (!started_) {
        // The starting frame must not count time that passed before the start.
        delta = 0;
        started_ = true;
        startTime_ = now + delay;
    }
    if (now < startTime_) {
        return;
    }
    const float step = GetAmountPerDelta();
    amountPerDelta_ = step;
    factor_ += duration <= 0 ? (step < 0 ? -1.0f : 1.0f) : step * static_cast<float>(delta);
    if (style == Style::Loop) {
        if (factor_ > 1) {
            // 1.25 wraps to 0.25.
            factor_ -= std::floor(factor_);
        } else if (factor_ < 0) {
            // Floor rounds down, so -0.25 minus -1 wraps to 0.75.
            factor_ -= std::floor(factor_);
        }
    } else if (style == Style::PingPong) {
        if (factor_ > 1) {
            // The overshoot is reflected: 1.25 becomes 0.75, now heading down.
            factor_ = 1 - (factor_ - std::floor(factor_));
            amountPerDelta_ = -amountPerDelta_;
        } else if (factor_ < 0) {
            factor_ = -factor_;
            factor_ -= std::floor(factor_);
            amountPerDelta_ = -amountPerDelta_;
        }
    }
    if (style == Style::Once && (duration <= 0 || factor_ > 1 || factor_ < 0)) {
        Finish();
    } else {
        Sample(factor_, false);
    }
}

void UITweener::Finish() {
    factor_ = std::clamp(factor_, 0.0f, 1.0f);
    Sample(factor_, true);
    // Switched off before the handlers run, so that one which plays this tween again leaves it
    // enabled.
    SetEnabled(false);
    // A handler that finishes this same tween again arrives here nested; returning keeps the
    // handlers from running inside themselves.
    if (current_ == this) {
        return;
    }
    // Kept so that a tween finished from another one's handler gives the current slot back.
    UITweener* before = current_;
    current_ = this;
    EventDelegate::Execute(onFinished);
    current_ = before;
}

}  // namespace engine::ui
