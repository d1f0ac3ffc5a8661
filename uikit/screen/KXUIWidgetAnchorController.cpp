/*
 * Each run anchors the widget, then places the shifted node, then sizes the background. The anchor
 * target is searched once and kept, while shift and height are worked out afresh from fixed bases,
 * so running every frame does not accumulate. Notch and banner heights come from ScreenMetrics.
 */
#include "uikit/screen/KXUIWidgetAnchorController.h"

#include "engine/CloneMap.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "uikit/screen/ScreenMetrics.h"
#include "uikit/screen/UIRootAccess.h"

namespace kx {

void KXUIWidgetAnchorController::Fit() {
    UpdateWidgetAnchor();
    ShiftTargetObject();
    GrowBackground();
}

engine::Node* KXUIWidgetAnchorController::FindTarget() const {
    switch (m_FindTargetType) {
        case AnchorFindTargetType::Root:
            if (auto* root = GetNode().GetComponentInParent<engine::ui::UIRoot>()) {
                return &root->GetNode();
            }
            // A node with no UIRoot among its parents falls back to the toolkit root, which is
            // null while no UI root service is registered.
            if (auto* root = UIRootAccess::GetToolkitRoot()) {
                return &root->GetNode();
            }
            return nullptr;
        case AnchorFindTargetType::Panel: {
            auto* panel = GetNode().GetComponentInParent<engine::ui::UIPanel>();
            return panel ? &panel->GetNode() : nullptr;
        }
        case AnchorFindTargetType::Widget: {
            // Never the anchored widget itself: an edge anchored to its own edge goes nowhere.
            auto* widget = GetNode().GetComponentInParent<engine::ui::UIWidget>();
            if (widget && widget == m_Widget.Get()) {
                // The search has to restart at the parent node, because starting from the widget's
                // own node would find the same widget again.
                engine::Node* parent = widget->GetNode().GetParent();
                widget = parent ? parent->GetComponentInParent<engine::ui::UIWidget>() : nullptr;
            }
            return widget ? &widget->GetNode() : nullptr;
        }
    }
    return nullptr;
}

void KXUIWidgetAnchorController::UpdateWidgetAnchor() {
    engine::ui::UIWidget* widget = m_Widget.Get();
    if (!widget) {
        return;
    }
    // A found target is reused on later frames. A null result is not remembered, so the search is
    // repeated on the next run.
    if (!target_) {
        target_ = FindTarget();
    }
    engine::Node* target = target_.Get();
    // Column ties only the top and bottom edges to the target and drops the side anchors, and the
    // other link type ties all four edges.
    if (m_AnchorLinkType == AnchorLinkType::Column) {
        widget->leftAnchor.Clear();
        widget->rightAnchor.Clear();
        widget->bottomAnchor.target = target;
        widget->topAnchor.target = target;
    } else {
        widget->leftAnchor.target = target;
        widget->rightAnchor.target = target;
        widget->bottomAnchor.target = target;
        widget->topAnchor.target = target;
    }
    widget->ResetAndUpdateAnchors();
}

int KXUIWidgetAnchorController::GetAdsBannerHeight() const {
    return m_AdsBannerAdjustPos && m_IsBottomAnchor ? ScreenMetrics::GetBannerHeightUI() : 0;
}

void KXUIWidgetAnchorController::ShiftTargetObject() {
    engine::Node* node = m_AdjustTargetObject.Get();
    if (!node) {
        return;
    }
    // The factor scales notch and banner together: notch 0, banner 100 and factor 0.5 give y = 50
    // for a bottom anchor and -50 otherwise. The local position is overwritten, so x and z become
    // 0.
    const int notch = m_AdjustIPhoneXPos ? ScreenMetrics::GetNotchHeightUI() : 0;
    const float shift = m_NotchMulFactor * static_cast<float>(notch + GetAdsBannerHeight());
    node->GetTransform().SetLocalPosition({0, m_IsBottomAnchor ? shift : -shift, 0});
}

void KXUIWidgetAnchorController::GrowBackground() {
    engine::ui::UISprite* background = m_BGSpriteForNotch.Get();
    if (!background) {
        return;
    }
    // The base must be read before the first SetHeight below. Reading it on later frames would add
    // the growth again each time.
    if (backgroundBaseHeight_ == 0) {
        backgroundBaseHeight_ = background->GetHeight();
    }
    background->SetHeight(backgroundBaseHeight_ + ScreenMetrics::GetNotchHeightUI() + GetAdsBannerHeight());
}

void KXUIWidgetAnchorController::RemapReferences(const engine::CloneMap& map) {
    m_Widget = map.Remap(m_Widget);
    m_AdjustTargetObject = map.Remap(m_AdjustTargetObject);
    m_BGSpriteForNotch = map.Remap(m_BGSpriteForNotch);
}

}  // namespace kx
