#pragma once

#include "engine/Component.h"

namespace kx {

// Scales its node between two scales by the usable screen height.
class KXUIScaleAdjustInResolution : public engine::Cloneable<KXUIScaleAdjustInResolution> {
public:
    int m_MinScaleHeight = 1280;
    int m_MaxScaleHeight = 1380;
    float m_MinScale = 0.65f;
    float m_MaxScale = 0.75f;

    void Start() override { Adjust(); }
    void Update() override { Adjust(); }

private:
    void Adjust();
};

}  // namespace kx
