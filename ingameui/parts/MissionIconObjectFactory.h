#pragma once

#include <string>

#include "foundation/kinds/ViewKinds.h"

namespace kx {

class KXUIIngameMissionIconObject;

// Makes mission icons from one template per icon kind.
class MissionIconObjectFactory {
public:
    static constexpr int kKindCount = 27;
    static constexpr const char* kTemplatePrefix = "Prefab/UI/Ingame/Mission/MissionIcon_";

    // "Red" .. "Sky", "MergeBlock01" .. "MergeBlock20", "Brick", "Bubble"; empty outside the kinds.
    static std::string KindName(MissionIconKind kind);
    static std::string TemplatePath(MissionIconKind kind);
    // None for a kind outside the 27 or a template that is not registered.
    static KXUIIngameMissionIconObject* Create(MissionIconKind kind);
};

}  // namespace kx
