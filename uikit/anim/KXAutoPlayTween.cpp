/*
 * Gathers the tweeners of a target node on the first play and starts them together in either
 * direction. PlayReverse also starts a routine that waits for the longest duration and then calls
 * back. When there is nothing to play, both directions return false, and the callback is dropped
 * without being run.
 */
#include "uikit/anim/KXAutoPlayTween.h"

#include <algorithm>

#include "engine/CloneMap.h"

namespace kx {

void KXAutoPlayTween::CollectOnce() {
    if (collected_) {
        return;
    }
    // Set even when the target is missing, so the lookup happens once and tweeners added to the
    // node later are not picked up.
    collected_ = true;
    if (engine::Node* target = m_TweenTargetObject.Get()) {
        for (engine::ui::UITweener* tweener : target->GetComponents<engine::ui::UITweener>()) {
            tweeners_.emplace_back(tweener);
        }
    }
}

bool KXAutoPlayTween::PlayAll(bool forward) {
    CollectOnce();
    if (tweeners_.empty()) {
        return false;
    }
    for (const auto& ref : tweeners_) {
        engine::ui::UITweener* tweener = ref.Get();
        if (!tweener) {
            continue;
        }
        tweener->SetEnabled(true);
        tweener->Play(forward);
        tweener->ResetToBeginning();
        tweener->Play(forward);
        longest_ = std::max(longest_, tweener->duration);
    }
    return true;
}

bool KXAutoPlayTween::PlayReverse(std::function<void()> onFinished) {
    if (!PlayAll(false)) {
        return false;
    }
    StartRoutine(WaitAndFinish(longest_, std::move(onFinished)));
    return true;
}

// The callback is taken by value because the routine outlives the call to PlayReverse and its
// frame must own it.
engine::Routine KXAutoPlayTween::WaitAndFinish(float seconds, std::function<void()> onFinished) {
    co_await engine::WaitSeconds{seconds};
    co_await engine::WaitEndOfFrame{};
    if (onFinished) {
        onFinished();
    }
}

void KXAutoPlayTween::SetDuration(float seconds) {
    for (const auto& ref : tweeners_) {
        if (engine::ui::UITweener* tweener = ref.Get()) {
            tweener->duration = seconds;
        }
    }
}

// An enabled tweener counts as playing; destroyed ones are skipped, and an empty list gives false.
bool KXAutoPlayTween::IsPlaying() const {
    return std::any_of(tweeners_.begin(), tweeners_.end(), [](const auto& ref) {
        const engine::ui::UITweener* tweener = ref.Get();
        return tweener && tweener->IsEnabled();
    });
}

void KXAutoPlayTween::RemapReferences(const engine::CloneMap& map) {
    m_TweenTargetObject = map.Remap(m_TweenTargetObject);
}

}  // namespace kx
