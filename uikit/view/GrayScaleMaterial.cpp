#include "uikit/view/GrayScaleMaterial.h"

namespace kx {

std::shared_ptr<engine::ui::Material> MakeGrayScaleMaterial(float intensity) {
    auto material = std::make_shared<engine::ui::Material>();
    material->name = "GrayScale";
    material->shader = "Unlit/Transparent ColoredEx";
    material->SetFloat(kGrayScaleIntensity, intensity);
    return material;
}

}  // namespace kx
