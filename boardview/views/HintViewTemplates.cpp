/*
 * Builds the node trees of three hint effects and registers each under its view's template path.
 * Each builder adds the view component to the root and then the sprites and tweens. What the view
 * must drive later is stored in its fields; the radial flash stores nothing.
 */
#include "boardview/views/HintViewTemplates.h"

#include "boardview/art/IngameArtCatalog.h"
#include "boardview/views/BlockViewArt.h"
#include "boardview/views/KXUIIngamePossibleMatchInfo.h"
#include "boardview/views/KXUIPossibleSwapEffect.h"
#include "boardview/views/KXUIRadialEffect.h"
#include "engine/Node.h"
#include "engine/TemplateRegistry.h"
#include "engine/ui/UISprite.h"

namespace kx {
namespace {

constexpr const char* kAtlas = IngameArtCatalog::kCellAtlas;
constexpr int kSize = HintViewTemplates::kEffectSize;
// The arrow nudges this far along the swap and back.
constexpr float kArrowNudge = 12.0f;

void PossibleSwapEffectTemplate(engine::Node& root) {
    auto* effect = root.AddComponent<KXUIPossibleSwapEffect>();
    BlockViewArt::AddSprite(root, "Glow", kAtlas, "PossibleSwapGlow", 10, kSize);
    auto* pulse = root.AddComponent<engine::ui::TweenColor>();
    // The colour stays white and the alpha moves, from 0.2 to full. At 0.5 seconds each way, one
    // pulse there and back takes 1 second.
    pulse->from = engine::ui::Color{1, 1, 1, 0.2f};
    pulse->to = engine::ui::Color::White();
    pulse->duration = 0.5f;
    pulse->style = engine::ui::UITweener::Style::PingPong;
    effect->m_twColor = pulse;
}

// Three nested nodes keep the arrow's placing, turning and nudging apart. The nudge runs along the
// arrow's own x axis, so turning the middle node by 90 degrees makes the same 12 units run
// vertically, without a second tween.
void PossibleMatchInfoTemplate(engine::Node& root) {
    auto* info = root.AddComponent<KXUIIngamePossibleMatchInfo>();
    engine::Node* position = root.CreateChild("ArrowPosition");
    engine::Node* rotate = position->CreateChild("ArrowRotate");
    engine::Node* arrow = rotate->CreateChild("Arrow");
    BlockViewArt::AddSprite(*arrow, "Sprite", kAtlas, "PossibleMatchArrow", 12, kSize / 2);
    auto* nudge = arrow->AddComponent<engine::ui::TweenPosition>();
    nudge->from = {0, 0, 0};
    nudge->to = {kArrowNudge, 0, 0};
    nudge->duration = 0.4f;
    nudge->style = engine::ui::UITweener::Style::PingPong;
    info->m_PossibleMatchArrowPositionParent = position;
    info->m_PossibleMatchArrowRotateParent = rotate;
    info->m_PossibleMatchArrowTween = nudge;
    // Hangs from the root, so moving or turning the arrow leaves the effects in place.
    info->m_PossibleMatchEffectParent = root.CreateChild("Effects");
}

void RadialEffectTemplate(engine::Node& root) {
    root.AddComponent<KXUIRadialEffect>();
    // Twice the effect size: 2 * 90 = 180.
    BlockViewArt::AddSprite(root, "Flash", kAtlas, "RadialFlash", 10, kSize * 2);
}

}  // namespace

void HintViewTemplates::Register() {
    engine::TemplateRegistry::Register(KXUIPossibleSwapEffect::TemplatePath, &PossibleSwapEffectTemplate);
    engine::TemplateRegistry::Register(KXUIIngamePossibleMatchInfo::TemplatePath, &PossibleMatchInfoTemplate);
    engine::TemplateRegistry::Register(KXUIRadialEffect::TemplatePath, &RadialEffectTemplate);
}

}  // namespace kx
