#pragma once

#include "engine/Component.h"
#include "engine/ui/Color.h"

namespace engine::ui {

// A light of a colour; switched on and off through the component's enabled flag.
class Light : public Cloneable<Light> {
public:
    Color color = Color::White();
};

}  // namespace engine::ui
