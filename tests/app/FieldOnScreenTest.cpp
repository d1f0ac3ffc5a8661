// The town map on the phone's screen, in the whole game and through touches on the UI camera: every
// owned land and the land for sale lie on the screen at the window's size and at the design's, the
// ground scrolls the lands without letting one leave the land area, and a building still moves.

#include <gtest/gtest.h>

#include <string>

#include "app/boot/BootFailure.h"
#include "app/core/GameConstants.h"
#include "app/core/scenes/SceneType.h"
#include "engine/Node.h"
#include "engine/ui/UICamera.h"
#include "field/buildings/KXUIBuildingObject.h"
#include "field/lands/KXUIFieldGround.h"
#include "field/lands/KXUILandInfo.h"
#include "field/lands/KXUILandInfoObject.h"
#include "field/main/KXUIFieldMain.h"
#include "foundation/singleton/SingletonHelper.h"
#include "localserver/save/LocalSaveManager.h"
#include "tables/records/TutorialRecords.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/TutorialPlayer.h"
#include "tests/engine/ui/support/ScreenPicture.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

using engine::Vec3;
using engine::ui::testsupport::ScreenPicture;
using testing::BootNewAccount;
using testing::CloseTheFieldsFirstPopups;
using testing::GameHarness;

struct Screen {
    int width, height;
};

struct Town {
    const char* name;
    // Lands owned along the purchase order; the next one is for sale.
    int ownedLands;
};

// An account that owns that many lands with a building on the first, has every tutorial behind it and
// may buy lands, met again after a restart.
void PrepareTown(const std::filesystem::path& folder, const Town& town) {
    GameHarness first(folder);
    ASSERT_NO_FATAL_FAILURE(BootNewAccount(first));
    KXLocalUserData& user = LocalSaveManager::Get().GetAccount().UserData;
    for (KXLocalLandData& land : user.LandDataList) {
        land.LandOwnType = static_cast<int32_t>(LandOwnType::None);
    }
    int32_t index = 0;
    for (int owned = 0; owned < town.ownedLands; ++owned) {
        user.LandDataList[static_cast<size_t>(index)].LandOwnType = static_cast<int32_t>(LandOwnType::Own);
        index = KXLocalUserData::NextOpeningIndex(index);
    }
    if (town.ownedLands < static_cast<int>(user.LandDataList.size())) {
        user.LandDataList[static_cast<size_t>(index)].LandOwnType = static_cast<int32_t>(LandOwnType::Open);
    }
    user.LandDataList[0].BuildingID = GameConstants::FirstBuildingItemUID;
    user.IsCanBuyLand = 1;
    user.Material = 100000;
    auto& tutorials = LocalSaveManager::Get().GetAccount().TutorialData.CompleteTutorialIDList;
    for (const auto& row : SingletonHelper<KXTutorialCategory>::Instance()->Datas) {
        tutorials.push_back(row->UID);
    }
    LocalSaveManager::Get().MarkDirty();
    first.Step(5);
    first.Quit();
}

KXUILandInfo& Lands() {
    return *KXUIFieldMain::Get()->m_UILandInfo;
}

