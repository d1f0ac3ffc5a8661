#pragma once

#include "engine/Component.h"
#include "engine/ui/Color.h"

namespace engine::ui {

// A sprite drawn outside the UI's widgets, tinted by its colour.
class SpriteRenderer : public Cloneable<SpriteRenderer> {
public:
    Color color = Color::White();
};

}  // namespace engine::ui
