/*
 * Checks the listeners that UICamera keeps for clicks and drag starts on whichever node they
 * happen. The tests feed touches to the fixture's camera, while the buttons' own handlers and the
 * listeners append to one shared log. Comparing that log as a whole shows who was called, for
 * which node and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/Destroy.h"
#include "engine/ui/UIEventListener.h"

namespace engine::ui::testing {
namespace {

// Two buttons side by side; every listener the test adds is removed again, so none leaks into the next test.
class GlobalClickTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        UIPanel* panel = AddPanel("Panel", 0);
        left = Button(*panel, "Left", -150);
        right = Button(*panel, "Right", 150);
    }
    void TearDown() override {
        // The list does not record which kind of listener an id belongs to, so each id goes to
        // both removals. Some ids were already removed by their test, so removing an unknown id
        // has to be harmless.
        for (UICamera::ListenerId id : ids) {
            UICamera::RemoveGlobalClickListener(id);
            UICamera::RemoveGlobalDragStartListener(id);
        }
    }

    Node* Button(UIPanel& panel, const std::string& name, float x) {
        Node* node = &AddSprite(panel.GetNode(), name, 0, {x, 0, 0})->GetNode();
        node->AddComponent<BoxCollider>();
        // The bare node name marks the node's own handler in the log; listeners write a tag and a
        // colon before it.
        UIEventListener::Get(*node)->onClick = [this](Node& clicked) { log.push_back(clicked.GetName()); };
        return node;
    }
    UICamera::ListenerId Listen(const std::string& tag) {
        // The tag is captured by copy because the listener outlives this call.
        const UICamera::ListenerId id = UICamera::AddGlobalClickListener(
            [this, tag](Node& clicked) { log.push_back(tag + ":" + clicked.GetName()); });
        ids.push_back(id);
        return id;
    }
    void Tap(float x) {
        camera->ProcessTouch(0, UICamera::TouchPhase::Began, Screen(x, 0));
        camera->ProcessTouch(0, UICamera::TouchPhase::Ended, Screen(x, 0));
    }

    Node* left = nullptr;
    Node* right = nullptr;
    std::vector<UICamera::ListenerId> ids;
    std::vector<std::string> log;
};

TEST_F(GlobalClickTest, EveryClickReachesTheListenersInOrderAfterTheNodesOwnHandlers) {
    Listen("a");
    Listen("b");
    Tap(-150);
    Tap(150);
    EXPECT_EQ(log, (std::vector<std::string>{"Left", "a:Left", "b:Left", "Right", "a:Right", "b:Right"}));
}

TEST_F(GlobalClickTest, OnlyClicksAreReported) {
    Listen("a");
    // A drag from one button to the other, a press released off the button, a tap on empty space and a
    // cancelled touch are not clicks.
    camera->ProcessTouch(0, UICamera::TouchPhase::Began, Screen(-150, 0));
    camera->ProcessTouch(0, UICamera::TouchPhase::Moved, Screen(0, 0));
    camera->ProcessTouch(0, UICamera::TouchPhase::Moved, Screen(150, 0));
    camera->ProcessTouch(0, UICamera::TouchPhase::Ended, Screen(150, 0));
    Tap(0);
    camera->ProcessTouch(0, UICamera::TouchPhase::Began, Screen(150, 0));
    camera->ProcessTouch(0, UICamera::TouchPhase::Canceled, Screen(150, 0));
    EXPECT_TRUE(log.empty());

    camera->ProcessMouseButton(true, Screen(150, 0));
    camera->ProcessMouseButton(false, Screen(150, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"Right", "a:Right"})) << "the mouse clicks as a touch does";
}

TEST_F(GlobalClickTest, ListenersMayChangeTheListWhileAClickIsReported) {
    // These ids are declared ahead of the first listener, which captures them by reference: it has
    // to be registered first to run first, before the id it removes exists.
    UICamera::ListenerId second = 0;
    UICamera::ListenerId added = 0;
    ids.push_back(UICamera::AddGlobalClickListener([&](Node& clicked) {
        log.push_back("first:" + clicked.GetName());
        UICamera::RemoveGlobalClickListener(second);
        // Adds a listener on the first tap only; without this check the second tap would register
        // another one.
        if (added == 0) {
            added = Listen("added");
        }
    }));
    second = Listen("second");
    const UICamera::ListenerId third = Listen("third");

    Tap(-150);
    EXPECT_EQ(log, (std::vector<std::string>{"Left", "first:Left", "third:Left"}))
        << "a removed listener is skipped, an added one waits for the next click";

    log.clear();
    UICamera::RemoveGlobalClickListener(third);
    Tap(150);
    // On this tap the first listener removes an id that is already gone and adds nothing, so what
    // remains is itself and the listener added during the previous tap.
    EXPECT_EQ(log, (std::vector<std::string>{"Right", "first:Right", "added:Right"}));
}

TEST_F(GlobalClickTest, ANodeDestroyedByItsOwnClickIsReportedToNoOne) {
    Listen("a");
    // Replaces the handler set by Button, so the plain "Left" entry does not appear in this log.
    UIEventListener::Get(*left)->onClick = [this](Node& clicked) {
        // The name is logged before the node is destroyed, since the reference is dead afterwards.
        log.push_back("destroying " + clicked.GetName());
        DestroyImmediate(&clicked);
    };
    Tap(-150);
    EXPECT_EQ(log, (std::vector<std::string>{"destroying Left"}));
}

TEST_F(GlobalClickTest, EveryDragThatStartsReachesTheDragStartListenersOnce) {
    ids.push_back(UICamera::AddGlobalDragStartListener(
        [this](Node& dragged) { log.push_back("drag:" + dragged.GetName()); }));
    camera->ProcessTouch(0, UICamera::TouchPhase::Began, Screen(-150, 0));
    // Two moves follow the press, yet one entry is expected, and it names the node where the press
    // began rather than the one under the finger at the end.
    camera->ProcessTouch(0, UICamera::TouchPhase::Moved, Screen(0, 0));
    camera->ProcessTouch(0, UICamera::TouchPhase::Moved, Screen(150, 0));
    camera->ProcessTouch(0, UICamera::TouchPhase::Ended, Screen(150, 0));
    Tap(150);
    EXPECT_EQ(log, (std::vector<std::string>{"drag:Left", "Right"})) << "a tap starts no drag";
}

}  // namespace
}  // namespace engine::ui::testing
