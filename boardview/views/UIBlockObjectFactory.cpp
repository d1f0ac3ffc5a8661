/*
 * Turns a visual block kind into a template path and makes a block object from it. Create relies
 * on TemplatePathOf answering an empty path for kinds without a template and stops there before
 * touching the cache.
 */
#include "boardview/views/UIBlockObjectFactory.h"

#include "boardview/views/KXUIBlockObject.h"
#include "engine/Node.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/resources/ResourceCache.h"

namespace kx {

std::string UIBlockObjectFactory::TemplatePathOf(BlockObjectType kind) {
    const std::string folder = "Prefab/UI/Ingame/Block/";
    const int value = static_cast<int>(kind);
    // The comparison needs the kinds 01 to 20 to be consecutive in the enum.
    if (kind >= BlockObjectType::VezidErere01 && kind <= BlockObjectType::VezidErere20) {
        // The number in the template name is one less than the enum value and has two digits:
        // value 10 gives level 9 and the ending 09, value 11 gives 10 without padding.
        const int level = value - 1;
        return folder + "UIBlock_VezidErere_" + (level < 10 ? "0" : "") + std::to_string(level);
    }
    switch (kind) {
        case BlockObjectType::Normal:
            return folder + "UIBlock_Normal";
        case BlockObjectType::RoundWall:
            return folder + "UIBlock_RoundWall";
        case BlockObjectType::PresentBox:
            return folder + "UIBlock_PresentBox";
        case BlockObjectType::Brick:
            return folder + "UIBlock_Brick";
        case BlockObjectType::Powerplant:
            return folder + "UIBlock_Powerplant";
        case BlockObjectType::TransmissionTower:
            return folder + "UIBlock_TransmissionTower";
        case BlockObjectType::Bubble:
            return folder + "UIBlock_Bubble";
        case BlockObjectType::Ice:
            return folder + "UIBlock_Ice";
        default:
            return {};
    }
}

KXUIBlockObject* UIBlockObjectFactory::Create(BlockObjectType kind) {
    const std::string path = TemplatePathOf(kind);
    if (path.empty()) {
        return nullptr;
    }
    const engine::Node* prototype = ResourceCache::Load<engine::Node>(path);
    engine::Node* node = prototype != nullptr ? NodeUtil::Instantiate(prototype) : nullptr;
    // Null as well when the template does not load or its copy has no block object component.
    return node != nullptr ? node->GetComponent<KXUIBlockObject>() : nullptr;
}

}  // namespace kx
