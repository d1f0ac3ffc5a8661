// The layers of the town map's lands in the whole game, met through touches on the UI camera: the sign of
// the land for sale draws its goods icon and price over itself, and a building carried over the map draws
// over every land with its own layers kept in order, then goes back to its land's depth when put down.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/boot/BootFailure.h"
#include "app/core/GameConstants.h"
#include "app/core/scenes/SceneType.h"
#include "engine/Node.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "field/buildings/KXUIBuildingObject.h"
#include "field/lands/KXUILandInfo.h"
#include "field/lands/KXUILandInfoObject.h"
#include "field/main/KXUIFieldMain.h"
#include "foundation/singleton/SingletonHelper.h"
#include "localserver/save/LocalSaveManager.h"
#include "tables/records/TutorialRecords.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/TutorialPlayer.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

using engine::Vec3;
using engine::ui::UICamera;
using engine::ui::UIWidget;
using testing::BootNewAccount;
using testing::CloseTheFieldsFirstPopups;
using testing::GameHarness;

// Compares widget depths, where the higher number is drawn on top, on a town that the fixture
// writes into the save and then loads in a second game. DepthOf and CollectWidgets read the depths
// from the live node tree, and DepthOf gives -1 for a null node or one without a widget. One test
// checks the order of layers on the land for sale; the other drags a building with touches and
// compares its layers at rest, in the air and after the drop.
int DepthOf(const engine::Node* node) {
    const auto* widget = node ? node->GetComponent<UIWidget>() : nullptr;
    return widget ? widget->GetDepth() : -1;
}

// Every widget of the subtree.
void CollectWidgets(const engine::Node& node, std::vector<const UIWidget*>& widgets) {
    // One node may carry several widgets, and each of them counts.
    for (const UIWidget* widget : node.GetComponents<UIWidget>()) {
        widgets.push_back(widget);
    }
    // Children are followed whether shown or hidden, so a widget that is inactive now is held to
    // the same depth rule.
    for (size_t i = 0; i < node.GetChildCount(); ++i) {
        CollectWidgets(*node.GetChild(i), widgets);
    }
}

class FieldDepthLayersTest : public ::testing::Test {
protected:
    // A town of three owned lands, a building on the first and on the second, the next land for sale and
    // every tutorial behind it, met again after a restart.
    void SetUp() override {
        {
            // The inner block ends this game before the second one starts on the same folder.
            GameHarness first(folder.Path());
            ASSERT_NO_FATAL_FAILURE(BootNewAccount(first));
            KXLocalUserData& user = LocalSaveManager::Get().GetAccount().UserData;
            // Clears what the new account came with, so that the lands set below are the only ones
            // owned, open or built on.
            for (KXLocalLandData& land : user.LandDataList) {
                land.LandOwnType = static_cast<int32_t>(LandOwnType::None);
                land.BuildingID = 0;
            }
            int32_t index = 0;
            // Follows the order in which lands open, which need not be the list order. Indices
            // visited are 0, next(0) and next(next(0)); after the loop index stands on the fourth
            // land, which is put up for sale.
            for (int owned = 0; owned < 3; ++owned) {
                user.LandDataList[static_cast<size_t>(index)].LandOwnType =
                    static_cast<int32_t>(LandOwnType::Own);
                index = KXLocalUserData::NextOpeningIndex(index);
            }
            user.LandDataList[static_cast<size_t>(index)].LandOwnType =
                static_cast<int32_t>(LandOwnType::Open);
            // The third owned land stays empty and later serves as the place to put the carried
            // building down.
            user.LandDataList[0].BuildingID = GameConstants::FirstBuildingItemUID;
            user.LandDataList[static_cast<size_t>(KXLocalUserData::NextOpeningIndex(0))].BuildingID =
                GameConstants::FirstBuildingItemUID;
            user.IsCanBuyLand = 1;
            user.Material = 100000;
            // Every tutorial in the table is entered as complete, so none should take the touches
            // during the tests.
            auto& tutorials = LocalSaveManager::Get().GetAccount().TutorialData.CompleteTutorialIDList;
            for (const auto& row : SingletonHelper<KXTutorialCategory>::Instance()->Datas) {
                tutorials.push_back(row->UID);
            }
            LocalSaveManager::Get().MarkDirty();
            first.Step(5);
            first.Quit();
        }
        // Held by pointer because this game may be built only after the save has been prepared and
        // the first game closed.
        game = std::make_unique<GameHarness>(folder.Path());
        game->Boot();
        ASSERT_TRUE(game->StepUntilScene(SceneType::InField, 1200)) << BootFailure::Message();
        ASSERT_TRUE(CloseTheFieldsFirstPopups(*game));
    }

    // Needs the field scene to be up, since it goes through the live KXUIFieldMain.
    static const std::vector<KXUILandInfoObject*>& Cells() {
        return KXUIFieldMain::Get()->m_UILandInfo->GetCells();
    }

    // Declared before the game, so it is destroyed after it and the folder outlasts the harness
    // that uses it.
    kx::testsupport::TempFolder folder;
    std::unique_ptr<GameHarness> game;
};

