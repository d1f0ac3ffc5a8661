/*
 * Checks how a node becomes a named tutorial target and what that does to its touch collider. The
 * first test runs a table of node kinds through SetFocusName and looks at the collider a frame
 * later; the second names one node twice and searches for it by both names.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "UikitFixture.h"
#include "engine/Destroy.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIDragDropItem.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UISprite.h"
#include "uikit/buttons/UIButton.h"
#include "uikit/tutorial/KXTutorialFocusObject.h"

namespace kx::testing {
namespace {

// A screen's own tap handler, as the game's list items are.
class TapHandler : public engine::Cloneable<TapHandler>, public engine::ui::UIEventHandler {
public:
    void OnClick() override {}
};

using TutorialFocusObjectTest = UikitFixture;

TEST_F(TutorialFocusObjectTest, OnlyNodesThatTakeNoTouchesThemselvesLoseTheirCollider) {
    const struct {
        const char* what;
        std::function<void(engine::Node&)> add;
        bool keepsCollider;
    } cases[] = {
        {"plain picture", [](engine::Node&) {}, false},
        {"button", [](engine::Node& n) { n.AddComponent<UIButton>(); }, true},
        {"event listener", [](engine::Node& n) { engine::ui::UIEventListener::Get(n); }, true},
        {"draggable item", [](engine::Node& n) { n.AddComponent<engine::ui::UIDragDropItem>(); }, true},
        {"own tap handler", [](engine::Node& n) { n.AddComponent<TapHandler>(); }, true},
    };
    for (const auto& c : cases) {
        engine::Node* node = NewNode(c.what);
        node->AddComponent<engine::ui::UISprite>()->SetDimensions(100, 100);
        auto* collider = node->AddComponent<engine::ui::BoxCollider>();
        // The touch handler goes on before the focus name, so it is already present when the focus
        // component looks for one.
        c.add(*node);
        KXTutorialFocusObject::SetFocusName(*node, "Target");
        Step();
        EXPECT_EQ(collider->IsEnabled(), c.keepsCollider) << c.what;
        // The node is removed at once, so no earlier case's focus target is left while the next
        // one runs.
        engine::DestroyImmediate(node);
    }
}

TEST_F(TutorialFocusObjectTest, AFocusNameIsGivenByAddingTheComponentOnce) {
    engine::Node* node = NewNode("ShopItem");
    EXPECT_EQ(KXTutorialFocusObject::FocusNameOf(*node), "");
    KXTutorialFocusObject::SetFocusName(*node, "TutorialBuyBuildingBtn");
    // Naming the node again must rename the component it already has. A second component would
    // break the count below and leave the node findable under its old name.
    KXTutorialFocusObject::SetFocusName(*node, "TutorialLandFocus");
    EXPECT_EQ(node->GetComponents<KXTutorialFocusObject>().size(), 1u);
    EXPECT_EQ(KXTutorialFocusObject::FocusNameOf(*node), "TutorialLandFocus");
    const auto found = KXTutorialFocusObject::FindTutorialFocusObjectListByName("TutorialLandFocus");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(&found.front()->GetNode(), node);
    EXPECT_TRUE(KXTutorialFocusObject::FindTutorialFocusObjectListByName("TutorialBuyBuildingBtn").empty());
    engine::DestroyImmediate(node);
}

}  // namespace
}  // namespace kx::testing
