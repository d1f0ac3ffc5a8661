#pragma once

#include "engine/Component.h"

namespace kx {

// Keeps the sprite on its node at the pixel size of its atlas picture.
class UISpriteSnap : public engine::Cloneable<UISpriteSnap> {
public:
    void Update() override;
};

}  // namespace kx