TEST_F(FieldDepthLayersTest, TheSignOfTheLandForSaleDrawsItsGoodsAndPriceOverItself) {
    const KXUILandInfoObject* forSale = nullptr;
    // The last match wins; the fixture puts just one land up for sale.
    for (const KXUILandInfoObject* cell : Cells()) {
        if (cell->GetActive() && !cell->IsOwn()) {
            forSale = cell;
        }
    }
    ASSERT_NE(forSale, nullptr);
    const int land = DepthOf(&forSale->m_LandSprite->GetNode());
    const int sign = DepthOf(forSale->m_BuyGroup->Find("BuyButton"));
    const int goods = DepthOf(forSale->m_MaterialPriceGroup);
    const int price = forSale->m_BuyPriceLabel->GetDepth();
    EXPECT_LT(land, sign) << "the sign stands on its land";
    EXPECT_LT(sign, goods) << "the goods icon is drawn on the sign, not level with it";
    EXPECT_LT(goods, price);
    // With equal depths, the checks above hold for the gold price as well: over the sign and under
    // the label.
    EXPECT_EQ(DepthOf(forSale->m_GoldPriceGroup), goods);
}

TEST_F(FieldDepthLayersTest, ACarriedBuildingDrawsOverEveryLandAndKeepsItsOwnLayers) {
    KXUILandInfoObject* carried = nullptr;
    KXUILandInfoObject* empty = nullptr;
    for (KXUILandInfoObject* cell : Cells()) {
        // Takes the first built land and the first empty one among the owned; the fixture provides
        // two of the former and one of the latter.
        if (cell->IsOwn() && cell->BuildingID() != 0 && carried == nullptr) {
            carried = cell;
        } else if (cell->IsOwn() && cell->BuildingID() == 0 && empty == nullptr) {
            empty = cell;
        }
    }
    ASSERT_NE(carried, nullptr);
    ASSERT_NE(empty, nullptr);
    KXUIBuildingObject& building = *carried->m_BuildingObject;
    // Resting depths are read before the touch, as the lift can only be measured against them.
    const int restPicture = building.m_Picture.sprite->GetDepth();
    const int restLevel = building.m_Picture.level->GetDepth();
    const int restBadge = DepthOf(building.m_GoldGetGroup);
    ASSERT_LT(restPicture, restLevel);
    ASSERT_LT(restLevel, restBadge);

    // Picked up (held for the pick-up delay, as a player does) and carried half way to the empty land.
    UICamera* camera = UICamera::GetMain();
    ASSERT_NE(camera, nullptr);
    const Vec3 p0 = game->ScreenOf(carried->GetTransform().GetPosition());
    const Vec3 p1 = game->ScreenOf(empty->GetTransform().GetPosition());
    camera->ProcessTouch(1, UICamera::TouchPhase::Began, {p0.x, p0.y});
    game->Step(30);
    // t runs from 0.1 to 0.5, so the finger stops midway, with one frame after each move for the
    // drag to follow.
    for (int i = 1; i <= 5; ++i) {
        const float t = static_cast<float>(i) / 10.0f;
        camera->ProcessTouch(1, UICamera::TouchPhase::Moved,
                             {p0.x + (p1.x - p0.x) * t, p0.y + (p1.y - p0.y) * t});
        game->Step();
    }
    ASSERT_TRUE(building.IsDragging());
    // One offset is taken from the picture, and the other layers must have risen by the same
    // amount. Resting depths of 10, 11 and 12 with a lift of 100, for instance, must read 110, 111
    // and 112.
    const int lift = building.m_Picture.sprite->GetDepth() - restPicture;
    EXPECT_GT(lift, 0);
    EXPECT_EQ(building.m_Picture.level->GetDepth(), restLevel + lift) << "the level stays on its picture";
    EXPECT_EQ(DepthOf(building.m_GoldGetGroup), restBadge + lift);
    EXPECT_EQ(DepthOf(building.m_GoldMaxGroup), restBadge + 1 + lift);
    for (const KXUILandInfoObject* other : Cells()) {
        if (other == carried) {
            continue;
        }
        std::vector<const UIWidget*> widgets;
        CollectWidgets(other->GetNode(), widgets);
        // The picture is the lowest of the building's compared layers, so a widget below it is
        // below the level and the badge too.
        for (const UIWidget* widget : widgets) {
            EXPECT_LT(widget->GetDepth(), building.m_Picture.sprite->GetDepth())
                << widget->GetNode().GetName() << " of land " << other->LandID()
                << " over the carried building";
        }
    }

    // The finger is lifted on the empty land itself, not at the midpoint where the last move
    // ended.
    camera->ProcessTouch(1, UICamera::TouchPhase::Ended, {p1.x, p1.y});
    game->Step(60);
    EXPECT_FALSE(building.IsDragging());
    EXPECT_NE(empty->m_BuildingObject->BuildingID(), 0u) << "the building was put down on the empty land";
    for (const KXUILandInfoObject* cell : {carried, empty}) {
        const KXUIBuildingObject& object = *cell->m_BuildingObject;
        const int base = object.GetBaseDepth();
        // Compares the picture's offset from its base depth rather than the depth itself, because
        // the two lands may have different bases. The lift must be gone from the land the building
        // left and from the one it reached.
        EXPECT_EQ(object.m_Picture.sprite->GetDepth() - base, restPicture - building.GetBaseDepth())
            << "land " << cell->LandID() << " draws its building at its own depth again";
        EXPECT_EQ(object.m_Picture.level->GetDepth(), object.m_Picture.sprite->GetDepth() + 1);
    }
}

}  // namespace
}  // namespace kx