// A shown land's box on the screen, in pixels: x0, y0 top left, x1, y1 bottom right.
engine::ui::Rect ScreenBox(const GameHarness& game, const KXUILandInfoObject& cell) {
    const Vec3 centre = cell.GetTransform().GetPosition();
    const float half = 0.5f * static_cast<float>(cell.m_DefaultLandSize) * Lands().GetLandScale();
    const Vec3 topLeft = game.ScreenOf({centre.x - half, centre.y + half, 0});
    const Vec3 bottomRight = game.ScreenOf({centre.x + half, centre.y - half, 0});
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

void ExpectEveryShownLandOnScreen(const GameHarness& game, const std::string& when) {
    int shown = 0;
    for (const KXUILandInfoObject* cell : Lands().GetCells()) {
        if (!cell->GetActive()) {
            continue;
        }
        ++shown;
        const engine::ui::Rect box = ScreenBox(game, *cell);
        const std::string what = when + ": land " + std::to_string(cell->LandID());
        EXPECT_GE(box.x0, 0.0f) << what;
        EXPECT_GE(box.y0, 0.0f) << what;
        EXPECT_LE(box.x1, static_cast<float>(game.ScreenWidth())) << what;
        EXPECT_LE(box.y1, static_cast<float>(game.ScreenHeight())) << what;
    }
    EXPECT_GT(shown, 0) << when;
}

class FieldOnScreenTest : public ::testing::TestWithParam<std::tuple<Screen, Town>> {
protected:
    // Boots into the field; `drawn` paints the pictures and draws every frame, as the window does, for a
    // test that takes screenshots.
    void Enter(bool drawn) {
        const auto [screen, town] = GetParam();
        ASSERT_NO_FATAL_FAILURE(PrepareTown(folder.Path(), town));
        game = std::make_unique<GameHarness>(folder.Path());
        game->UseScreenSize(screen.width, screen.height);
        if (drawn) {
            game->DrawFrames();
        }
        game->Boot();
        ASSERT_TRUE(game->StepUntilScene(SceneType::InField, 1200)) << BootFailure::Message();
        ASSERT_TRUE(CloseTheFieldsFirstPopups(*game));
    }

    std::string Name() const {
        const auto [screen, town] = GetParam();
        return std::string("field-") + town.name + "-" + std::to_string(screen.width) + "x" +
               std::to_string(screen.height);
    }
    void Shoot(const std::string& name) {
        const auto [screen, town] = GetParam();
        EXPECT_TRUE(ScreenPicture::Shoot(ScreenPicture::OutputFolder() / (name + ".png"), screen.width,
                                         screen.height));
    }
    // A point of the ground that no land reaches: right of the land area, under the side buttons.
    static Vec3 GroundPoint() {
        const Vec3 field = KXUIFieldMain::Get()->GetTransform().GetPosition();
        return {field.x + 310, field.y - 50, 0};
    }

    kx::testsupport::TempFolder folder;
    std::unique_ptr<GameHarness> game;
};

TEST_P(FieldOnScreenTest, EveryOwnedLandAndTheLandForSaleLieOnTheScreen) {
    ASSERT_NO_FATAL_FAILURE(Enter(true));
    ExpectEveryShownLandOnScreen(*game, "at rest");
    const KXLocalUserData& user = LocalSaveManager::Get().GetAccount().UserData;
    for (const KXLocalLandData& land : user.LandDataList) {
        const KXUILandInfoObject* cell = Lands().GetLandObjectByLandID(land.LandID);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->GetActive(), land.LandOwnType != static_cast<int32_t>(LandOwnType::None))
            << "land " << land.LandID;
    }
    Shoot(Name());
}

TEST_P(FieldOnScreenTest, DraggingTheGroundScrollsTheLandsUntilTheAreaEdge) {
    ASSERT_NO_FATAL_FAILURE(Enter(true));
    KXUIFieldGround& ground = *KXUIFieldMain::Get()->m_Ground;
    const Vec3 start = GroundPoint();
    ASSERT_TRUE(game->DragAt(start, {start.x, start.y - 200, 0}));
    const Vec3 moved = ground.GetScrollOffset();
    EXPECT_LT(moved.y, -1.0f) << "the lands followed the drag down";
    EXPECT_GT(moved.y, -201.0f);
    ExpectEveryShownLandOnScreen(*game, "scrolled a little");

    // Far past every edge: the lands stop at the land area and stay on the screen.
    for (const Vec3 way : {Vec3{0, 2000, 0}, Vec3{2000, 0, 0}, Vec3{-2000, -2000, 0}}) {
        const Vec3 from = GroundPoint();
        ASSERT_TRUE(game->DragAt(from, from + way, 20));
        const auto box = Lands().GetShownLandsBox();
        ASSERT_TRUE(box.has_value());
        const engine::ui::Rect area = ground.m_LandArea;
        if (box->Height() <= area.Height()) {
            EXPECT_GE(box->y0, area.y0 - 0.5f);
            EXPECT_LE(box->y1, area.y1 + 0.5f);
        }
        if (box->Width() <= area.Width()) {
            EXPECT_GE(box->x0, area.x0 - 0.5f);
            EXPECT_LE(box->x1, area.x1 + 0.5f);
        }
        ExpectEveryShownLandOnScreen(*game, "dragged far");
    }
    // Held at the bottom edge: a further drag down moves nothing.
    const float bottom = Lands().GetShownLandsBox()->y0;
    EXPECT_NEAR(bottom, ground.m_LandArea.y0, 0.5f);
    const Vec3 from = GroundPoint();
    ASSERT_TRUE(game->DragAt(from, {from.x, from.y - 300, 0}));
    EXPECT_NEAR(Lands().GetShownLandsBox()->y0, bottom, 0.5f) << "held at the edge, not past it";
    Shoot(Name() + "-scrolled");
}

