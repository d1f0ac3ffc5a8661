#pragma once

#include <map>
#include <string>

#include "engine/ui/Color.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {

// What a renderer draws with: a shader by name, a main colour and named float parameters. Renderers and
// sprites share one material by holding the same pointer.
struct Material {
    // The parameter that draws a sprite in greyscale: 0 keeps its colours, 1 is fully grey.
    static constexpr const char* kGrayScaleIntensity = "_Intensity";

    std::string name;
    std::string shader;
    Color color = Color::White();
    // Where the main texture is sampled, in texture units: a sprite draws its atlas rectangle scaled by
    // `textureScale` and shifted by `textureOffset`, repeating it where the window leaves the rectangle.
    Vec2 textureOffset{0, 0};
    Vec2 textureScale{1, 1};
    std::map<std::string, float, std::less<>> floats;

    float GetFloat(const std::string& key) const {
        auto found = floats.find(key);
        return found == floats.end() ? 0.0f : found->second;
    }
    void SetFloat(const std::string& key, float value) { floats[key] = value; }
};

}  // namespace engine::ui
