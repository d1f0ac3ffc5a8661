/*
 * Sets a scroll view's clip height on each Update to the base height plus the height gap, less the
 * scaled fit offset, and moves an offset node from the position that Awake stored.
 */
#include "uikit/screen/KXScrollViewResizer.h"

#include "engine/CloneMap.h"
#include "engine/ui/UIPanel.h"
#include "uikit/screen/FitOffset.h"
#include "uikit/screen/UIRootAccess.h"

namespace kx {

void KXScrollViewResizer::Awake() {
    if (engine::Node* offset = m_OffsetTransform.Get()) {
        offsetStart_ = offset->GetTransform().GetLocalPosition();
    }
}

void KXScrollViewResizer::UpdateScrollviewRegion() {
    engine::ui::UIScrollView* view = m_ScrollView.Get();
    engine::ui::UIPanel* panel = view ? view->GetPanel() : nullptr;
    if (!panel) {
        return;
    }
    engine::ui::ClipRegion clip = panel->GetBaseClipRegion();
    // Read only once, since the panel's height includes the adjustment after the first write.
    if (baseHeight_ == 0) {
        baseHeight_ = clip.height;
    }
    const float fit = FitOffset(m_AdjustIPhoneXPos, m_AdsBannerAdjustPos);
    // With a gap of 200, a fit of 80 and both factors 1, add is 120, so a base height of 800
    // becomes 920 and a top list's offset node moves down 40.
    const float add = UIRootAccess::GetResolutionHeightGap() - fit * m_AdjustIphoneXRegionHeightMulFactor;
    clip.height = baseHeight_ + add;
    panel->SetBaseClipRegion(clip);
    PlaceOffsetNode(m_OffsetTransform.Get(), offsetStart_, fit * m_AdjustIphoneXPosMulFactor,
                    m_IsTopPosScrollView);
}

void KXScrollViewResizer::RemapReferences(const engine::CloneMap& map) {
    m_ScrollView = map.Remap(m_ScrollView);
    m_OffsetTransform = map.Remap(m_OffsetTransform);
}

}  // namespace kx
