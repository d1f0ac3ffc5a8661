// A Korean player's stage popups read in Korean.

#include <gtest/gtest.h>

#include <string>

#include "app/boot/BootFailure.h"
#include "engine/Node.h"
#include "engine/ui/UILabel.h"
#include "popups/core/helper/PopupHelper.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/ShownTexts.h"
#include "tests/app/support/StageRun.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

// A player back from the first stage enters the next one.
void EnterTheSecondStage(testing::GameHarness& game) {
    game.Boot();
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField)) << BootFailure::Message();
    ASSERT_TRUE(testing::EnterTheNextStage(game));
}

TEST(KoreanScreensTest, ThePauseOfAStageReadsInKorean) {
    kx::testsupport::TempFolder folder;
    testing::CopyDataFolder(testing::AccountAfterTheFirstStage(), folder.Path());
    testing::GameHarness game(folder.Path());
    ASSERT_NO_FATAL_FAILURE(EnterTheSecondStage(game));
    game.PressBack();
    ASSERT_TRUE(game.StepUntil([] { return PopupHelper::IsPopupShown(PopupKind::IngamePause); }, 120));
    game.Step(60);
    const engine::Node* title = game.Find("UI Root/PopupParent/UIPopup_IngamePause/Window/Title");
    ASSERT_NE(title, nullptr) << game.DescribeTree("UI Root/PopupParent");
    EXPECT_EQ(title->GetComponent<engine::ui::UILabel>()->GetText(), "일시 정지");
    for (const std::string& text : testing::EnglishTextsUnder(game, "UI Root/PopupParent")) {
        ADD_FAILURE() << "a Korean player reads English: " << text;
    }
    EXPECT_TRUE(game.EmptyStringTexts().empty()) << game.EmptyStringTexts().front();
}

TEST(KoreanScreensTest, TheLevelResultOfAClearedStageReadsInKorean) {
    kx::testsupport::TempFolder folder;
    testing::CopyDataFolder(testing::AccountAfterTheFirstStage(), folder.Path());
    testing::GameHarness game(folder.Path());
    ASSERT_NO_FATAL_FAILURE(EnterTheSecondStage(game));
    const auto resultShown = [] { return PopupHelper::IsPopupShown(PopupKind::LevelResult); };
    testing::PlayAsAPlayer(
        game, [](int) {}, resultShown, 20000);
    ASSERT_TRUE(game.StepUntil(resultShown, 1200)) << game.DescribeTree("UI Root/PopupParent");
    game.Step(60);
    for (const std::string& text : testing::EnglishTextsUnder(game, "UI Root/PopupParent")) {
        ADD_FAILURE() << "a Korean player reads English: " << text;
    }
}

}  // namespace
}  // namespace kx
