#pragma once

#include "engine/Component.h"

namespace kx {

// Give one renderer of their node a fixed sorting order once, at their first run. Our renderer sorts
// panels: the node's panel takes the order, when the node has the renderer they name.
class ParticleSorting final : public engine::Cloneable<ParticleSorting> {
public:
    int sortingOrder = 3;

    // Only when the node has a particle system.
    void Start() override;
};

class MeshSorting final : public engine::Cloneable<MeshSorting> {
public:
    int sortingOrder = 3;

    void Start() override;
};

}  // namespace kx
