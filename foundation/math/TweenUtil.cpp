/*
 * Applies one change to the UI tweens of a node and, on request, of its whole subtree. Each public
 * method only supplies a small lambda; ForEachTween does the walking and the none check, so a new
 * bulk setting needs no traversal of its own.
 */
#include "foundation/math/TweenUtil.h"

#include "engine/ui/UITweener.h"
#include "foundation/nodes/NodeUtil.h"

namespace kx {
namespace {

// Every tween of a node, not only its first.
template <class Change>
void ForEachTween(engine::Node* node, bool recursive, const Change& change) {
    if (NodeUtil::IsNone(node)) {
        return;
    }
    // A node's own tweens are changed before those of its children.
    for (engine::ui::UITweener* tween : node->GetComponents<engine::ui::UITweener>()) {
        change(*tween);
    }
    if (recursive) {
        for (size_t i = 0; i < node->GetChildCount(); ++i) {
            // Each child passes through the none check again, so a none child is skipped without
            // ending the walk.
            ForEachTween(node->GetChild(i), true, change);
        }
    }
}

}  // namespace

void TweenUtil::SetDuration(engine::Node* node, float seconds, bool recursive) {
    // Only writes the field; it neither rewinds nor starts the tween.
    ForEachTween(node, recursive, [seconds](engine::ui::UITweener& tween) { tween.duration = seconds; });
}

void TweenUtil::SetDelay(engine::Node* node, float seconds, bool recursive) {
    ForEachTween(node, recursive, [seconds](engine::ui::UITweener& tween) { tween.delay = seconds; });
}

void TweenUtil::ResetToBeginning(engine::Node* node, bool recursive) {
    ForEachTween(node, recursive, [](engine::ui::UITweener& tween) { tween.ResetToBeginning(); });
}

void TweenUtil::Play(engine::Node* node, bool forward, bool recursive) {
    ForEachTween(node, recursive, [forward](engine::ui::UITweener& tween) { tween.Play(forward); });
}

}  // namespace kx
