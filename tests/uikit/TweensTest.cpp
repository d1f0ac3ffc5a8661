/*
 * Checks tweens that drive a light, a widget, a panel's clip offset, a renderer's alpha, or just a
 * value of their own. Most tests put a target and a tween on one node, then apply a value through
 * SetValue, Begin or Sample and read the target back. They cover which target is chosen, what
 * happens when none fits, and where values are clamped.
 */
#include <gtest/gtest.h>

#include "engine/ui/Light.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "tests/uikit/UikitFixture.h"
#include "uikit/tweens/TweenClipPos.h"
#include "uikit/tweens/TweenColorGradient.h"
#include "uikit/tweens/TweenIntensity.h"
#include "uikit/tweens/TweenVirtualColor.h"
#include "uikit/tweens/TweenVirtualPosition.h"

namespace kx {
namespace {

using engine::ui::Color;

class TweensTest : public testing::UikitFixture {};

TEST_F(TweensTest, GradientOnALightSwitchesItByTheColourSum) {
    engine::Node* node = NewNode("light");
    auto* light = node->AddComponent<engine::ui::Light>();
    auto* tween = node->AddComponent<TweenColorGradient>();
    struct Case {
        float channel;
        bool on;
    };
    // Three channels of 0.004 add up to 0.012 and switch the light on, while three of 0.003 make
    // 0.009 and switch it off. Alpha is 1 in each case, so it cannot be part of the sum. The order
    // also makes the light change in both directions.
    for (Case c : {Case{0, false}, Case{0.004f, true}, Case{0.003f, false}, Case{0.5f, true}}) {
        tween->SetValue({c.channel, c.channel, c.channel, 1});
        EXPECT_EQ(light->IsEnabled(), c.on) << c.channel;
    }
}

TEST_F(TweensTest, GradientPrefersTheWidgetAndSamplesByFactor) {
    engine::Node* node = NewNode("w");
    auto* widget = node->AddComponent<engine::ui::UIWidget>();
    node->AddComponent<engine::ui::SpriteRenderer>();
    auto* tween = node->AddComponent<TweenColorGradient>();
    tween->gradient.AddKey(0, Color::Black());
    tween->gradient.AddKey(1, Color::White());
    tween->duration = 1;
    Step();
    // Five frames of 0.1 s over a duration of 1 give the factor 0.5, halfway from black to white.
    // The single Step before them adds nothing to the factor.
    Step(5);
    EXPECT_NEAR(widget->GetColor().r, 0.5f, 1e-4);
}

TEST_F(TweensTest, ClipPosWithoutPanelChangesNothing) {
    engine::Node* node = NewNode("n");
    auto* tween = node->AddComponent<TweenClipPos>();
    tween->SetValue({5, 6, 0, 0});
    EXPECT_EQ(tween->GetValue(), (Vec4{}));

    engine::Node* panelNode = NewNode("p");
    auto* panel = panelNode->AddComponent<engine::ui::UIPanel>();
    auto* clip = panelNode->AddComponent<TweenClipPos>();
    // Only the first two components reach the panel; the other two read back as 0.
    clip->SetValue({5, 6, 7, 8});
    EXPECT_EQ(panel->GetClipOffset(), (engine::ui::Vec2{5, 6}));
    EXPECT_EQ(clip->GetValue(), (Vec4{5, 6, 0, 0}));
}

TEST_F(TweensTest, IntensityBeginClampsTheTargetAndAppliesAtOnceWithoutDuration) {
    engine::Node* node = NewNode("r");
    auto* renderer = node->AddComponent<engine::ui::SpriteRenderer>();
    renderer->color.a = 0.6f;
    // The target -0.5 is raised to 0, and the start is read from the renderer's current alpha.
    // With a duration of 0 the end value is there on return, without a frame, and the tween is
    // already disabled.
    TweenIntensity* tween = TweenIntensity::Begin(*node, 0, -0.5f);
    EXPECT_FLOAT_EQ(tween->to, 0);
    EXPECT_FLOAT_EQ(tween->from, 0.6f);
    EXPECT_FLOAT_EQ(renderer->color.a, 0);
    EXPECT_FALSE(tween->IsEnabled());
}

TEST_F(TweensTest, IntensityWritesMaterialAlphaButNeverASprite) {
    engine::Node* meshNode = NewNode("mesh");
    auto* renderer = meshNode->AddComponent<engine::ui::Renderer>();
    renderer->material = std::make_shared<engine::ui::Material>();
    renderer->material->color = {0.2f, 0.3f, 0.4f, 0};
    // Only the alpha changes, from 0 to 0.7; the three colour channels of the material must stay.
    TweenIntensity::Begin(*meshNode, 0, 0.7f);
    EXPECT_EQ(renderer->material->color, (Color{0.2f, 0.3f, 0.4f, 0.7f}));

    engine::Node* spriteNode = NewNode("sprite");
    auto* sprite = spriteNode->AddComponent<engine::ui::UISprite>();
    TweenIntensity::Begin(*spriteNode, 0, 0.7f);
    EXPECT_EQ(sprite->GetColor(), Color::White());
}

TEST_F(TweensTest, VirtualPositionOvershootsWithTheCurveButColourIsClamped) {
    engine::Node* node = NewNode("v");
    auto* position = node->AddComponent<TweenVirtualPosition>();
    position->from = {0, 0, 0};
    position->to = {10, 20, 0};
    // The curve ends at 1.2, so sampling at factor 1 goes past the target: 10 * 1.2 = 12 and 20 *
    // 1.2 = 24. With the same curve the colour below must stop at white.
    position->animationCurve = engine::ui::AnimationCurve::Linear(0, 0, 1, 1.2f);
    position->Sample(1, true);
    EXPECT_NEAR(position->GetValue().x, 12, 1e-4);
    EXPECT_NEAR(position->GetValue().y, 24, 1e-4);

    auto* colour = node->AddComponent<TweenVirtualColor>();
    colour->from = Color::Black();
    colour->to = Color::White();
    colour->animationCurve = engine::ui::AnimationCurve::Linear(0, 0, 1, 1.2f);
    colour->Sample(1, true);
    EXPECT_EQ(colour->GetValue(), Color::White());
}

}  // namespace
}  // namespace kx
