/*
 * Counts by adding rate times frame time to a running total and rewriting the label when the whole
 * part changes. PlayAnimation sets up the run; Update carries it until the duration has passed,
 * then calls the handler, shows the target and resets through Stop. Set and Clear use Stop too, so
 * they break off a running count.
 */
#include "uikit/anim/KXValueAnimation.h"

#include <algorithm>

#include "engine/CloneMap.h"
#include "foundation/display/UIDisplayUtil.h"
#include "foundation/text/TextLookup.h"
#include "foundation/time/TimeHelper.h"

namespace kx {

namespace {

// Grouped thousands, no decimals, with the sign of negative numbers.
std::string FormatN0(int64_t value) {
    if (value >= 0) {
        return UIDisplayUtil::FormatNumber(value);
    }
    // Negating INT64_MIN would overflow, so it is shown with a magnitude one too small.
    const int64_t magnitude = value == INT64_MIN ? INT64_MAX : -value;
    return "-" + UIDisplayUtil::FormatNumber(magnitude);
}

}  // namespace

void KXValueAnimation::InitOnce() {
    if (initialized_) {
        return;
    }
    initialized_ = true;
    Show(0);
}

void KXValueAnimation::Show(int64_t value) {
    engine::ui::UILabel* label = m_Label.Get();
    if (!label) {
        return;
    }
    switch (m_ValueType) {
        case ValueType::Normal:
            label->SetText(FormatN0(value));
            break;
        case ValueType::BestScore:
            // A text id that finds nothing leaves just the spaces and the number.
            label->SetText(TextLookup::GetText(kBestScoreTextId).value_or("") + "   " + FormatN0(value));
            break;
        case ValueType::Percentage:
            label->SetText(UIDisplayUtil::FormatPercentPlus(value));
            break;
        case ValueType::Plus:
            label->SetText("+" + FormatN0(value));
            break;
    }
}

void KXValueAnimation::Stop(int64_t target) {
    countingUp_ = true;
    playing_ = false;
    shown_ = 0;
    accumulated_ = 0;
    target_ = target;
    rate_ = 0;
    elapsed_ = 0;
}

void KXValueAnimation::Set(int64_t value) {
    InitOnce();
    Stop(value);
    Show(value);
}

void KXValueAnimation::Clear() {
    Stop(0);
    Show(0);
}

void KXValueAnimation::PlayAnimation(int64_t from, int64_t to) {
    InitOnce();
    // A zero duration finishes on the next frame instead of dividing by zero.
    rate_ = m_DurationTime > 0 ? static_cast<float>(to - from) / m_DurationTime : 0.0f;
    // From 100 to 40 over 2 seconds the rate is -30, so Update limits the count with max instead
    // of min.
    countingUp_ = rate_ >= 0;
    shown_ = from;
    accumulated_ = static_cast<float>(from);
    target_ = to;
    elapsed_ = 0;
    playing_ = true;
}

void KXValueAnimation::Update() {
    if (!playing_) {
        return;
    }
    const float delta = TimeHelper::GetDeltaTime();
    elapsed_ += delta;
    if (elapsed_ >= m_DurationTime) {
        // Copied first because the handler may change target_; the label still ends on this run's
        // number.
        const int64_t target = target_;
        if (finish_) {
            finish_();
        }
        Show(target);
        Stop(0);
        return;
    }
    accumulated_ += delta * rate_;
    // The fraction stays in the total: at 50 per second, frames of 0.01 s add 0.5 each, so the
    // number changes about every second frame. A float is exact for whole numbers only up to 2^24,
    // so bigger counts are approximate until the end shows the target itself.
    int64_t count = static_cast<int64_t>(accumulated_);
    count = countingUp_ ? std::min(count, target_) : std::max(count, target_);
    if (count != shown_) {
        shown_ = count;
        Show(count);
    }
}

void KXValueAnimation::RemapReferences(const engine::CloneMap& map) {
    m_Label = map.Remap(m_Label);
}

}  // namespace kx
