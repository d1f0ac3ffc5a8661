// A Korean player's stage popups read in Korean.

#include <gtest/gtest.h>

#include <string>

#include "app/boot/BootFailure.h"
#include "engine/Node.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ingameui/popups/templates/IngamePopupLayout.h"
#include "popups/core/helper/PopupHelper.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/ShownTexts.h"
#include "tests/app/support/StageRun.h"
#include "tests/app/support/TutorialPlayer.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

// A player back from the first stage enters the next one.
void EnterTheSecondStage(testing::GameHarness& game) {
    // A failed ASSERT only leaves this function, not the test that called it, so callers wrap the
    // call in ASSERT_NO_FATAL_FAILURE to stop there too.
    game.Boot();
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField)) << BootFailure::Message();
    ASSERT_TRUE(testing::EnterTheNextStage(game));
}

TEST(KoreanScreensTest, ThePauseOfAStageReadsInKorean) {
    kx::testsupport::TempFolder folder;
    // The account is copied in before the harness is made on the same folder, so the boot meets a
    // player who already has progress. No terms are ticked on this way to the field, unlike in the
    // new player's test below.
    testing::CopyDataFolder(testing::AccountAfterTheFirstStage(), folder.Path());
    testing::GameHarness game(folder.Path());
    ASSERT_NO_FATAL_FAILURE(EnterTheSecondStage(game));
    game.PressBack();
    ASSERT_TRUE(game.StepUntil([] { return PopupHelper::IsPopupShown(PopupKind::IngamePause); }, 120));
    // The popup counts as shown while it is still opening; the extra steps let it come to rest
    // before its corners are measured.
    game.Step(60);
    const engine::Node* title = game.Find("UI Root/PopupParent/UIPopup_IngamePause/Window/Title");
    ASSERT_NE(title, nullptr) << game.DescribeTree("UI Root/PopupParent");
    EXPECT_EQ(title->GetComponent<engine::ui::UILabel>()->GetText(), "일시 정지");
    // The switches' captions ("배경음악" is long) begin after the note and the speaker of their pictures.
    for (const char* button : {"Bgm", "Sfx"}) {
        const std::string path =
            std::string("UI Root/PopupParent/UIPopup_IngamePause/Window/Buttons/") + button;
        const float left = game.Find(path)->GetComponent<engine::ui::UIWidget>()->GetWorldCorners().x0;
        const float captionLeft =
            game.Find(path + "/Caption")->GetComponent<engine::ui::UIWidget>()->GetWorldCorners().x0;
        // Both edges are left edges in world units, so their difference is the room kept for the
        // picture. A caption that begins exactly where the symbol ends still passes.
        EXPECT_GE(captionLeft, left + IngamePopupLayout::kSwitchSymbolWidth) << button;
    }
    // Each English text adds a failure of its own without ending the test, so one run names them
    // all.
    for (const std::string& text : testing::EnglishTextsUnder(game, "UI Root/PopupParent")) {
        ADD_FAILURE() << "a Korean player reads English: " << text;
    }
    // The message is built only when the check fails, so front() is never asked of an empty list.
    EXPECT_TRUE(game.EmptyStringTexts().empty()) << game.EmptyStringTexts().front();
}

TEST(KoreanScreensTest, TheLevelResultOfAClearedStageReadsInKorean) {
    kx::testsupport::TempFolder folder;
    testing::CopyDataFolder(testing::AccountAfterTheFirstStage(), folder.Path());
    testing::GameHarness game(folder.Path());
    ASSERT_NO_FATAL_FAILURE(EnterTheSecondStage(game));
    // One condition serves twice: it is handed to PlayAsAPlayer, and the wait after it fails the
    // test if the result popup still does not come.
    const auto resultShown = [] { return PopupHelper::IsPopupShown(PopupKind::LevelResult); };
    testing::PlayAsAPlayer(
        game, [](int) {}, resultShown, 20000);
    ASSERT_TRUE(game.StepUntil(resultShown, 1200)) << game.DescribeTree("UI Root/PopupParent");
    game.Step(60);
    for (const std::string& text : testing::EnglishTextsUnder(game, "UI Root/PopupParent")) {
        ADD_FAILURE() << "a Korean player reads English: " << text;
    }
}

// A missing node gives a text that names its path, so a comparison fails with a useful message and
// the dialog can be polled before it exists. A node that is found must carry a UILabel, as the
// component is used unchecked.
std::string LabelText(const testing::GameHarness& game, const std::string& path) {
    const engine::Node* node = game.Find(path);
    return node != nullptr ? node->GetComponent<engine::ui::UILabel>()->GetText()
                           : "(not shown: " + path + ")";
}

// A new Korean player reads the field's ready gold boost and the first stage's tutorial in Korean.
TEST(KoreanScreensTest, ANewPlayersBoostCaptionAndFirstTutorialReadInKorean) {
    kx::testsupport::TempFolder folder;
    testing::GameHarness game(folder.Path());
    game.Boot();
    ASSERT_TRUE(game.TickTheTerms()) << BootFailure::Message();
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField)) << BootFailure::Message();
    ASSERT_TRUE(game.StepUntil([] { return testing::InputIsFree(); }, 600));
    EXPECT_EQ(LabelText(game, "UI Root/FieldParent/UIFieldMain/Buttons/GoldBoostButton/GoldBoost/Ready"),
              "사용");

    ASSERT_TRUE(game.Tap(testing::kStageButton));
    ASSERT_TRUE(game.StepUntilScene(SceneType::InGame, 600));
    const std::string dialog =
        "UI Root/TutorialParent/UITutorialMain/Root/Operator/OperatorParent/DialogGroup/"
        "DialogLabel";
    // The words are typed in, with line breaks where the balloon ends: compared without the spacing.
    const auto letters = [](std::string text) {
        // The expected words pass through here as well, since they have spaces of their own: "새
        // 마을에" becomes "새마을에". Removing single bytes leaves the Hangul whole, because in UTF-8 no
        // byte of a longer character equals a space or a line break.
        std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
        return text;
    };
    const std::string welcome = letters("새 마을에 오신 것을 환영해요! 퍼즐부터 시작해 볼까요?");
    // While the words are being typed the label holds only part of them, so equality is reached
    // with the last letter and has to be waited for.
    EXPECT_TRUE(game.StepUntil([&] { return letters(LabelText(game, dialog)) == welcome; }, 900))
        << LabelText(game, dialog);
}

}  // namespace
}  // namespace kx
