/*
 * Recomputes a panel's clip height, the grid's position and the offset node's position on each
 * Update from the current height gap and fit offset. The results start from stored base values,
 * not from the last result, so repeated updates do not add up.
 */
#include "uikit/screen/KXReuseScrollViewResizer.h"

#include "engine/CloneMap.h"
#include "engine/ui/UIPanel.h"
#include "uikit/screen/FitOffset.h"
#include "uikit/screen/UIRootAccess.h"

namespace kx {

void KXReuseScrollViewResizer::Awake() {
    engine::Node* offset = m_OffsetTransform.Get();
    if (!offset) {
        return;
    }
    offsetStart_ = offset->GetTransform().GetLocalPosition();
    if (UIReuseGrid* grid = m_ReuseGrid.Get()) {
        gridStart_ = grid->GetTransform().GetLocalPosition();
    }
}

void KXReuseScrollViewResizer::UpdateScrollviewRegion() {
    UIReuseScrollView* view = m_ReuseScrollView.Get();
    engine::ui::UIPanel* panel = view ? view->GetPanel() : nullptr;
    if (!panel) {
        return;
    }
    engine::ui::ClipRegion clip = panel->GetBaseClipRegion();
    // Taken once, before the first write below; from then on the panel holds the adjusted height.
    // Zero marks a height not taken yet.
    if (baseHeight_ == 0) {
        baseHeight_ = clip.height;
    }
    const float fit = FitOffset(m_AdjustIPhoneXPos, m_AdsBannerAdjustPos);
    const float add = UIRootAccess::GetResolutionHeightGap() - fit * m_AdjustIphoneXRegionHeightMulFactor;
    if (UIReuseGrid* grid = m_ReuseGrid.Get()) {
        engine::Vec3 position = gridStart_;
        // The region grows around its centre: an add of 200 raises the top edge by 100, and the
        // grid has to follow it.
        position.y += add * 0.5f;
        grid->GetTransform().SetLocalPosition(position);
    }
    clip.height = baseHeight_ + add;
    panel->SetBaseClipRegion(clip);
    PlaceOffsetNode(m_OffsetTransform.Get(), offsetStart_, fit * m_AdjustIphoneXPosMulFactor,
                    m_IsTopPosScrollView);
}

void KXReuseScrollViewResizer::RemapReferences(const engine::CloneMap& map) {
    m_ReuseScrollView = map.Remap(m_ReuseScrollView);
    m_ReuseGrid = map.Remap(m_ReuseGrid);
    m_OffsetTransform = map.Remap(m_OffsetTransform);
}

}  // namespace kx
