// What a new player sees while the game boots: the loading view's bar shows and fills while the load steps
// run, and its version reads on one line; and what the game lets go when it quits.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/boot/BootFailure.h"
#include "app/core/scenes/KXSceneFrameworkManager.h"
#include "app/loading/KXUILoading.h"
#include "engine/Destroy.h"
#include "engine/Node.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "foundation/singleton/SingletonHelper.h"
#include "ingameui/main/KXUIIngameMain.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/StageRun.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

using testing::GameHarness;

// The bar as a player sees it: the least seen of its two pictures, none while the bar is hidden.
float ShownBarAlpha(const engine::ui::UIProgressBar& bar) {
    if (!bar.GetNode().IsActiveInHierarchy() || !bar.foregroundWidget || !bar.backgroundWidget) {
        return 0;
    }
    return std::min(bar.foregroundWidget->GetAlpha(), bar.backgroundWidget->GetAlpha());
}

TEST(BootLoadingBarTest, TheBarShowsAndFillsWhileTheGameLoadsAndTheVersionReadsOnOneLine) {
    kx::testsupport::TempFolder folder;
    GameHarness game(folder.Path(), testing::EnglishInTheUs());
    game.Boot();
    float brightest = 0;
    float filledWhileSeen = 0;
    std::string version;
    int versionLines = 0;
    ASSERT_TRUE(game.StepUntil(
        [&] {
            const KXUILoading* loading = KXUILoading::Get();
            const KXUILoadingObject* view = loading != nullptr ? loading->GetView() : nullptr;
            if (view != nullptr && loading->IsActive() && view->m_LoadProgressBar) {
                const float alpha = ShownBarAlpha(*view->m_LoadProgressBar);
                brightest = std::max(brightest, alpha);
                if (alpha > 0.99f) {
                    filledWhileSeen = std::max(filledWhileSeen, view->m_LoadProgressBar->GetValue());
                }
            }
            if (view != nullptr && view->m_VersionLabel && version.empty()) {
                version = view->m_VersionLabel->GetText();
                const std::string printed = view->m_VersionLabel->GetProcessedText();
                versionLines = static_cast<int>(std::count(printed.begin(), printed.end(), '\n')) + 1;
            }
            return game.CurrentScene() == SceneType::InField;
        },
        3000))
        << BootFailure::Message();
    EXPECT_FLOAT_EQ(brightest, 1.0f) << "the bar's pictures stay see-through";
    EXPECT_GT(filledWhileSeen, 0.5f) << "the bar is not seen filling";
    EXPECT_EQ(version.rfind("version ", 0), 0u) << version;
    EXPECT_EQ(versionLines, 1) << version;
}

// The quit releases the stage's screen with the other services: it is no longer the screen a later
// stage would find.
TEST(BootLoadingBarTest, QuittingInAStageReleasesTheStageScreen) {
    kx::testsupport::TempFolder folder;
    testing::CopyDataFolder(testing::AccountAfterTheFirstStage(), folder.Path());
    GameHarness game(folder.Path());
    game.Boot();
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField)) << BootFailure::Message();
    ASSERT_TRUE(testing::EnterTheNextStage(game));
    ASSERT_NE(KXUIIngameMain::Get(), nullptr);
    KXSceneFrameworkManager* manager = SingletonHelper<KXSceneFrameworkManager>::Instance();
    ASSERT_NE(manager, nullptr);
    // The manager goes first, as when the app quits: its frameworks are released while the screens'
    // nodes are still there.
    engine::DestroyImmediate(&manager->GetNode());
    EXPECT_EQ(KXUIIngameMain::Get(), nullptr);
    game.Quit();
}

}  // namespace
}  // namespace kx
