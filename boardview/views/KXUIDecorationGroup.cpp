/*
 * Makes block decorations from their templates, hangs them under a block, and turns or launches
 * the flying ones. The three CreateInstance methods differ only in the group type, which supplies
 * both the template path and the component to look for.
 */
#include "boardview/views/KXUIDecorationGroup.h"

#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/nodes/TransformUtil.h"
#include "foundation/resources/ResourceCache.h"

namespace kx {

namespace {
// Answers null when the template does not load, the copy fails or the copied node lacks the
// component, so callers must check the result.
template <typename Group>
Group* InstantiateGroup() {
    const engine::Node* prototype = ResourceCache::Load<engine::Node>(Group::TemplatePath);
    engine::Node* node = prototype != nullptr ? NodeUtil::Instantiate(prototype) : nullptr;
    return node != nullptr ? node->GetComponent<Group>() : nullptr;
}
}  // namespace

void KXUIDecorationGroup::RemapReferences(const engine::CloneMap& map) {
    m_Animation = map.Remap(m_Animation);
}

void KXUIDecorationGroup::SetActive(bool on) {
    NodeUtil::SetActive(GetNode(), on);
}

// Null is allowed and is passed on as a null parent transform.
void KXUIDecorationGroup::SetParent(engine::Node* parent) {
    TransformUtil::AttachChild(parent != nullptr ? &parent->GetTransform() : nullptr,
                               &GetNode().GetTransform());
}

void KXUIFlyingDecorationGroup::SetRotateZ(float degrees) {
    GetNode().GetTransform().SetLocalEulerAngles({0, 0, degrees});
}

void KXUIFlyingDecorationGroup::PlayFlyEffect() {
    // A template without an animation simply shows no take-off.
    if (engine::ui::Animation* animation = m_Animation.Get()) {
        animation->Play(m_FlyAnimationiName);
        animation->Sample();
    }
}

KXUIBeeGroup* KXUIBeeGroup::CreateInstance() {
    return InstantiateGroup<KXUIBeeGroup>();
}

KXUILadyBugGroup* KXUILadyBugGroup::CreateInstance() {
    return InstantiateGroup<KXUILadyBugGroup>();
}

KXUIWingGroup* KXUIWingGroup::CreateInstance() {
    return InstantiateGroup<KXUIWingGroup>();
}

}  // namespace kx
