/*
 * Gives a player without material one free copy of the first shop offer, then takes that offer and
 * checks that one building is placed, the copy is used up and nothing is charged. The first game
 * edits the account and saves it, and the second loads it from the same folder, so the offer is
 * taken on stored data. Both reach the field through one helper that clears tutorials and popups.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/boot/BootFailure.h"
#include "app/stage/AutoPilot.h"
#include "engine/Node.h"
#include "field/main/KXUIFieldMain.h"
#include "field/shop/KXUIBuildingShopItemList.h"
#include "field/shop/KXUIBuildingShopItemObject.h"
#include "localserver/save/LocalSaveManager.h"
#include "popups/core/helper/PopupHelper.h"
#include "popups/tutorial/run/TutorialManager.h"
#include "tests/app/support/GameHarness.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

using testing::GameHarness;

constexpr const char* kFieldMain = "UI Root/FieldParent/UIFieldMain";

// Walks from the node up to its root and puts each parent's name in front. A node "Item" under
// "List" under "UI Root" gives "UI Root/List/Item", the form that Tap takes.
std::string PathOf(const engine::Node& node) {
    std::string path = node.GetName();
    for (const engine::Node* parent = node.GetParent(); parent != nullptr; parent = parent->GetParent()) {
        path = parent->GetName() + "/" + path;
    }
    return path;
}

int CountBuildings() {
    int count = 0;
    for (const KXLocalLandData& land : LocalSaveManager::Get().GetAccount().UserData.LandDataList) {
        // A BuildingID of 0 means that the land is empty.
        count += land.BuildingID != 0 ? 1 : 0;
    }
    return count;
}

using testing::EnglishInTheUs;

// Reaches the field with no tutorial or popup in the way.
void EnterTheField(GameHarness& game) {
    game.Boot();
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField)) << BootFailure::Message();
    int frame = 0;
    ASSERT_TRUE(game.StepUntil(
        [&] {
            // Answers on frames 30, 60, 90 and so on, which leaves the tutorial time to move on
            // between answers.
            if (++frame % 30 == 0) {
                AutoPilot::AnswerTutorialStep();
            }
            return !TutorialManager::IsTutorialRunning() && !PopupHelper::IsAnyPopupOpen();
        },
        3000));
}

// A free copy of a shop building, won as a reward, once asked for the full price in material and placed
// nothing for a player without it.
TEST(BuildingShopFreeCopyTest, AFreeCopyIsPlacedForAPlayerWithNoMaterial) {
    kx::testsupport::TempFolder folder;
    uint32_t offerId = 0;
    {
        GameHarness game(folder.Path(), EnglishInTheUs());
        // A failed ASSERT inside the helper returns from the helper alone; this wrapper makes it
        // end the test too.
        ASSERT_NO_FATAL_FAILURE(EnterTheField(game));
        auto* main = game.Find(kFieldMain)->GetComponent<KXUIFieldMain>();
        ASSERT_NE(main, nullptr);
        ASSERT_FALSE(main->m_ShopItemList->GetItems().empty());
        offerId = main->m_ShopItemList->GetItems().front()->ShopItemUID();
        // The player leaves with one free copy of the first offer won and no material.
        KXLocalUserData& user = LocalSaveManager::Get().GetAccount().UserData;
        ASSERT_NE(user.FindBuildingShop(offerId), nullptr);
        user.FindBuildingShop(offerId)->FreeCount = 1;
        // With no material, no price could be paid, so a building that appears has to come from
        // the free copy.
        user.Material = 0;
        LocalSaveManager::Get().MarkDirty();
        game.Step(2);
        game.Quit();
    }

    GameHarness game(folder.Path(), EnglishInTheUs());
    ASSERT_NO_FATAL_FAILURE(EnterTheField(game));
    // Confirms that the edit survived the save and the load, and that entering the field did not
    // use the copy up.
    ASSERT_EQ(LocalSaveManager::Get().GetAccount().UserData.FindBuildingShop(offerId)->FreeCount, 1);
    // Counted after the tutorial steps, since those may place buildings themselves.
    const int before = CountBuildings();
    ASSERT_TRUE(game.Tap(std::string(kFieldMain) + "/Buttons/OpenBuildingShop"))
        << game.DescribeTree(kFieldMain);
    game.Step(30);
    auto* main = game.Find(kFieldMain)->GetComponent<KXUIFieldMain>();
    ASSERT_TRUE(main->m_ShopItemList->IsShown());
    KXUIBuildingShopItemObject* offer = main->m_ShopItemList->GetItems().front();
    // The first game took the ID from the front of the list. If the order had changed, the tap
    // would take another offer.
    ASSERT_EQ(offer->ShopItemUID(), offerId);
    ASSERT_TRUE(game.Tap(PathOf(offer->GetNode()))) << game.DescribeTree(kFieldMain);
    game.Step(120);

    KXLocalUserData& user = LocalSaveManager::Get().GetAccount().UserData;
    EXPECT_EQ(CountBuildings(), before + 1) << "the free copy was placed";
    EXPECT_EQ(user.FindBuildingShop(offerId)->FreeCount, 0);
    EXPECT_EQ(user.Material, 0);
    EXPECT_FALSE(PopupHelper::IsAnyPopupOpen()) << game.DescribeTree("UI Root/PopupParent");
    EXPECT_TRUE(game.EmptyStringTexts().empty()) << game.EmptyStringTexts().front();
}

}  // namespace
}  // namespace kx
