/*
 * Shows a swap hint made of one arrow and a fixed pool of block highlights. Create copies the
 * template, Awake fills the pool with hidden highlights, and callers then fetch them by index and
 * place the arrow.
 */
#include "boardview/views/KXUIIngamePossibleMatchInfo.h"

#include "boardview/views/TweenRestart.h"
#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/nodes/TransformUtil.h"
#include "foundation/resources/ResourceCache.h"

namespace kx {

KXUIIngamePossibleMatchInfo* KXUIIngamePossibleMatchInfo::Create() {
    const engine::Node* prototype = ResourceCache::Load<engine::Node>(TemplatePath);
    engine::Node* node = prototype != nullptr ? NodeUtil::Instantiate(prototype) : nullptr;
    return node != nullptr ? node->GetComponent<KXUIIngamePossibleMatchInfo>() : nullptr;
}

// A highlight that cannot be made leaves its slot empty, which is why the other methods test each
// slot. New ones are hidden at once and wait to be asked for.
void KXUIIngamePossibleMatchInfo::Awake() {
    for (auto& slot : effects_) {
        if (KXUIPossibleSwapEffect* effect = KXUIPossibleSwapEffect::Create()) {
            effect->SetParent(m_PossibleMatchEffectParent.Get());
            effect->SetActive(false);
            slot = effect;
        }
    }
}

void KXUIIngamePossibleMatchInfo::RemapReferences(const engine::CloneMap& map) {
    m_PossibleMatchArrowPositionParent = map.Remap(m_PossibleMatchArrowPositionParent);
    m_PossibleMatchArrowRotateParent = map.Remap(m_PossibleMatchArrowRotateParent);
    m_PossibleMatchArrowTween = map.Remap(m_PossibleMatchArrowTween);
    m_PossibleMatchEffectParent = map.Remap(m_PossibleMatchEffectParent);
}

void KXUIIngamePossibleMatchInfo::SetActive(bool on) {
    NodeUtil::SetActive(GetNode(), on);
}

void KXUIIngamePossibleMatchInfo::SetParent(engine::Node* parent) {
    TransformUtil::AttachChild(parent != nullptr ? &parent->GetTransform() : nullptr,
                               &GetNode().GetTransform());
}

// Switching on also restarts each highlight's pulse, so they all begin in step.
void KXUIIngamePossibleMatchInfo::SetActivePossibleMatchEffectAll(bool on) {
    for (const auto& effect : effects_) {
        if (effect) {
            effect->SetActive(on);
        }
    }
}

KXUIPossibleSwapEffect* KXUIIngamePossibleMatchInfo::GetPossibleSwapEffect(int index) const {
    // The range is tested before the cast, since -1 as an unsigned index would become a huge
    // number.
    return index >= 0 && index < kEffectCount ? effects_[static_cast<std::size_t>(index)].Get() : nullptr;
}

// Position and angle go to separate nodes: the first is set in world space, the second as a local
// turn. Either may be missing without stopping the other.
void KXUIIngamePossibleMatchInfo::SetRotatePossibleMatchArrowGroup(engine::Vec3 worldPosition, float angle) {
    if (engine::Node* position = m_PossibleMatchArrowPositionParent.Get()) {
        position->GetTransform().SetPosition(worldPosition);
    }
    if (engine::Node* rotate = m_PossibleMatchArrowRotateParent.Get()) {
        rotate->GetTransform().SetLocalEulerAngles({0, 0, angle});
    }
    // Restarted even if the hint has not moved, so each call shows the nudge from its first step.
    RestartTween(m_PossibleMatchArrowTween.Get());
}

}  // namespace kx
