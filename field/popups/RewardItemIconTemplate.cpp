/*
 * Builds the reward icon's node tree in code and registers that builder under the path that
 * KXUIRewardItemIcon::Create loads. The registered form uses a square box of kSize, while Build
 * accepts another box.
 */
#include "field/popups/RewardItemIconTemplate.h"

#include "engine/TemplateRegistry.h"
#include "engine/ui/UISlider.h"
#include "field/popups/KXUIRewardItemIcon.h"
#include "popups/core/templates/PopupWidgets.h"

namespace kx {

namespace {

using W = PopupWidgets;
using engine::ui::Rect;

constexpr int kCountFontSize = 28;
constexpr int kSliderFontSize = 20;

}  // namespace

KXUIRewardItemIcon* RewardItemIconTemplate::Build(engine::Node& root, const Rect& box) {
    auto* icon = root.AddComponent<KXUIRewardItemIcon>();
    icon->m_IconSprite = W::AddSprite(root, "Icon", "", box, 2);
    icon->m_CountLabel =
        W::AddLabel(root, "Count", "", {box.x0, box.y0 - 40, box.x1, box.y0}, 3, kCountFontSize);
    // Nothing here hides the group; the component's Awake does that, and it can act only where
    // m_SliderGroup is already set.
    engine::Node* slider = root.CreateChild("SliderGroup");
    // For a box with y0 = -55 the count label spans -95 to -55 and the bar -79 to -59, so the two
    // overlap.
    const Rect bar{box.x0, box.y0 - 24, box.x1, box.y0 - 4};
    auto* progress = slider->AddComponent<engine::ui::UISlider>();
    progress->backgroundWidget = W::AddSprite(*slider, "Background", "progress_bg", bar, 3);
    progress->foregroundWidget = W::AddSprite(*slider, "Foreground", "Loading_BarFill", bar, 4);
    icon->m_Slider = progress;
    icon->m_SliderLabel = W::AddLabel(*slider, "Label", "", bar, 5, kSliderFontSize);
    icon->m_SliderGroup = slider;
    return icon;
}

void RewardItemIconTemplate::Register() {
    engine::TemplateRegistry::Register(KXUIRewardItemIcon::kTemplatePath, [](engine::Node& root) {
        Build(root, Rect::FromCenter(0, 0, kSize, kSize));
    });
}

}  // namespace kx
