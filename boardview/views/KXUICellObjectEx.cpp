/*
 * Makes a corner view from a template and hands its type objects to a list that shows, hides,
 * raises and returns them. The view decides just where new objects hang and which factory makes
 * them. Initialize does nothing but clear that list, so a reused corner starts without the objects
 * of its last use.
 */
#include "boardview/views/KXUICellObjectEx.h"

#include "boardview/views/UICellTypeObjectFactory.h"
#include "engine/CloneMap.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/nodes/TransformUtil.h"
#include "foundation/resources/ResourceCache.h"

namespace kx {
namespace {

// Copies the template at `path` and returns the T on the copy's node. A failed load or copy gives
// null, which Create passes on to its caller.
template <class T>
T* Make(const char* path) {
    const engine::Node* prototype = ResourceCache::Load<engine::Node>(path);
    engine::Node* node = prototype != nullptr ? NodeUtil::Instantiate(prototype) : nullptr;
    return node != nullptr ? node->GetComponent<T>() : nullptr;
}

}  // namespace

KXUICellObjectEx* KXUICellObjectEx::Create() {
    return Make<KXUICellObjectEx>(TemplatePath);
}

bool KXUICellObjectEx::Initialize() {
    Clear();
    return true;
}

// Drops the objects in every case; unlike KXUICellObject::Clear, it has no mode that keeps them
// hidden for reuse.
void KXUICellObjectEx::Clear() {
    typeObjects_.Clear();
}

KXUICellTypeObjectEx* KXUICellObjectEx::ShowCellTypeObjectType(CellTypeObjectExType kind) {
    // An empty parent reference falls back to this corner's own node.
    engine::Node* parent = m_CellTypeObjectParent ? m_CellTypeObjectParent.Get() : &GetNode();
    return typeObjects_.Show(kind, *parent, &UICellTypeObjectExFactory::Create);
}

void KXUICellObjectEx::HideCellTypeObjectType(CellTypeObjectExType kind) {
    typeObjects_.Hide(kind);
}

bool KXUICellObjectEx::IsShowCellTypeObjectType(CellTypeObjectExType kind) const {
    return typeObjects_.IsShown(kind);
}

void KXUICellObjectEx::SetActiveHighDepth(bool on) {
    typeObjects_.SetActiveHighDepth(on);
}

void KXUICellObjectEx::ReturnParentAll() {
    typeObjects_.ReturnHighDepthParts();
}

void KXUICellObjectEx::SetActive(bool active) {
    NodeUtil::SetActive(GetNode(), active);
}

// Ignores null and an unchanged parent, so a repeated call does no work.
void KXUICellObjectEx::SetParent(engine::Node* parent) {
    if (parent != nullptr && GetNode().GetParent() != parent) {
        TransformUtil::AttachChild(&parent->GetTransform(), &GetNode().GetTransform());
    }
}

void KXUICellObjectEx::SetLocalPosition(engine::ui::Vec2 position) {
    GetTransform().SetLocalPosition({position.x, position.y, 0});
}

void KXUICellObjectEx::SetName(const std::string& name) {
    GetNode().SetName(name);
}

void KXUICellObjectEx::RemapReferences(const engine::CloneMap& map) {
    m_CellTypeObjectParent = map.Remap(m_CellTypeObjectParent);
}

}  // namespace kx
