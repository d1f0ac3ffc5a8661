#pragma once

#include <vector>

#include "engine/ui/Color.h"

namespace kx {

// Colour keys along [0, 1], blended linearly between neighbours; before the first and after the last key
// the end colours hold. A gradient without keys is white.
class ColorGradient {
public:
    struct Key {
        float time = 0;
        engine::ui::Color color;
    };

    void AddKey(float time, engine::ui::Color color);
    const std::vector<Key>& GetKeys() const { return keys_; }
    engine::ui::Color Evaluate(float time) const;

private:
    std::vector<Key> keys_;
};

}  // namespace kx
