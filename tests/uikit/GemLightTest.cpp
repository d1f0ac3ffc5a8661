/*
 * Tests a light effect that colours a widget by the way its node faces, and a controller that
 * restarts a tween after a random wait. The light recolours its widget on each step while playing,
 * so the tests turn the node, step once and read the colour. The controller fixture builds on the
 * light fixture and wires both parts to one node. Time moves only through Step, which makes the
 * number of steps before a replay exact.
 */
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/ui/TweenAlpha.h"
#include "tests/uikit/UikitFixture.h"
#include "uikit/view/UIGemVirtualLight.h"
#include "uikit/view/UIGemVirtualLightController.h"

namespace kx {
namespace {

class GemLightTest : public testing::UikitFixture {
protected:
    void SetUp() override {
        UikitFixture::SetUp();
        gem = NewNode("Gem");
        widget = gem->AddComponent<engine::ui::UIWidget>();
        light = gem->AddComponent<UIGemVirtualLight>();
        light->m_TargetWidget = widget;
    }
    engine::Node* gem = nullptr;
    engine::ui::UIWidget* widget = nullptr;
    UIGemVirtualLight* light = nullptr;
};

TEST_F(GemLightTest, TintFollowsTheFacingAndKeepsAlpha) {
    widget->SetAlpha(0.4f);
    struct Case {
        engine::Vec3 euler;
        engine::ui::Color tint;
    };
    // Each channel is half the matching component of the facing direction plus a half. Unrotated,
    // the node faces (0, 0, 1), giving (0.5, 0.5, 1); a yaw of 90 turns that to +x and a pitch of
    // -90 to +y.
    for (Case c : {Case{{0, 0, 0}, {0.5f, 0.5f, 1, 0.4f}}, Case{{0, 90, 0}, {1, 0.5f, 0.5f, 0.4f}},
                   Case{{-90, 0, 0}, {0.5f, 1, 0.5f, 0.4f}}}) {
        gem->GetTransform().SetLocalEulerAngles(c.euler);
        Step();
        const engine::ui::Color color = widget->GetColor();
        EXPECT_NEAR(color.r, c.tint.r, 1e-5) << c.euler.x << "," << c.euler.y;
        EXPECT_NEAR(color.g, c.tint.g, 1e-5) << c.euler.x << "," << c.euler.y;
        EXPECT_NEAR(color.b, c.tint.b, 1e-5) << c.euler.x << "," << c.euler.y;
        EXPECT_FLOAT_EQ(color.a, 0.4f);
    }
}

TEST_F(GemLightTest, StopLeavesOpaqueWhiteUntilPlayedAgain) {
    widget->SetAlpha(0.4f);
    Step();
    // Stopping also discards the alpha: the 0.4 set above becomes 1, as the comparison with white
    // covers all four channels.
    light->Stop();
    Step();
    EXPECT_EQ(widget->GetColor(), engine::ui::Color::White());
    light->Play();
    Step();
    EXPECT_FLOAT_EQ(widget->GetColor().b, 1);
    EXPECT_FLOAT_EQ(widget->GetColor().r, 0.5f);
}

// A shimmer tween on the gem, switched off until the controller replays it.
class GemLightControllerTest : public GemLightTest {
protected:
    void SetUp() override {
        GemLightTest::SetUp();
        // A fixed seed keeps drawn waiting times the same from run to run.
        engine::Random::InitState(7);
        // The gem stays inactive while it is wired, so each test can set the time range before the
        // controller first wakes.
        gem->SetActive(false);
        shimmer = gem->AddComponent<engine::ui::TweenAlpha>();
        // Long enough that a replayed tween is still running, and so still enabled, when the tests
        // look at it.
        shimmer->duration = 100;
        shimmer->SetEnabled(false);
        controller = gem->AddComponent<UIGemVirtualLightController>();
        controller->m_Tweener = shimmer;
        controller->m_VirtualLight = light;
    }
    engine::ui::TweenAlpha* shimmer = nullptr;
    UIGemVirtualLightController* controller = nullptr;
};

TEST_F(GemLightControllerTest, ReplaysTheTweenWhenTheRandomTimeRunsOut) {
    controller->m_RandomMinTime = 0.45f;
    controller->m_RandomMaxTime = 0.45f;
    gem->SetActive(true);
    // Four steps must fall short of 0.45 and the fifth must pass it, which fits steps of about
    // 0.1: 0.4 is too little, 0.5 is enough.
    Step(4);
    EXPECT_FALSE(shimmer->IsEnabled());
    Step();
    EXPECT_TRUE(shimmer->IsEnabled());
    EXPECT_EQ(shimmer->GetDirection(), engine::ui::UITweener::Direction::Forward);
    // The timer restarts from a full new wait; the overshoot of the last step is not taken off it.
    EXPECT_FLOAT_EQ(controller->GetTimer(), 0.45f);
}

TEST_F(GemLightControllerTest, StopRewindsAndSwitchesTheTweenOff) {
    controller->m_RandomMinTime = 0.1f;
    controller->m_RandomMaxTime = 0.1f;
    gem->SetActive(true);
    Step(5);
    ASSERT_TRUE(shimmer->IsEnabled());
    controller->Stop();
    EXPECT_FALSE(shimmer->IsEnabled());
    EXPECT_FLOAT_EQ(shimmer->GetTweenFactor(), 0);
    // These steps would outlast the 0.1 wait several times over, so Stop has to halt the countdown
    // as well as the tween.
    Step(5);
    EXPECT_FALSE(shimmer->IsEnabled());
    controller->StopLight();
    EXPECT_FALSE(light->IsPlaying());
    controller->PlayLight();
    EXPECT_TRUE(light->IsPlaying());
}

}  // namespace
}  // namespace kx
