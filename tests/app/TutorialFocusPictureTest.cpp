// What a new player sees at the first stage's swap step: the two cells to swap lit, everything else
// dimmed evenly.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/core/scenes/KXSceneFrameworkManager.h"
#include "boardview/views/KXUIBoard.h"
#include "boardview/views/KXUICellObject.h"
#include "foundation/singleton/SingletonHelper.h"
#include "ingameui/main/KXUIIngameMain.h"
#include "ingameui/scene/SceneInGame.h"
#include "popups/tutorial/overlay/KXTutorialMainUI.h"
#include "popups/tutorial/run/TutorialManager.h"
#include "tables/records/TutorialRecords.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/TutorialPlayer.h"
#include "tests/engine/ui/support/ScreenPicture.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

using engine::ui::testsupport::ScreenPicture;
using testing::BootNewAccount;
using testing::GameHarness;
using testing::TutorialPlayer;

const KXTutorialSequenceData* ShownStep() {
    const TutorialManager* manager = TutorialManager::Instance();
    const KXTutorialMainUI* overlay = manager != nullptr ? manager->Overlay() : nullptr;
    return overlay != nullptr && overlay->GetActive() ? overlay->CurrentStep() : nullptr;
}

SceneInGame* PlayedScene() {
    auto* manager = SingletonHelper<KXSceneFrameworkManager>::Instance();
    return manager != nullptr ? dynamic_cast<SceneInGame*>(manager->CurrentFramework()) : nullptr;
}

float Brightness(const engine::ui::Color& colour) {
    return (colour.r + colour.g + colour.b) / 3;
}

TEST(TutorialFocusPictureTest, TheSwapStepLightsItsTwoCellsAndDimsTheRestEvenly) {
    kx::testsupport::TempFolder folder;
    GameHarness game(folder.Path());
    game.DrawFrames();
    ASSERT_NO_FATAL_FAILURE(BootNewAccount(game));
    ASSERT_TRUE(game.Tap(testing::kStageButton));
    TutorialPlayer player(game);
    int swapFrames = 0;
    ASSERT_TRUE(player.PlayUntil(
        [&] {
            const KXTutorialSequenceData* step = ShownStep();
            swapFrames = step != nullptr && step->Name == "swap" ? swapFrames + 1 : 0;
            // The dimming has faded in by then, and the player's drag comes later.
            return swapFrames == 20;
        },
        3000))
        << testing::ShownTutorialStep();
    const ScreenPicture picture =
        ScreenPicture::Shoot(ScreenPicture::OutputFolder() / "stage-tutorial-swap-step.png");
    ASSERT_TRUE(picture);

    const KXTutorialSequenceData* step = ShownStep();
    const KXUIBoard* board = PlayedScene()->MainScreen()->m_UIBoard.Get();
    // A cell's background shows at its corner, whatever block stands on it.
    const auto cellCorner = [&](int x, int y) {
        const engine::ui::Rect cell = board->GetCellObject(x, y)->m_Sprite->GetWorldCorners();
        return Brightness(picture.At(cell.x0 + 6, cell.y1 - 6));
    };
    const auto& focus = step->FocusBlockList;
    ASSERT_EQ(focus.size(), 2u);
    const int row = focus[0]->CoordY;
    // Others of the same row and column as the lit cells, and one far off towards a corner (cells on the
    // board's edge wear its frame).
    const float sameRow = cellCorner(1, row);
    const float sameColumn = cellCorner(focus[0]->CoordX, 1);
    const float corner = cellCorner(5, 5);
    for (const auto& cell : focus) {
        const float lit = cellCorner(cell->CoordX, cell->CoordY);
        EXPECT_GT(lit, 1.5f * corner) << "cell " << cell->CoordX << "," << cell->CoordY << " is not lit";
    }
    EXPECT_NEAR(sameRow, corner, 0.03f) << "the dimming is darker along the lit cells' row";
    EXPECT_NEAR(sameColumn, corner, 0.03f) << "the dimming is darker along the lit cells' column";
}

}  // namespace
}  // namespace kx
