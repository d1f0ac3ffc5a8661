#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/ui/UIScrollView.h"

namespace kx {

// Grows a scroll view's clip region into the extra height of tall screens and moves an offset node
// clear of the notch and banner. The base clip height is captured at the first run.
class KXScrollViewResizer : public engine::Cloneable<KXScrollViewResizer> {
public:
    engine::Ref<engine::ui::UIScrollView> m_ScrollView;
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
};

}  // namespace kx
