#include "boardview/views/KXUICellObjectEx.h"

#include "boardview/views/UICellTypeObjectFactory.h"
#include "engine/CloneMap.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/nodes/TransformUtil.h"
#include "foundation/resources/ResourceCache.h"

namespace kx {
namespace {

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

void KXUICellObjectEx::Clear() {
    for (const auto& object : typeObjects_) {
        if (KXUICellTypeObjectEx* typeObject = object.Get()) {
            typeObject->ReturnParent();
            typeObject->SetActive(false);
            NodeUtil::Destroy(&typeObject->GetNode());
        }
    }
    typeObjects_.clear();
}

KXUICellTypeObjectEx* KXUICellObjectEx::Find(CellTypeObjectExType kind) const {
    for (const auto& object : typeObjects_) {
        if (object && object->GetCellTypeObjectExType() == kind) {
            return object.Get();
        }
    }
    return nullptr;
}

KXUICellTypeObjectEx* KXUICellObjectEx::ShowCellTypeObjectType(CellTypeObjectExType kind) {
    KXUICellTypeObjectEx* object = Find(kind);
    if (object == nullptr) {
        object = UICellTypeObjectExFactory::Create(kind);
        if (object == nullptr) {
            return nullptr;
        }
        engine::Node* parent = m_CellTypeObjectParent ? m_CellTypeObjectParent.Get() : &GetNode();
        TransformUtil::AttachChild(&parent->GetTransform(), &object->GetNode().GetTransform());
        typeObjects_.emplace_back(object);
    }
    object->SetActive(true);
    object->SetActiveHighDepth(true);
    object->ResetInfo();
    return object;
}

void KXUICellObjectEx::HideCellTypeObjectType(CellTypeObjectExType kind) {
    if (KXUICellTypeObjectEx* object = Find(kind)) {
        object->ReturnParent();
        object->SetActive(false);
    }
}

bool KXUICellObjectEx::IsShowCellTypeObjectType(CellTypeObjectExType kind) const {
    const KXUICellTypeObjectEx* object = Find(kind);
    return object != nullptr && object->GetActive();
}

void KXUICellObjectEx::SetActiveHighDepth(bool on) {
    for (const auto& object : typeObjects_) {
        if (object && object->GetActive()) {
            object->SetActiveHighDepth(on);
        }
    }
}

void KXUICellObjectEx::ReturnParentAll() {
    for (const auto& object : typeObjects_) {
        if (object) {
            object->ReturnParent();
        }
    }
}

void KXUICellObjectEx::SetActive(bool active) {
    NodeUtil::SetActive(GetNode(), active);
}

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
