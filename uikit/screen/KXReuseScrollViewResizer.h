#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "uikit/grid/UIReuseGrid.h"
#include "uikit/grid/UIReuseScrollView.h"

namespace kx {

// Grows a recycling list's clip region into the extra height of tall screens, keeps its grid's first row
// at the top edge of the grown region and moves an offset node clear of the notch and banner.
class KXReuseScrollViewResizer : public engine::Cloneable<KXReuseScrollViewResizer> {
public:
    engine::Ref<UIReuseScrollView> m_ReuseScrollView;
    engine::Ref<UIReuseGrid> m_ReuseGrid;
    engine::Ref<engine::Node> m_OffsetTransform;
    bool m_AdjustIPhoneXPos = false;
    bool m_AdsBannerAdjustPos = false;
    bool m_IsTopPosScrollView = true;
    float m_AdjustIphoneXPosMulFactor = 1;
    float m_AdjustIphoneXRegionHeightMulFactor = 1;

    void UpdateScrollviewRegion();

    void Awake() override;
    void Start() override { UpdateScrollviewRegion(); }
    void Update() override { UpdateScrollviewRegion(); }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    float baseHeight_ = 0;
    engine::Vec3 offsetStart_;
    engine::Vec3 gridStart_;
};

}  // namespace kx
