/*
 * Turns a kind into an object in the scene: the kind picks a template path, the template is loaded
 * through the resource cache and instantiated, and the caller gets the requested component of the
 * new node. A null from one step passes through the rest, so callers must be ready for a null
 * result.
 */
#include "boardview/views/UICellTypeObjectFactory.h"

#include "boardview/views/KXUICellTypeObject.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/resources/ResourceCache.h"

namespace kx {
namespace {

template <class T>
T* Make(const std::string& path) {
    const engine::Node* prototype = ResourceCache::Load<engine::Node>(path);
    engine::Node* node = prototype != nullptr ? NodeUtil::Instantiate(prototype) : nullptr;
    return node != nullptr ? node->GetComponent<T>() : nullptr;
}

}  // namespace

std::string UICellTypeObjectFactory::TemplatePathOf(CellTypeObjectType kind) {
    switch (kind) {
        case CellTypeObjectType::MovingWalkFill:
            return "Prefab/UI/Ingame/Cell/UICellType_MovingwalkFill";
        case CellTypeObjectType::PortalSrc:
            return "Prefab/UI/Ingame/Cell/UICellType_PortalSrc";
        case CellTypeObjectType::PortalDest:
            return "Prefab/UI/Ingame/Cell/UICellType_PortalDest";
        case CellTypeObjectType::Indicator:
            return "Prefab/UI/Ingame/Cell/UICellType_Indicator";
        // The empty path marks a kind without a template; Create tests for it and returns null
        // before anything is loaded.
        default:
            return {};
    }
}

KXUICellTypeObject* UICellTypeObjectFactory::Create(CellTypeObjectType kind) {
    const std::string path = TemplatePathOf(kind);
    return path.empty() ? nullptr : Make<KXUICellTypeObject>(path);
}

KXUICellTypeObjectEx* UICellTypeObjectExFactory::Create(CellTypeObjectExType kind) {
    return kind == CellTypeObjectExType::TutorialLocker ? Make<KXUICellTypeObjectEx>(kTutorialLockerPath)
                                                        : nullptr;
}

}  // namespace kx
