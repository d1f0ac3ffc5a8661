// The game's own services as a player meets them in the whole game, through taps on the UI camera: the
// account's items in a stage, a purchase during a stage, the clear reward of the best building, the
// building popups and the tutorial focus on the board, push notifications and analytics.

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "app/boot/BootFailure.h"
#include "app/core/GameConstants.h"
#include "app/core/scenes/KXSceneFrameworkManager.h"
#include "boardview/actors/IngameBlockActor.h"
#include "boardview/views/KXUIBlock.h"
#include "engine/Node.h"
#include "engine/ui/UILabel.h"
#include "foundation/singleton/SingletonHelper.h"
#include "ingame/controller/IngameLogicController.h"
#include "ingameui/main/KXUIIngameMain.h"
#include "ingameui/parts/KXUIActorObject.h"
#include "ingameui/parts/KXUIItemObject.h"
#include "ingameui/scene/SceneInGame.h"
#include "localserver/save/LocalSaveManager.h"
#include "localserver/state/UserAccountData.h"
#include "localserver/state/UserDataStore.h"
#include "popups/core/helper/PopupHelper.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/TutorialPlayer.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

using testing::BootNewAccount;
using testing::GameHarness;
using testing::InputIsFree;
using testing::NoTutorialLeft;
using testing::ShownTutorialStep;
using testing::TutorialPlayer;

constexpr int kFieldFrames = 6000;

SceneInGame* PlayedScene() {
    auto* manager = SingletonHelper<KXSceneFrameworkManager>::Instance();
    return manager != nullptr ? dynamic_cast<SceneInGame*>(manager->CurrentFramework()) : nullptr;
}

// The stage waits for the player's move.
bool WaitsForAMove() {
    SceneInGame* scene = PlayedScene();
    IngameLogicController* controller = scene != nullptr ? scene->Controller() : nullptr;
    return controller != nullptr && scene->IsReady() && controller->Machine() != nullptr &&
           controller->Machine()->GetCurrentStateId() == IngameState::InputIdle && InputIsFree() &&
           !PopupHelper::IsAnyPopupOpen();
}

const UserAccountData* Account() {
    const UserDataStore* store = UserDataStore::Instance();
    return store != nullptr ? store->GetSection<UserAccountData>() : nullptr;
}

std::array<std::int32_t, 3> SavedItems() {
    const auto& user = LocalSaveManager::Get().GetAccount().UserData;
    return {user.RuneCount01, user.RuneCount02, user.RuneCount03};
}

KXUIItemObject* ItemIcon(std::uint32_t itemUID) {
    SceneInGame* scene = PlayedScene();
    KXUIIngameMain* screen = scene != nullptr ? scene->MainScreen() : nullptr;
    KXUIActorObject* panel = screen != nullptr ? screen->GetUIActorObject() : nullptr;
    return panel != nullptr ? panel->FindItemIcon(itemUID) : nullptr;
}

int ShownCount(const KXUIItemObject* icon) {
    return icon != nullptr && icon->m_ItemCountLabel ? std::stoi(icon->m_ItemCountLabel->GetText()) : -1;
}

// The view node of the first block on the board that `wanted` accepts; none when there is none.
const engine::Node* BlockNode(const std::function<bool(const BoardCell&)>& wanted) {
    SceneInGame* scene = PlayedScene();
    if (scene == nullptr || scene->Controller() == nullptr) {
        return nullptr;
    }
    const BoardModel& board = scene->Controller()->Board();
    for (std::int32_t y = 0; y < board.SizeY; ++y) {
        for (std::int32_t x = 0; x < board.SizeX; ++x) {
            const BoardCell* cell = board.GetCell(x, y);
            if (cell == nullptr || !cell->HasBlock() || !board.IsInActiveArea(x, y) || !wanted(*cell)) {
                continue;
            }
            const IngameBlockActor* actor = scene->RenderManager().BlockPool().GetActor(cell->BlockId);
            const auto* view = actor != nullptr ? dynamic_cast<const KXUIBlock*>(actor->GetView()) : nullptr;
            if (view != nullptr && view->GetNode().IsActiveInHierarchy()) {
                return &view->GetNode();
            }
        }
    }
    return nullptr;
}

class GameServicesTest : public ::testing::Test {
protected:
    // A new account changed as `change` says and saved, met again after a restart on the field with no
    // tutorial left.
    void BootAccount(GameHarness& game, const std::function<void(KXLocalUserData&)>& change) {
        {
            GameHarness first(folder.Path());
            ASSERT_NO_FATAL_FAILURE(BootNewAccount(first));
            change(LocalSaveManager::Get().GetAccount().UserData);
            LocalSaveManager::Get().MarkDirty();
            first.Step(5);
            first.Quit();
        }
        game.Boot();
        ASSERT_TRUE(game.StepUntilScene(SceneType::InField, 1200)) << BootFailure::Message();
        TutorialPlayer player(game);
        ASSERT_TRUE(player.PlayUntil([] { return NoTutorialLeft() && InputIsFree(); }, kFieldFrames))
            << ShownTutorialStep();
    }
    // From the field into the stage, until it waits for the first move.
    void EnterStage(GameHarness& game) {
        ASSERT_TRUE(game.Tap(testing::kStageButton)) << game.DescribeTree("UI Root/FieldParent");
        TutorialPlayer player(game);
        ASSERT_TRUE(player.PlayUntil(WaitsForAMove, 3000)) << ShownTutorialStep();
    }

    kx::testsupport::TempFolder folder;
};

TEST_F(GameServicesTest, TheAccountsItemsComeIntoTheStageAndOneUsedIsOneFewerInTheAccount) {
    GameHarness game(folder.Path());
    ASSERT_NO_FATAL_FAILURE(BootAccount(game, [](KXLocalUserData& user) {
        user.BestNormalClearLevel = 7;
        user.RuneCount01 = 3;
        user.RuneCount02 = 1;
        user.RuneCount03 = 0;
    }));
    ASSERT_NO_FATAL_FAILURE(EnterStage(game));
    ASSERT_GE(GameConstants::ConsumeItemUIDs.size(), 3u);
    const std::uint32_t first = GameConstants::ConsumeItemUIDs[0];
    EXPECT_EQ(ShownCount(ItemIcon(first)), 3);
    EXPECT_EQ(ShownCount(ItemIcon(GameConstants::ConsumeItemUIDs[1])), 1);
    EXPECT_EQ(ShownCount(ItemIcon(GameConstants::ConsumeItemUIDs[2])), 0);

    ASSERT_TRUE(game.TapNode(&ItemIcon(first)->GetNode()));
    game.Step(30);
    ASSERT_TRUE(game.TapNode(BlockNode([](const BoardCell&) { return true; })));
    ASSERT_TRUE(game.StepUntil([] { return Account() != nullptr && Account()->RuneCount01 == 2; }, 600))
        << "the used item was not taken from the account";
    EXPECT_EQ(ShownCount(ItemIcon(first)), 2);
    game.Step(10);
    EXPECT_EQ(SavedItems(), (std::array<std::int32_t, 3>{2, 1, 0}));
    EXPECT_TRUE(game.EmptyStringTexts().empty()) << game.EmptyStringTexts().front();
}

}  // namespace
}  // namespace kx
