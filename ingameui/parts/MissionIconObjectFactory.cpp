/*
 * Maps an icon kind to a name, the name to a template path, and the path to a new icon instance.
 * An unknown kind yields an empty string at each step and finally a null icon.
 */
#include "ingameui/parts/MissionIconObjectFactory.h"

#include <array>
#include <cstdio>

#include "engine/Node.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/resources/ResourceCache.h"
#include "ingameui/parts/KXUIIngameMissionIconObject.h"

namespace kx {

std::string MissionIconObjectFactory::KindName(MissionIconKind kind) {
    static constexpr std::array<const char*, 5> kColours{"Red", "Green", "Purple", "Yellow", "Sky"};
    const int index = static_cast<int>(kind);
    if (index < 0 || index >= kKindCount) {
        return {};
    }
    if (index < 5) {
        return kColours[static_cast<std::size_t>(index)];
    }
    // Brick and Bubble are picked out before the numbered fallback, which would otherwise give
    // them merge block names.
    if (kind == MissionIconKind::Brick) {
        return "Brick";
    }
    if (kind == MissionIconKind::Bubble) {
        return "Bubble";
    }
    char name[16];
    // Merge kinds follow the five colours, so index 5 gives "MergeBlock01" and index 24
    // "MergeBlock20". Ten letters, two digits and the terminator fit the 16 bytes.
    std::snprintf(name, sizeof name, "MergeBlock%02d", index - 4);
    return name;
}

std::string MissionIconObjectFactory::TemplatePath(MissionIconKind kind) {
    const std::string name = KindName(kind);
    // The empty name is passed on as it is, since the prefix alone would look like a usable path
    // to Create.
    return name.empty() ? std::string{} : kTemplatePrefix + name;
}

KXUIIngameMissionIconObject* MissionIconObjectFactory::Create(MissionIconKind kind) {
    const std::string path = TemplatePath(kind);
    if (path.empty()) {
        return nullptr;
    }
    const engine::Node* prototype = ResourceCache::Load<engine::Node>(path);
    engine::Node* node = prototype != nullptr ? NodeUtil::Instantiate(prototype) : nullptr;
    auto* icon = node != nullptr ? node->GetComponent<KXUIIngameMissionIconObject>() : nullptr;
    if (icon != nullptr) {
        // The kind has to be written into each copy, because the component starts as Red whatever
        // template it came from.
        icon->SetMissionIconType(kind);
    }
    return icon;
}

}  // namespace kx
