// The tutorials a player meets after the first ones, in the whole game and through taps on the UI camera:
// the first item at the start of stage 6 (select the item, use it on a block) and the first land when a
// new building finds no free land (tap the open land to buy it).

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "app/boot/BootFailure.h"
#include "app/core/scenes/SceneType.h"
#include "engine/Node.h"
#include "field/lands/KXUILandInfo.h"
#include "field/lands/KXUILandInfoObject.h"
#include "field/main/KXUIFieldMain.h"
#include "field/widgets/KXUIFieldMakeDefaultBuildingBtn.h"
#include "foundation/singleton/SingletonHelper.h"
#include "ingameui/parts/KXUIItemObject.h"
#include "localserver/save/LocalSaveManager.h"
#include "localserver/state/UserProgressQuery.h"
#include "popups/tutorial/data/TutorialStepFiles.h"
#include "popups/tutorial/overlay/KXTutorialMainUI.h"
#include "popups/tutorial/run/TutorialManager.h"
#include "tables/records/TutorialRecords.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/TutorialPlayer.h"
#include "tests/support/TempFolder.h"
#include "uikit/tutorial/KXTutorialFocusObject.h"

namespace kx {
namespace {

using testing::BootNewAccount;
using testing::GameHarness;
using testing::InputIsFree;
using testing::NoTutorialLeft;
using testing::ShownTutorialStep;
using testing::TutorialFinishedAndSaved;
using testing::TutorialPlayer;

constexpr const char* kFirstItem = "First item";
constexpr const char* kFirstLand = "First land";
constexpr int kFieldFrames = 6000;
// The land a new account can buy first, which the land tutorial points at.
constexpr std::int32_t kFirstLandToBuy = 7;
constexpr const char* kLandFocusName = "TutorialLandFocus";

KXTutorialData* TutorialNamed(const std::string& name) {
    if (auto* table = SingletonHelper<KXTutorialCategory>::Instance()) {
        for (const auto& row : table->Datas) {
            if (row && row->Name == name) {
                return row.get();
            }
        }
    }
    return nullptr;
}

// The item icon a step points at, while it is shown.
const KXUIItemObject* ShownItemIcon(const std::string& focusName) {
    for (const KXTutorialFocusObject* focus :
         KXTutorialFocusObject::FindTutorialFocusObjectListByName(focusName)) {
        if (const auto* icon = focus->GetNode().GetComponent<KXUIItemObject>()) {
            return icon;
        }
    }
    return nullptr;
}

int ShownCount(const KXUIItemObject& icon) {
    return icon.m_ItemCountLabel ? std::stoi(icon.m_ItemCountLabel->GetText()) : -1;
}

bool OwnsLand(std::int32_t landId) {
    const KXLocalLandData* land = LocalSaveManager::Get().GetAccount().UserData.FindLand(landId);
    return land != nullptr && land->IsOwn();
}

// Every step of the harness fails the test on a shown "[EmptyString]" text.
class ItemAndLandTutorialsTest : public ::testing::Test {
protected:
    kx::testsupport::TempFolder folder;
};

TEST_F(ItemAndLandTutorialsTest, InStageSixTheItemIsSelectedAndUsedOnABlockAndTheStageGoesOnToItsResult) {
    {
        // An account that has cleared stage 5, saved and met again after a restart.
        GameHarness first(folder.Path());
        ASSERT_NO_FATAL_FAILURE(BootNewAccount(first));
        LocalSaveManager::Get().GetAccount().UserData.BestNormalClearLevel = 5;
        LocalSaveManager::Get().MarkDirty();
        first.Step(5);
        first.Quit();
    }
    GameHarness game(folder.Path());
    game.UseAutoPlay();
    game.Boot();
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField, 1200)) << BootFailure::Message();
    ASSERT_EQ(UserProgressQuery::GetNextStageLevel(), 6);

    KXTutorialData* row = TutorialNamed(kFirstItem);
    ASSERT_NE(row, nullptr);
    const auto& steps = TutorialStepFiles::GetSequenceDataList(*row);
    ASSERT_FALSE(steps.empty());
    const std::string iconName = steps.front()->IndicatorData->TargetName;

    TutorialPlayer player(game);
    int countAtStart = -1;
    int countAtEnd = -1;
    player.watch = [&] {
        const TutorialManager* manager = TutorialManager::Instance();
        const bool running = manager != nullptr && manager->CurrentTutorial() != nullptr &&
                             manager->CurrentTutorial()->Name == kFirstItem;
        const KXUIItemObject* icon = ShownItemIcon(iconName);
        if (icon == nullptr) {
            return;
        }
        if (running && countAtStart < 0) {
            countAtStart = ShownCount(*icon);
        }
        if (countAtStart >= 0 && countAtEnd < 0 && !running) {
            countAtEnd = ShownCount(*icon);
        }
    };
    ASSERT_NO_FATAL_FAILURE(player.PlayStage());
    EXPECT_TRUE(player.seen.count(kFirstItem)) << "the item tutorial never ran";
    EXPECT_TRUE(player.withoutTarget.empty()) << *player.withoutTarget.begin() << " points at nothing";
    EXPECT_TRUE(TutorialFinishedAndSaved(kFirstItem)) << ShownTutorialStep();
    ASSERT_GT(countAtStart, 0) << "the item icon showed no count while its tutorial ran";
    EXPECT_EQ(countAtEnd, countAtStart - 1) << "the item was not used";
}

