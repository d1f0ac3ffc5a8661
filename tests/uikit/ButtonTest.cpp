/*
 * Checks how a button answers presses, clicks, hovering, dragging and being disabled. MakeButton
 * builds the node tree and stores its parts in the fixture, and the tests then call the button's
 * event methods directly in place of an input system. State, sprite name and animator trigger are
 * checked right after the call, while tints run over several frames and need Settle before the
 * colour is compared. A button also counts as disabled when it has no collider.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Animator.h"
#include "engine/ui/AnimatorController.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/UISprite.h"
#include "tests/uikit/UikitFixture.h"
#include "uikit/buttons/UIButton.h"

namespace kx {
namespace {

using engine::ui::Color;

// Makes a small controller with Idle as the default state. Both states share one clip, because the
// tests look at state names and the Pressed trigger and not at the motion.
std::shared_ptr<engine::ui::AnimatorController> ButtonController() {
    auto controller = std::make_shared<engine::ui::AnimatorController>();
    engine::ui::AnimatorLayer layer;
    layer.defaultState = "Idle";
    auto clip = std::make_shared<engine::ui::AnimationClip>();
    clip->length = 0.3f;
    layer.states = {{"Idle", clip, 1, ""}, {"Pressed", clip, 1, "Idle"}};
    layer.transitions = {{"", "Pressed", "Pressed"}};
    controller->layers.push_back(layer);
    return controller;
}

// A button node with a collider, an animator and a white sprite as its tint target.
class ButtonTest : public testing::UikitFixture {
protected:
    UIButton* MakeButton(bool withTarget = true, bool childrenToo = false) {
        // Built inactive, as a template is, so the settings are in place when the button wakes.
        node = NewNode("Button");
        node->SetActive(false);
        node->AddComponent<engine::ui::BoxCollider>();
        animator = node->AddComponent<engine::ui::Animator>();
        animator->controller = ButtonController();
        engine::Node* targetNode = NewNode("Target", node);
        target = targetNode->AddComponent<engine::ui::UISprite>();
        target->spriteName = "btn_normal";
        engine::Node* childNode = NewNode("Icon", targetNode);
        child = childNode->AddComponent<engine::ui::UISprite>();
        greyChild = NewNode("Grey", targetNode)->AddComponent<engine::ui::UISprite>();
        // Not white when the button collects its children, which is what should keep it out of the
        // tinting.
        greyChild->SetColor({0.5f, 0.5f, 0.5f, 1});

        auto* button = node->AddComponent<UIButton>();
        button->m_IncludeTweenTargetChildAll = childrenToo;
        // Without the link the Target node and its sprite still exist, so a test can show that the
        // button leaves them alone.
        if (withTarget) {
            button->tweenTarget = targetNode;
        }
        button->pressed = {1, 0, 0, 1};
        button->pressedSprite = "btn_pressed";
        button->m_Animator = animator;
        // Every button made by this fixture adds to the same counter.
        EventDelegate_Add(button, "count", [this] { ++clicks; });
        node->SetActive(true);
        return button;
    }
    static void EventDelegate_Add(UIButton* button, std::string name, std::function<void()> callback) {
        engine::ui::EventDelegate::Add(button->onClick, std::move(name), std::move(callback));
    }
    // Lets every running tint reach its end.
    void Settle() { Step(5); }

    engine::Node* node = nullptr;
    engine::ui::Animator* animator = nullptr;
    engine::ui::UISprite* target = nullptr;
    engine::ui::UISprite* child = nullptr;
    engine::ui::UISprite* greyChild = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, PressTintsSwapsSpriteAndFiresTheTrigger) {
    UIButton* button = MakeButton();
    // Lets the button and the animator start, so that the animator has entered its default state.
    Step();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Idle");
    button->OnPress(true);
    EXPECT_EQ(button->GetState(), ButtonState::Pressed);
    EXPECT_EQ(target->spriteName, "btn_pressed");
    // Read before another frame passes, since the animator can use up a trigger when it updates.
    EXPECT_TRUE(animator->IsTriggerSet("Pressed"));
    Settle();
    EXPECT_EQ(target->GetColor(), (Color{1, 0, 0, 1}));
    button->OnPress(false);
    EXPECT_EQ(button->GetState(), ButtonState::Normal);
    EXPECT_EQ(target->spriteName, "btn_normal");
    Settle();
    EXPECT_EQ(target->GetColor(), Color::White());
}

TEST_F(ButtonTest, WithoutTargetOnlyTheTriggerAndClicksWork) {
    UIButton* button = MakeButton(false);
    Step();
    button->OnPress(true);
    // The state belongs to the tinting and needs a target, so it stays Normal through a press,
    // while trigger and click work without one.
    EXPECT_EQ(button->GetState(), ButtonState::Normal);
    EXPECT_TRUE(animator->IsTriggerSet("Pressed"));
    button->OnClick();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(target->spriteName, "btn_normal");
}

TEST_F(ButtonTest, DisabledButtonFiresTheTriggerButIgnoresColourAndClicks) {
    UIButton* button = MakeButton();
    Step();
    button->SetIsEnabled(false);
    EXPECT_FALSE(button->GetIsEnabled());
    EXPECT_EQ(button->GetState(), ButtonState::Disabled);
    Settle();
    EXPECT_EQ(target->GetColor(), UIButtonColor::kDisabledTint);
    // The trigger is fired before or apart from the enabled check, so the press animation still
    // starts; the state and the click count must not move.
    button->OnPress(true);
    EXPECT_EQ(button->GetState(), ButtonState::Disabled);
    EXPECT_TRUE(animator->IsTriggerSet("Pressed"));
    button->OnClick();
    EXPECT_EQ(clicks, 0);
    button->SetIsEnabled(true);
    EXPECT_EQ(button->GetState(), ButtonState::Normal);
}

TEST_F(ButtonTest, HoverAndDragChangeNothing) {
    UIButton* button = MakeButton();
    Step();
    button->OnHover(true);
    button->OnDragOver(nullptr);
    EXPECT_EQ(button->GetState(), ButtonState::Normal);
    button->OnPress(true);
    // Dragging off the button does not end the press; the state waits for OnPress(false).
    button->OnDragOut(nullptr);
    EXPECT_EQ(button->GetState(), ButtonState::Pressed);
}

TEST_F(ButtonTest, OnlyChildrenWhiteAtCollectionAreTinted) {
    UIButton* button = MakeButton(true, true);
    Step();
    button->OnPress(true);
    Settle();
    EXPECT_EQ(child->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(greyChild->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
    // Added after the button gathered its children. It is white and would qualify, so its staying
    // white shows that the list is not rebuilt on a later press.
    auto* late = NewNode("Late", &target->GetNode())->AddComponent<engine::ui::UISprite>();
    // Released first, so that the second call is a new press and not a repeat of the same state.
    button->OnPress(false);
    button->OnPress(true);
    Settle();
    EXPECT_EQ(late->GetColor(), Color::White());
}

TEST_F(ButtonTest, ChildrenAreLeftAloneWithoutTheOption) {
    UIButton* button = MakeButton();
    Step();
    button->OnPress(true);
    Settle();
    EXPECT_EQ(child->GetColor(), Color::White());
}

TEST_F(ButtonTest, DefaultColourRetintsUnlessDisabled) {
    UIButton* button = MakeButton();
    Step();
    // In the Normal state the default colour is the one on display, so changing it starts a tint
    // at once.
    button->SetDefaultColor({0, 1, 0, 1});
    Settle();
    EXPECT_EQ(target->GetColor(), (Color{0, 1, 0, 1}));
    button->SetIsEnabled(false);
    Settle();
    // While disabled, the new default must not replace the grey on display.
    button->SetDefaultColor({0, 0, 1, 1});
    Settle();
    EXPECT_EQ(target->GetColor(), UIButtonColor::kDisabledTint);
    // Goes back to the target's colour from the start, white, and not to the green set before the
    // blue.
    button->ResetDefaultColor();
    EXPECT_EQ(button->GetDefaultColor(), Color::White());
}

TEST_F(ButtonTest, NestedClickIsIgnored) {
    UIButton* outer = MakeButton();
    // The next MakeButton call overwrites node and the other members; the outer button is reached
    // through its own pointer from here on.
    engine::Node* outerNode = node;
    UIButton* inner = MakeButton();
    Step();
    std::vector<std::string> log;
    engine::ui::EventDelegate::Set(inner->onClick, "inner", [&] { log.push_back("inner"); });
    engine::ui::EventDelegate::Set(outer->onClick, "outer", [&] {
        log.push_back("outer");
        EXPECT_EQ(UIButton::GetCurrent(), outer);
        // Clicks a second button while the outer one's callbacks are running. The current button
        // is still set, so the inner click must be dropped and the log holds one entry.
        inner->OnClick();
    });
    outer->OnClick();
    EXPECT_EQ(log, (std::vector<std::string>{"outer"}));
    // Cleared after the callbacks; if it stayed set, later clicks would be taken for nested ones.
    EXPECT_EQ(UIButton::GetCurrent(), nullptr);
    (void)outerNode;
}

TEST_F(ButtonTest, DisablingResetsScaleAndState) {
    UIButton* button = MakeButton();
    Step();
    node->GetTransform().SetLocalScale({1.2f, 1.2f, 1});
    button->OnPress(true);
    // Switches the component off, unlike SetIsEnabled, which moves the button into its Disabled
    // state. Scale, state and colour are checked without a step, so the reset has to be immediate:
    // no frame of a tint may be needed.
    button->SetEnabled(false);
    EXPECT_EQ(node->GetTransform().GetLocalScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_EQ(button->GetState(), ButtonState::Normal);
    EXPECT_EQ(target->GetColor(), Color::White());
}

TEST_F(ButtonTest, StartingDisabledGreysWhiteChildrenEvenWithoutTheOption) {
    // Built by hand because MakeButton adds a collider, and this test depends on there being none.
    node = NewNode("Button");
    node->SetActive(false);
    engine::Node* targetNode = NewNode("Target", node);
    auto* sprite = targetNode->AddComponent<engine::ui::UISprite>();
    auto* icon = NewNode("Icon", targetNode)->AddComponent<engine::ui::UISprite>();
    auto* button = node->AddComponent<UIButton>();
    button->tweenTarget = targetNode;
    node->SetActive(true);
    // No collider: the button reads as disabled from its creation.
    EXPECT_EQ(button->GetState(), ButtonState::Disabled);
    Settle();
    EXPECT_EQ(sprite->GetColor(), UIButtonColor::kDisabledTint);
    // The option for children was left unset, yet the white icon turns grey too. This differs from
    // a press, which leaves children alone without the option.
    EXPECT_EQ(icon->GetColor(), UIButtonColor::kDisabledTint);
}

}  // namespace
}  // namespace kx
