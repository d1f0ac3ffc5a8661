#pragma once

#include "engine/Component.h"

namespace kx {

// A radial flash; the template carries its picture and animation.
class KXUIRadialEffect final : public engine::Cloneable<KXUIRadialEffect> {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Common/UIRadialEfffect";

    // None when the template cannot be loaded.
    static KXUIRadialEffect* Create();
    void SetParent(engine::Node* parent);
};

}  // namespace kx
