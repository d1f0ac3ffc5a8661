#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/ui/Material.h"

namespace engine::ui {

// A non-widget drawable (meshes, effects) known by its material.
class Renderer : public Cloneable<Renderer> {
public:
    std::shared_ptr<Material> material;
};

}  // namespace engine::ui
