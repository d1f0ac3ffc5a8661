#pragma once

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

namespace kx {

enum class AnchorFindTargetType { Root = 0, Panel = 1, Widget = 2 };
enum class AnchorLinkType { Column = 0, All = 1 };

// Keeps a widget anchored to its UI root, panel or parent widget every frame, shifts a node clear of the
// notch (and, at the bottom, the ad banner) and grows a background sprite by the same height.
class KXUIWidgetAnchorController : public engine::Cloneable<KXUIWidgetAnchorController> {
public:
    engine::Ref<engine::ui::UIWidget> m_Widget;
    AnchorFindTargetType m_FindTargetType = AnchorFindTargetType::Root;
    AnchorLinkType m_AnchorLinkType = AnchorLinkType::Column;
    bool m_AdjustIPhoneXPos = false;
    bool m_IsBottomAnchor = false;
    float m_NotchMulFactor = 1;
    bool m_AdsBannerAdjustPos = false;
    engine::Ref<engine::Node> m_AdjustTargetObject;
    engine::Ref<engine::ui::UISprite> m_BGSpriteForNotch;

    void UpdateWidgetAnchor();
    // The banner height in UI units for a bottom anchor that counts the banner; 0 otherwise.
    int GetAdsBannerHeight() const;

    void Start() override { Fit(); }
    void Update() override { Fit(); }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Fit();
    engine::Node* FindTarget() const;
    void ShiftTargetObject();
    void GrowBackground();

    engine::Ref<engine::Node> target_;
    int backgroundBaseHeight_ = 0;
};

}  // namespace kx
