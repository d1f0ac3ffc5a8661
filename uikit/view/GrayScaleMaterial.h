#pragma once

#include <memory>

#include "engine/ui/Material.h"

namespace kx {

// The parameter of the greyscale shader that the converters drive.
inline constexpr const char* kGrayScaleIntensity = engine::ui::Material::kGrayScaleIntensity;

// One new greyscale material, shared by every sprite a converter owns.
std::shared_ptr<engine::ui::Material> MakeGrayScaleMaterial(float intensity);

}  // namespace kx