// Where the land tutorial points, on the screen in pixels; none while it shows no pointer at the land.
std::optional<engine::Vec3> LandPointerOnScreen(const GameHarness& game) {
    const TutorialManager* manager = TutorialManager::Instance();
    const KXTutorialMainUI* overlay = manager != nullptr ? manager->Overlay() : nullptr;
    const KXTutorialSequenceData* step =
        overlay != nullptr && overlay->GetActive() ? overlay->CurrentStep() : nullptr;
    if (step == nullptr || step->IndicatorData == nullptr ||
        step->IndicatorData->TargetName != kLandFocusName || !overlay->m_IndicatorObject ||
        !overlay->m_IndicatorObject->IsActiveInHierarchy() || overlay->FocusTargets().empty()) {
        return std::nullopt;
    }
    return game.ScreenOf(overlay->m_IndicatorObject->GetTransform().GetPosition());
}

// The land's box on the screen in pixels: x0, y0 top left, x1, y1 bottom right.
engine::ui::Rect LandOnScreen(const GameHarness& game, std::int32_t landId) {
    const KXUILandInfoObject* cell = KXUIFieldMain::Get()->m_UILandInfo->GetLandObjectByLandID(landId);
    const engine::Vec3 centre = cell->GetTransform().GetPosition();
    const float half = 0.5f * static_cast<float>(cell->m_DefaultLandSize) *
                       KXUIFieldMain::Get()->m_UILandInfo->GetLandScale();
    const engine::Vec3 topLeft = game.ScreenOf({centre.x - half, centre.y + half, 0});
    const engine::Vec3 bottomRight = game.ScreenOf({centre.x + half, centre.y - half, 0});
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

// At the window's size and at the design's.
class LandTutorialTest : public ItemAndLandTutorialsTest,
                         public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(LandTutorialTest, WhenANewBuildingFindsNoFreeLandTheOpenLandIsBoughtThroughTheTutorial) {
    const auto [width, height] = GetParam();
    GameHarness game(folder.Path());
    game.UseScreenSize(width, height);
    ASSERT_NO_FATAL_FAILURE(BootNewAccount(game));
    EXPECT_EQ(LocalSaveManager::Get().GetAccount().UserData.CountOwnedLands(), 3);
    EXPECT_FALSE(OwnsLand(kFirstLandToBuy));
    TutorialPlayer player(game);
    ASSERT_NO_FATAL_FAILURE(player.PlayStageAndComeBack());
    // The field's first tutorials: two free buildings merged into one.
    ASSERT_TRUE(player.PlayUntil([] { return NoTutorialLeft() && InputIsFree(); }, kFieldFrames))
        << ShownTutorialStep();
    ASSERT_FALSE(player.seen.count(kFirstLand)) << "the land tutorial ran while there was room";

    // Free buildings as they come ready, until one finds no free land.
    const auto freeBuildingButton = [] {
        const auto found = KXTutorialFocusObject::FindTutorialFocusObjectListByName(
            KXUIFieldMakeDefaultBuildingBtn::kTutorialFocusName);
        return found.empty() ? nullptr : &found.front()->GetNode();
    };
    for (int building = 0; building < 8 && !player.seen.count(kFirstLand); ++building) {
        game.Clock().Advance(std::chrono::minutes(11));
        ASSERT_TRUE(player.PlayUntil([] { return InputIsFree(); }, 600)) << ShownTutorialStep();
        ASSERT_TRUE(game.TapNode(freeBuildingButton())) << game.DescribeTree("UI Root/FieldParent");
        ASSERT_TRUE(player.PlayUntil([&] { return player.seen.count(kFirstLand) > 0 || InputIsFree(); }, 600))
            << ShownTutorialStep();
    }
    ASSERT_TRUE(player.seen.count(kFirstLand)) << "no free building ever found the lands full";
    const std::int64_t materialBefore = UserProgressQuery::GetMaterial();
    // The pointer stands over the land for sale, on the screen.
    int pointedFrames = 0;
    player.watch = [&] {
        const std::optional<engine::Vec3> pointer = LandPointerOnScreen(game);
        if (!pointer) {
            return;
        }
        ++pointedFrames;
        const engine::ui::Rect land = LandOnScreen(game, kFirstLandToBuy);
        EXPECT_TRUE(land.Contains({pointer->x, pointer->y}))
            << "the pointer at " << pointer->x << ", " << pointer->y << " is off the land";
        EXPECT_GE(land.x0, 0.0f);
        EXPECT_GE(land.y0, 0.0f);
        EXPECT_LE(land.x1, static_cast<float>(width));
        EXPECT_LE(land.y1, static_cast<float>(height));
    };

    ASSERT_TRUE(player.PlayUntil([] { return TutorialFinishedAndSaved(kFirstLand) && NoTutorialLeft(); },
                                 kFieldFrames))
        << ShownTutorialStep();
    EXPECT_TRUE(player.withoutTarget.empty()) << *player.withoutTarget.begin() << " points at nothing";
    EXPECT_GT(pointedFrames, 0) << "the tutorial never pointed at the land";
    EXPECT_TRUE(OwnsLand(kFirstLandToBuy)) << "the tutorial ended without the land bought";
    EXPECT_LT(UserProgressQuery::GetMaterial(), materialBefore) << "the land was not paid for";
    EXPECT_EQ(LocalSaveManager::Get().GetAccount().UserData.CountOwnedLands(), 4);
}

INSTANTIATE_TEST_SUITE_P(Screens, LandTutorialTest,
                         ::testing::Values(std::pair{360, 640}, std::pair{720, 1280}), [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace kx