TEST_P(FieldOnScreenTest, ADragOnABuildingMovesTheBuildingNotTheGround) {
    ASSERT_NO_FATAL_FAILURE(Enter(false));
    const KXUILandInfoObject* withBuilding = nullptr;
    const KXUILandInfoObject* empty = nullptr;
    for (const KXUILandInfoObject* cell : Lands().GetCells()) {
        if (cell->IsOwn() && cell->m_BuildingObject->BuildingID() != 0 && withBuilding == nullptr) {
            withBuilding = cell;
        } else if (cell->IsOwn() && cell->m_BuildingObject->BuildingID() == 0 && empty == nullptr) {
            empty = cell;
        }
    }
    ASSERT_NE(withBuilding, nullptr);
    ASSERT_NE(empty, nullptr);
    const int32_t from = withBuilding->LandID();
    const int32_t to = empty->LandID();
    const Vec3 scrollBefore = KXUIFieldMain::Get()->m_Ground->GetScrollOffset();
    // Held for the pick-up delay first, as a player does.
    const Vec3 pick = withBuilding->GetTransform().GetPosition();
    engine::ui::UICamera* camera = engine::ui::UICamera::GetMain();
    ASSERT_NE(camera, nullptr);
    const Vec3 p0 = game->ScreenOf(pick);
    const Vec3 p1 = game->ScreenOf(empty->GetTransform().GetPosition());
    camera->ProcessTouch(1, engine::ui::UICamera::TouchPhase::Began, {p0.x, p0.y});
    game->Step(30);
    for (int i = 1; i <= 10; ++i) {
        const float t = static_cast<float>(i) / 10.0f;
        camera->ProcessTouch(1, engine::ui::UICamera::TouchPhase::Moved,
                             {p0.x + (p1.x - p0.x) * t, p0.y + (p1.y - p0.y) * t});
        game->Step();
    }
    camera->ProcessTouch(1, engine::ui::UICamera::TouchPhase::Ended, {p1.x, p1.y});
    game->Step(60);

    const KXUILandInfoObject* target = Lands().GetLandObjectByLandID(to);
    EXPECT_NE(target->m_BuildingObject->BuildingID(), 0u) << "the building moved to land " << to;
    EXPECT_EQ(Lands().GetLandObjectByLandID(from)->m_BuildingObject->BuildingID(), 0u);
    const Vec3 scrollAfter = KXUIFieldMain::Get()->m_Ground->GetScrollOffset();
    EXPECT_EQ(scrollAfter.x, scrollBefore.x) << "the ground held still";
    EXPECT_EQ(scrollAfter.y, scrollBefore.y);
}

TEST_P(FieldOnScreenTest, ALandBoughtAfterAScrollKeepsEveryLandOnTheScreen) {
    ASSERT_NO_FATAL_FAILURE(Enter(false));
    const KXUILandInfoObject* forSale = nullptr;
    for (const KXUILandInfoObject* cell : Lands().GetCells()) {
        if (cell->GetActive() && !cell->IsOwn()) {
            forSale = cell;
        }
    }
    ASSERT_NE(forSale, nullptr);
    const int32_t landId = forSale->LandID();
    // Pushed against the bottom right, where a town that grows a column or a row would leave the area.
    const Vec3 from = GroundPoint();
    ASSERT_TRUE(game->DragAt(from, from + Vec3{2000, -2000, 0}, 20));
    ASSERT_TRUE(game->TapNode(&Lands().GetLandObjectByLandID(landId)->GetNode()));
    game->Step(30);

    ASSERT_TRUE(Lands().GetLandObjectByLandID(landId)->IsOwn()) << "land " << landId << " was not bought";
    ExpectEveryShownLandOnScreen(*game, "after buying land " + std::to_string(landId));
    const auto box = Lands().GetShownLandsBox();
    const engine::ui::Rect area = KXUIFieldMain::Get()->m_Ground->m_LandArea;
    EXPECT_GE(box->x0, area.x0 - 0.5f);
    EXPECT_LE(box->x1, area.x1 + 0.5f);
    EXPECT_GE(box->y0, area.y0 - 0.5f);
    EXPECT_LE(box->y1, area.y1 + 0.5f);
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Screen, Town>>& info) {
    const auto [screen, town] = info.param;
    return std::string(town.name) + "_" + std::to_string(screen.width) + "x" + std::to_string(screen.height);
}

// The window's size and the design's; a new account's town of two columns, a town of three, one of
// five columns and a full town with the last land for sale.
INSTANTIATE_TEST_SUITE_P(Screens, FieldOnScreenTest,
                         ::testing::Combine(::testing::Values(Screen{360, 640}, Screen{720, 1280}),
                                            ::testing::Values(Town{"new", 3}, Town{"three", 5},
                                                              Town{"five", 17}, Town{"full", 19})),
                         CaseName);

}  // namespace
}  // namespace kx
