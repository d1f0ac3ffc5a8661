/*
 * Makes one swap highlight from its template and shows, hides or places it. Showing it always
 * starts its colour pulse afresh.
 */
#include "boardview/views/KXUIPossibleSwapEffect.h"

#include "boardview/views/TweenRestart.h"
#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/nodes/TransformUtil.h"
#include "foundation/resources/ResourceCache.h"

namespace kx {

KXUIPossibleSwapEffect* KXUIPossibleSwapEffect::Create() {
    const engine::Node* prototype = ResourceCache::Load<engine::Node>(TemplatePath);
    engine::Node* node = prototype != nullptr ? NodeUtil::Instantiate(prototype) : nullptr;
    return node != nullptr ? node->GetComponent<KXUIPossibleSwapEffect>() : nullptr;
}

void KXUIPossibleSwapEffect::RemapReferences(const engine::CloneMap& map) {
    m_twColor = map.Remap(m_twColor);
}

void KXUIPossibleSwapEffect::SetActive(bool on) {
    NodeUtil::SetActive(GetNode(), on);
    // The node is activated before its tween restarts. Hiding leaves the tween as it is, since the
    // next showing resets it anyway.
    if (on) {
        RestartTween(m_twColor.Get());
    }
}

void KXUIPossibleSwapEffect::SetParent(engine::Node* parent) {
    TransformUtil::AttachChild(parent != nullptr ? &parent->GetTransform() : nullptr,
                               &GetNode().GetTransform());
}

// Takes world space, so the highlight can be put on a block whatever parent it hangs under.
void KXUIPossibleSwapEffect::SetWorldPosition(engine::Vec3 position) {
    GetNode().GetTransform().SetPosition(position);
}

}  // namespace kx
