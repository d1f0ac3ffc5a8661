// The achievements as a player opens them from the field: every row's state ("In progress", "Claim",
// "Done") shows its caption inside its mark, with nothing opaque drawn over it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/boot/BootFailure.h"
#include "engine/Node.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "foundation/singleton/SingletonHelper.h"
#include "localserver/save/LocalSaveManager.h"
#include "popups/core/helper/PopupHelper.h"
#include "tables/records/ContentsRecords.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/StageRun.h"
#include "tests/app/support/TutorialPlayer.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

using engine::ui::Rect;

constexpr const char* kRows = "UI Root/PopupParent/UIPopup_Achievement";

bool Overlap(const Rect& a, const Rect& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

void CollectShown(const engine::Node& node, std::vector<const engine::ui::UIWidget*>& out) {
    if (!node.IsActiveInHierarchy()) {
        return;
    }
    for (const engine::ui::UIWidget* widget : node.GetComponents<engine::ui::UIWidget>()) {
        out.push_back(widget);
    }
    for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
        CollectShown(*node.GetChild(i), out);
    }
}

// A player past the stage that shows the achievements, back on the field; a new one of another language.
void PrepareAccount(const std::filesystem::path& folder,
                    const testing::FakeDeviceLocale& locale = testing::FakeDeviceLocale{}) {
    if (locale.languageCode == "ko") {
        testing::CopyDataFolder(testing::AccountAfterTheFirstStage(), folder);
    }
    testing::GameHarness first(folder, locale);
    first.Boot();
    ASSERT_TRUE(first.StepUntilScene(SceneType::InField)) << BootFailure::Message();
    LocalSaveManager::Get().GetAccount().UserData.BestNormalClearLevel =
        SingletonHelper<KXContentsCommonCategory>::Instance()->AchievementUIShowClearLevel;
    LocalSaveManager::Get().MarkDirty();
    first.Step(5);
    first.Quit();
}

// Boots to the field, plays the tutorial until the player is free, and opens the achievements from the
// field's button.
void OpenAchievements(testing::GameHarness& game) {
    game.Boot();
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField)) << BootFailure::Message();
    ASSERT_TRUE(testing::TutorialPlayer(game).PlayUntil([] { return testing::InputIsFree(); }, 3000));
    ASSERT_TRUE(game.Tap("UI Root/FieldParent/UIFieldMain/Buttons/Achievement"))
        << game.DescribeTree("UI Root/FieldParent/UIFieldMain/Buttons");
    ASSERT_TRUE(game.StepUntil([] { return PopupHelper::IsPopupShown(PopupKind::Achievement); }, 120));
    game.Step(60);
}

class AchievementCaptionsTest : public ::testing::TestWithParam<testing::FakeDeviceLocale> {};

TEST_P(AchievementCaptionsTest, EveryRowShowsItsStateCaptionInsideItsMarkUncovered) {
    kx::testsupport::TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(PrepareAccount(folder.Path(), GetParam()));
    testing::GameHarness game(folder.Path(), GetParam());
    // Drawn as in the window, so the captions are laid out in the fonts that print them.
    game.DrawFrames();
    ASSERT_NO_FATAL_FAILURE(OpenAchievements(game));

    std::vector<const engine::ui::UIWidget*> shown;
    CollectShown(*game.Find(kRows), shown);
    int captions = 0;
    for (const engine::ui::UIWidget* widget : shown) {
        const auto* caption = dynamic_cast<const engine::ui::UILabel*>(widget);
        const engine::Node* group = widget->GetNode().GetParent();
        if (caption == nullptr || widget->GetNode().GetName() != "Caption" || group == nullptr ||
            (group->GetName() != "Progressing" && group->GetName() != "GetReward" &&
             group->GetName() != "Complete")) {
            continue;
        }
        ++captions;
        const engine::Node* row = group->GetParent();
        const Rect box = caption->GetWorldCorners();
        // The printed words keep inside the mark, clear of its rounded ends.
        const engine::Node* mark = group->Find("Mark");
        ASSERT_NE(mark, nullptr) << group->GetName();
        const Rect plate = mark->GetComponent<engine::ui::UIWidget>()->GetWorldCorners();
        EXPECT_LE(caption->GetPrintedSize().x, plate.Width() * 0.85f)
            << row->GetName() << ": \"" << caption->GetText() << "\" reaches the ends of its mark";
        EXPECT_LE(caption->GetPrintedSize().y, plate.Height() * 0.9f) << caption->GetText();
        // Wrapped only between words: "In progress" once broke into "In / progres / s".
        std::string joined;
        for (const std::string& line : caption->GetLines()) {
            joined += (joined.empty() ? "" : " ") + line;
        }
        EXPECT_EQ(joined, caption->GetText()) << "a word of \"" << caption->GetText() << "\" breaks apart";
        std::vector<const engine::ui::UIWidget*> inRow;
        CollectShown(*row, inRow);
        for (const engine::ui::UIWidget* other : inRow) {
            if (other->GetDepth() > caption->GetDepth() && other->GetAlpha() > 0 &&
                Overlap(other->GetWorldCorners(), box)) {
                ADD_FAILURE() << row->GetName() << ": \"" << caption->GetText() << "\" is covered by "
                              << other->GetNode().GetName();
            }
        }
    }
    EXPECT_GT(captions, 0) << game.DescribeTree(kRows);
}

INSTANTIATE_TEST_SUITE_P(Languages, AchievementCaptionsTest,
                         ::testing::Values(testing::EnglishInTheUs(), testing::FakeDeviceLocale{}),
                         [](const auto& info) { return info.param.languageCode; });

// The bar under each row's count fills as far as the count says ("4 / 5" fills four fifths).
TEST(AchievementRowsTest, EveryRowsBarFillsAsFarAsItsCount) {
    kx::testsupport::TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(PrepareAccount(folder.Path()));
    testing::GameHarness game(folder.Path());
    ASSERT_NO_FATAL_FAILURE(OpenAchievements(game));

    std::vector<const engine::ui::UIWidget*> shown;
    CollectShown(*game.Find(kRows), shown);
    int started = 0;
    for (const engine::ui::UIWidget* widget : shown) {
        if (widget->GetNode().GetName() != "Count") {
            continue;
        }
        const engine::Node* row = widget->GetNode().GetParent();
        const engine::Node* fill = row->Find("Progress/Fill");
        if (fill == nullptr) {
            continue;
        }
        const std::string count = dynamic_cast<const engine::ui::UILabel*>(widget)->GetText();
        const auto slash = count.find(" / ");
        ASSERT_NE(slash, std::string::npos) << count;
        const double done = std::stod(count.substr(0, slash));
        const double goal = std::stod(count.substr(slash + 3));
        const float shownShare = fill->GetComponent<engine::ui::UISprite>()->GetFillAmount();
        EXPECT_NEAR(shownShare, goal > 0 ? done / goal : 1.0, 0.01) << row->GetName() << ": " << count;
        started += done > 0 ? 1 : 0;
    }
    EXPECT_GT(started, 0) << "no row had progress to show";
}

}  // namespace
}  // namespace kx
