/*
 * Exercises small UI components on headless engine nodes, covering a hider driven by animation
 * events, a slider that carries a label, an item icon with tweens and a helper that rests tweens.
 * A test builds its nodes by hand, wires the component's public widget fields, then calls its
 * methods or advances time with Step, at 0.1 s a frame. The icon tests share a fixture that wires
 * the fields while the node is inactive and activates it last, so the component starts with its
 * references in place.
 */
#include <gtest/gtest.h>

#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "tests/uikit/UikitFixture.h"
#include "uikit/view/KXUIAnimationEventAutoHide.h"
#include "uikit/view/KXUIScrollViewTween.h"
#include "uikit/view/KXUIStageChartSlider.h"
#include "uikit/view/KXWeaponItemObject.h"

namespace kx {
namespace {

using SmallViewsTest = testing::UikitFixture;

TEST_F(SmallViewsTest, AutoHideReactsOnlyToTheEndEvent) {
    engine::Node* node = NewNode("Effect");
    auto* hide = node->AddComponent<KXUIAnimationEventAutoHide>();
    // An event by another name must leave the node active, so the mere arrival of an event is not
    // enough to hide it.
    hide->OnAnimationEvent({0.5f, "OnMiddle"});
    EXPECT_TRUE(node->IsActiveSelf());
    hide->OnAnimationEvent({1, "OnEndAnimationEvent"});
    EXPECT_FALSE(node->IsActiveSelf());
}

TEST_F(SmallViewsTest, ChartSliderPutsTheTopLabelAtTheBarEnd) {
    engine::Node* node = NewNode("Chart");
    auto* slider = node->AddComponent<engine::ui::UISlider>();
    auto* bar = NewNode("Bar", node)->AddComponent<engine::ui::UISprite>();
    // A filled bar keeps its full height while the value changes.
    bar->type = engine::ui::UISprite::Type::Filled;
    bar->fillDirection = engine::ui::UISprite::FillDirection::Vertical;
    bar->SetHeight(200);
    slider->foregroundWidget = bar;
    slider->fillDirection = engine::ui::UIProgressBar::FillDirection::BottomToTop;
    auto* chart = node->AddComponent<KXUIStageChartSlider>();
    chart->m_Slider = slider;
    chart->m_TopLabel = NewNode("Top", node)->AddComponent<engine::ui::UILabel>();
    chart->SetRate(0.5f);
    chart->SetTopLabelText("12");
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.5f);
    // The bar is 200 high and filled to 0.5, so the label belongs at 200 * 0.5 = 100 in the space
    // of the chart node, its parent.
    EXPECT_FLOAT_EQ(chart->m_TopLabel->GetTransform().GetLocalPosition().y, 100);
    EXPECT_EQ(chart->m_TopLabel->GetText(), "12");
}

// An item icon set up while inactive, as a template places it.
class WeaponItemTest : public testing::UikitFixture {
protected:
    void SetUp() override {
        UikitFixture::SetUp();
        node = NewNode("Item");
        node->SetActive(false);
        // A scale other than 1 is needed here, or the unit scale test could not tell a reset from
        // no change.
        node->GetTransform().SetLocalScale({2, 2, 2});
        item = node->AddComponent<KXWeaponItemObject>();
        engine::Node* mark = NewNode("New", node);
        item->m_IsNewSprite = mark->AddComponent<engine::ui::UISprite>();
        item->m_twNewSprite = mark->AddComponent<engine::ui::TweenAlpha>();
        // Both tweens start disabled, so a test that later finds one running knows its own call
        // started it.
        item->m_twNewSprite->SetEnabled(false);
        engine::Node* bob = NewNode("Bob", node);
        item->m_twPosition = bob->AddComponent<engine::ui::TweenPosition>();
        item->m_twPosition->to = {0, 10, 0};
        item->m_twPosition->SetEnabled(false);
        item->m_GlowSprite = NewNode("Glow", node)->AddComponent<engine::ui::UISprite>();
        node->SetActive(true);
    }
    engine::Node* node = nullptr;
    KXWeaponItemObject* item = nullptr;
};

TEST_F(WeaponItemTest, StartsAtUnitScaleWithTheNewMarkHidden) {
    EXPECT_FLOAT_EQ(node->GetTransform().GetLocalScale().x, 1);
    EXPECT_FALSE(item->m_IsNewSprite->GetNode().IsActiveSelf());
}

TEST_F(WeaponItemTest, HideNewTweenFadesOnlyAShownMark) {
    // The mark is still hidden at this point, so the call must not start the fade.
    item->PlayHideNewTween();
    EXPECT_FALSE(item->m_twNewSprite->IsEnabled());
    item->SetActiveIsNewIcon(true);
    item->m_IsNewSprite->SetAlpha(0.6f);
    item->PlayHideNewTween();
    // The fade takes its start from the alpha on show, 0.6, so the mark does not jump before it
    // fades.
    EXPECT_FLOAT_EQ(item->m_twNewSprite->from, 0.6f);
    Step(15);
    EXPECT_FLOAT_EQ(item->m_IsNewSprite->GetAlpha(), 0);
    EXPECT_FALSE(item->m_twNewSprite->IsEnabled());
}

TEST_F(WeaponItemTest, GlowColourKeepsItsAlpha) {
    // The colour passed in has alpha 1, yet the sprite's own 0.3 must survive.
    item->m_GlowSprite->SetAlpha(0.3f);
    item->SetGlowColor({1, 0, 0, 1});
    EXPECT_EQ(item->m_GlowSprite->GetColor(), (engine::ui::Color{1, 0, 0, 0.3f}));
}

TEST_F(WeaponItemTest, PausedBobReturnsToItsStartAndStops) {
    item->PauseLoopPositionTween();
    EXPECT_FALSE(item->m_twPosition->IsEnabled());
    item->PlayLoopPositionTween();
    Step(5);
    EXPECT_GT(item->m_twPosition->GetTransform().GetLocalPosition().y, 0);
    item->PauseLoopPositionTween();
    // Ten more frames, 1 s, pass before the check, which leaves the bob time to travel back to y
    // 0.
    Step(10);
    EXPECT_FALSE(item->m_twPosition->IsEnabled());
    EXPECT_FLOAT_EQ(item->m_twPosition->GetTransform().GetLocalPosition().y, 0);
}

TEST_F(WeaponItemTest, StopAndParentResetTheLocalTransform) {
    item->PlayLoopPositionTween();
    Step(3);
    item->StopPositionTween();
    // No frame runs between the stop and these checks, so stopping has to take effect at once.
    EXPECT_FALSE(item->m_twPosition->IsEnabled());
    EXPECT_FLOAT_EQ(item->m_twPosition->GetTransform().GetLocalPosition().y, 0);
    engine::Node* slot = NewNode("Slot");
    node->GetTransform().SetLocalPosition({4, 5, 6});
    item->SetParent(slot);
    EXPECT_EQ(node->GetParent(), slot);
    EXPECT_FLOAT_EQ(node->GetTransform().GetLocalPosition().x, 0);
}

TEST_F(SmallViewsTest, ScrollViewTweenRestsEveryTweenOfTheKind) {
    engine::Node* list = NewNode("List");
    engine::Node* row = NewNode("Row", list);
    auto* tween = row->AddComponent<engine::ui::TweenPosition>();
    tween->from = {0, 0, 0};
    tween->to = {0, 50, 0};
    // The tween was left enabled, so these frames give the reset something to undo. The reset is
    // then called on the list, the parent, and has to reach a tween on a child node.
    Step(3);
    list->AddComponent<KXUIScrollViewTween>()->ResetTweens<engine::ui::TweenPosition>();
    EXPECT_FALSE(tween->IsEnabled());
    EXPECT_FLOAT_EQ(tween->GetTweenFactor(), 0);
    EXPECT_FLOAT_EQ(row->GetTransform().GetLocalPosition().y, 0);
    EXPECT_FLOAT_EQ(tween->from.y, 0);
}

}  // namespace
}  // namespace kx
