/*
 * Runs tweens on one sprite through simulated frames and compares the property each one drives
 * with values worked out by hand. A test calls a static Begin on the shared node, may then change
 * the method, curve or style, and calls Step to let frames pass. The number of frames therefore
 * decides which point of the tween is read.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"
#include "engine/Destroy.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenFill.h"
#include "engine/ui/TweenHeight.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenRotation.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/TweenWidth.h"

namespace engine::ui::testing {
namespace {

// Frames of a quarter second: a one-second tween samples 0 in its first frame and then moves by a
// quarter per frame.
class TweenTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        sprite = AddSprite(*root, "Target", 0, {});
        node = &sprite->GetNode();
    }
    UISprite* sprite = nullptr;
    Node* node = nullptr;
};

// After n frames the factor is (n - 1) / 4, held at 1 from the fifth frame on, so 3 frames give
// 0.5 and 9 give the end value.
struct MethodCase {
    UITweener::Method method;
    int frames;
    float expectedX;
};

TEST_F(TweenTest, MethodsShapeTheFactor) {
    // At factor 0.5, 29.2893 is 100 * (1 - sin 45) and 70.7107 is 100 * sin 45, in degrees.
    // EaseInOut passes through 50 there just as Linear does, so a second row samples it at 0.25,
    // off centre.
    const MethodCase cases[] = {
        {UITweener::Method::Linear, 3, 50},         {UITweener::Method::EaseIn, 3, 29.2893f},
        {UITweener::Method::EaseOut, 3, 70.7107f},  {UITweener::Method::EaseInOut, 3, 50},
        {UITweener::Method::EaseInOut, 2, 9.0845f}, {UITweener::Method::BounceOut, 2, 2.7345f},
        {UITweener::Method::Linear, 1, 0},          {UITweener::Method::Linear, 9, 100},
    };
    for (const MethodCase& c : cases) {
        // The expected values assume travel from 0 to 100, so the place where the previous case
        // stopped must be cleared before Begin.
        node->GetTransform().SetLocalPosition({});
        TweenPosition* tween = TweenPosition::Begin(*node, 1, {100, 0, 0});
        tween->method = c.method;
        Step(c.frames);
        EXPECT_NEAR(node->GetTransform().GetLocalPosition().x, c.expectedX, 1e-3)
            << "method " << static_cast<int>(c.method) << " after " << c.frames << " frames";
    }
}

TEST_F(TweenTest, CurveShapesAfterTheMethod) {
    TweenScale* tween = TweenScale::Begin(*node, 1, {3, 3, 1});
    tween->animationCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // Two frames reach factor 0.25. The scale runs from 1 to 3, so x should be 1.3125.
    Step(2);
    // Hermite with flat ends at a quarter: 0.15625.
    EXPECT_NEAR(node->GetTransform().GetLocalScale().x, 1 + 2 * 0.15625f, 1e-5);
}

struct KindCase {
    const char* name;
    std::function<void(Node&)> begin;
    std::function<float(Node&)> read;
    float expected;
};

TEST_F(TweenTest, EveryKindIsHalfwayAfterHalfItsDuration) {
    const KindCase cases[] = {
        {"rotation",
         [](Node& n) {
             TweenRotation::Begin(n, 1, {0, 0, 90});
         },
         [](Node& n) { return n.GetTransform().GetLocalEulerAngles().z; }, 45},
        {"alpha", [](Node& n) { TweenAlpha::Begin(n, 1, 0); },
         [](Node& n) { return n.GetComponent<UIWidget>()->GetAlpha(); }, 0.5f},
        {"colour",
         [](Node& n) {
             TweenColor::Begin(n, 1, Color{0, 0, 0, 1});
         },
         [](Node& n) { return n.GetComponent<UIWidget>()->GetColor().g; }, 0.5f},
        {"width", [](Node& n) { TweenWidth::Begin(n, 1, 300); },
         [](Node& n) { return static_cast<float>(n.GetComponent<UIWidget>()->GetWidth()); }, 200},
        {"height", [](Node& n) { TweenHeight::Begin(n, 1, 0); },
         [](Node& n) { return static_cast<float>(n.GetComponent<UIWidget>()->GetHeight()); }, 50},
        {"fill", [](Node& n) { TweenFill::Begin(n, 1, 0); },
         [](Node& n) { return n.GetComponent<UISprite>()->GetFillAmount(); }, 0.5f},
    };
    // The cases share one node and no tween is removed between them, so an earlier tween can still
    // be advancing during a later case. Each case therefore reads a property of its own.
    for (const KindCase& c : cases) {
        c.begin(*node);
        Step(3);
        EXPECT_NEAR(c.read(*node), c.expected, 1e-3) << c.name;
    }
}

// A tween finds the widget on its node once and keeps it: a widget put in place of the first, and the
// widget of a cloned node, must still be the ones it moves.
TEST_F(TweenTest, ATweenMovesTheWidgetItsNodeHasNow) {
    auto* alpha = TweenAlpha::Begin(*node, 1, 0);
    TweenWidth::Begin(*node, 1, 300);
    Step(3);
    EXPECT_NEAR(alpha->GetValue(), 0.5f, 1e-3);

    DestroyImmediate(sprite);
    auto* replacement = node->AddComponent<UISprite>();
    replacement->SetDimensions(100, 100);
    // The fourth frame brings both tweens to 0.75: alpha 1 - 0.75 = 0.25 and width 100 + 0.75 *
    // 200 = 250.
    Step(1);
    EXPECT_NEAR(replacement->GetAlpha(), 0.25f, 1e-3);
    EXPECT_EQ(replacement->GetWidth(), 250);

    Node* copy = Node::Instantiate(*node, root);
    auto* copied = copy->GetComponent<UISprite>();
    // No frame runs from here on, so the values set through the copied tweens are the only change,
    // and the original widget must keep 0.25 and 250.
    copy->GetComponent<TweenAlpha>()->SetValue(0.75f);
    copy->GetComponent<TweenWidth>()->SetValue(120);
    EXPECT_NEAR(copied->GetAlpha(), 0.75f, 1e-3);
    EXPECT_EQ(copied->GetWidth(), 120);
    EXPECT_NEAR(replacement->GetAlpha(), 0.25f, 1e-3);
    EXPECT_EQ(replacement->GetWidth(), 250);
}

TEST_F(TweenTest, DelayWaitsAndFinishRunsOnceAfterTheEnd) {
    int finished = 0;
    TweenPosition* tween = TweenPosition::Begin(*node, 0.5f, {100, 0, 0}, 0.5f);
    EventDelegate::Add(tween->onFinished, "count", [&] {
        ++finished;
        EXPECT_EQ(UITweener::GetCurrent(), tween);
    });
    // The first two frames fall within the delay. The third covers half of the 0.5 second duration
    // and the fourth reaches 100, but onFinished runs only in the fifth, when the tween passes its
    // end.
    Step(2);
    EXPECT_EQ(node->GetTransform().GetLocalPosition().x, 0);
    Step(1);
    EXPECT_EQ(node->GetTransform().GetLocalPosition().x, 50);
    Step(1);
    EXPECT_EQ(node->GetTransform().GetLocalPosition().x, 100);
    EXPECT_EQ(finished, 0);
    Step(1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tween->IsEnabled());
    Step(3);
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, PingPongTurnsBackAndReversePlaysToTheStart) {
    TweenAlpha* tween = TweenAlpha::Begin(*node, 1, 0);
    tween->style = UITweener::Style::PingPong;
    Step(7);  // 0, .25, .5, .75, 1, then back: .75, .5
    EXPECT_NEAR(sprite->GetAlpha(), 0.5f, 1e-5);
    EXPECT_EQ(tween->GetDirection(), UITweener::Direction::Reverse);

    tween->style = UITweener::Style::Once;
    tween->PlayReverse();
    // Half the way back is left, which is two quarter frames; the third lets the tween pass its
    // start and switch itself off.
    Step(3);
    EXPECT_NEAR(sprite->GetAlpha(), 1.0f, 1e-5);
    EXPECT_FALSE(tween->IsEnabled());
}

TEST_F(TweenTest, ZeroDurationJumpsToTheEnd) {
    // No Step follows, so Begin itself has to place the node.
    TweenPosition::Begin(*node, 0, {7, 8, 9});
    EXPECT_EQ(node->GetTransform().GetLocalPosition(), (Vec3{7, 8, 9}));
}

}  // namespace
}  // namespace engine::ui::testing
