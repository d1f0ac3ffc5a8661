/*
 * Checks the tutorial against the screens it works with: a shop item and a building that carry
 * focus names, clicks heard through the UI camera, and the interface the in-game scene uses. The
 * field tests place their targets first and then start a tutorial through RunFieldTutorial(),
 * which looks for them by name. The last test makes its manager through the adapter instead and
 * calls the interface in the order a stage needs: report, tick, start the step, complete it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/UIPanel.h"
#include "field/buildings/KXUIBuildingObject.h"
#include "field/shop/KXUIBuildingShopItemList.h"
#include "field/shop/KXUIBuildingShopItemObject.h"
#include "ingame/states/IIngameTutorial.h"
#include "popups/tutorial/adapters/IngameTutorial.h"
#include "tests/popups/tutorial/TutorialFixture.h"

namespace kx::testing {
namespace {

using Condition = TutorialStartConditionType;
using Send = TutorialCompleteSendType;
using Action = TutorialActionType;

// The tutorial among the game's own screens: the field's focus targets, the UI camera's clicks and the
// in-game scene's hook.
class TutorialInSceneTest : public TutorialFixture {
protected:
    // The report alone is not enough: the tutorial is read after a Step(). A failed ASSERT returns
    // from this helper, not from the test.
    void RunFieldTutorial(const std::vector<StepSetup>& steps) {
        AddTutorial(1, Send::Complete, Condition::EnterField, 3, steps);
        Boot();
        EnterField(3);
        Step();
        ASSERT_EQ(RunningId(), 1u);
    }
    // A lifted node has a panel of its own with the focus sorting order. A node without a panel
    // counts as not lifted.
    static bool IsLifted(const engine::Node& node) {
        const auto* panel = node.GetComponent<engine::ui::UIPanel>();
        return panel != nullptr && panel->GetSortingOrder() == KXTutorialMainUI::kFocusSortingOrder;
    }
};

TEST_F(TutorialInSceneTest, TheShopItemTheFieldNamesIsLiftedAndItsTapCompletesTheStep) {
    KXUIBuildingShopItemObject* item = KXUIBuildingShopItemObject::CreateSimple(*screen);
    item->GetTransform().SetLocalPosition({100, -300, 0});
    int bought = 0;
    item->SetEventListener([&bought](KXUIBuildingShopItemObject&, uint32_t, uint32_t) { ++bought; });
    item->AddTutorialFocusComponent(KXUIBuildingShopItemList::kTutorialFocusName);
    // The second name is ignored, unlike on a building, where the later name replaces the earlier
    // one.
    item->AddTutorialFocusComponent("SomethingElse");
    EXPECT_EQ(item->GetTutorialFocusName(), KXUIBuildingShopItemList::kTutorialFocusName)
        << "a refreshed list keeps the name it gave first";
    // Gives the new focus component a frame before the tutorial looks for its name.
    Step();

    RunFieldTutorial({{Action::ClickButton, "Buy a building.", KXUIBuildingShopItemList::kTutorialFocusName},
                      {Action::ClickOperator, "Well done."}});
    EXPECT_TRUE(IsLifted(item->GetNode()));

    // One tap has two listeners: the item's own callback raises bought, and the tutorial's click
    // handling ends the step and takes the lift away.
    Tap(&item->GetNode());
    EXPECT_EQ(bought, 1) << "the item's own tap still works through the hole";
    EXPECT_EQ(manager.SequenceIndex(), 1);
    EXPECT_FALSE(IsLifted(item->GetNode()));
}

TEST_F(TutorialInSceneTest, ANamedBuildingIsLiftedAndStaysDraggable) {
    KXUIBuildingObject* building = KXUIBuildingObject::Build(*screen, 160);
    building->SetTutorialFocusName("TutorialLandMergeFocus");
    // The later name wins here, so the tutorial below finds the building by kTutorialFocusName.
    building->SetTutorialFocusName(KXUIBuildingObject::kTutorialFocusName);
    EXPECT_EQ(building->GetTutorialFocusName(), KXUIBuildingObject::kTutorialFocusName);
    Step();
    EXPECT_TRUE(building->m_DragCollider->IsEnabled())
        << "the building takes its own touches: the tutorial must not switch its collider off";

    RunFieldTutorial({{Action::ClickButton, "Look here.", KXUIBuildingObject::kTutorialFocusName}});
    EXPECT_TRUE(IsLifted(building->GetNode()));
    EXPECT_TRUE(building->m_DragCollider->IsEnabled());
}

TEST_F(TutorialInSceneTest, AClickAnywhereOnTheUICameraCompletesAButtonStepWithoutTarget) {
    engine::Node* goods = AddButton("GoodsButton", -200, 300);
    RunFieldTutorial({{Action::ClickButton, "Tap anything."}, {Action::ClickButton, "Once more."}});

    // No button lies at this point: the only one is 100 units wide around (-200, 300).
    TapAt(250, 500);
    EXPECT_EQ(manager.SequenceIndex(), 0) << "a tap that only the input locker's background caught";

    Tap(goods);
    EXPECT_EQ(clicks["GoodsButton"], 1);
    EXPECT_EQ(manager.SequenceIndex(), 1);

    manager.Release();
    // Tap() also runs a Step() with tickManager still set, so the released manager is ticked here
    // too.
    Tap(goods);
    EXPECT_EQ(clicks["GoodsButton"], 2) << "a released manager hears no clicks and breaks none";
}

TEST_F(TutorialInSceneTest, TheInGameHookRunsAStageTutorialThroughItsInterface) {
    AddTutorial(1, Send::Complete, Condition::IngameStageStart, 9, {{Action::SwapBlock}, {Action::UseItem}});
    // Without Boot() the fixture's manager stays uninitialised, and the instance checked below
    // comes from the adapter.
    CreateAccount();
    std::unique_ptr<IIngameTutorial> tutorial = std::make_unique<IngameTutorial>(tutorialParent);
    ASSERT_NE(TutorialManager::Instance(), nullptr);

    tutorial->ReportStartCondition(Condition::IngameStageStart, 9, 0, 0, 0);
    tutorial->Tick();
    ASSERT_TRUE(tutorial->IsRunning());
    EXPECT_TRUE(tutorial->IsCurrentStepAtFirstSequence());
    EXPECT_FALSE(tutorial->TryCompleteStep(Action::SwapBlock, 0, 0)) << "not begun yet";

    tutorial->StartCurrentStep();
    EXPECT_EQ(tutorial->CurrentStepCompleteType(), Action::SwapBlock);
    EXPECT_TRUE(tutorial->TryCompleteStep(Action::SwapBlock, 0, 0));
    // Every step needs a start of its own; completing the first one does not begin the second.
    tutorial->StartCurrentStep();
    EXPECT_EQ(tutorial->CurrentStepCompleteType(), Action::UseItem);

    tutorial->Release();
    EXPECT_EQ(TutorialManager::Instance(), nullptr);
    // The adapter can still be asked after its release and answers that nothing runs.
    EXPECT_FALSE(tutorial->IsRunning());
}

}  // namespace
}  // namespace kx::testing
