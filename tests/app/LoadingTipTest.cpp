// The loading screen between the town and a stage shows a tip of the loading table in the player's
// language, under the place's picture.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/loading/KXUILoading.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/text/TextLookup.h"
#include "tables/records/LoadingRecords.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/TutorialPlayer.h"
#include "tests/engine/ui/support/ScreenPicture.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

// Every tip the loading table names, in the current language.
std::set<std::string> TableTips() {
    // A set is enough because the test only asks whether the shown text is one of the tips, so
    // rows sharing a text collapse into one.
    std::set<std::string> tips;
    const auto* category = SingletonHelper<KXLoadingCategory>::Instance();
    // Without the table the result is empty, which the test reports as a table that names no tips.
    if (category == nullptr) {
        return tips;
    }
    for (const auto& [type, group] : category->Datas) {
        for (const auto& row : group->LoadingDataList) {
            // A UID of 0 is skipped here. A UID without a text adds "" instead, and the erase at
            // the end removes it, so a blank label can't pass as a tip.
            if (row->LoadingDescriptionUID != 0) {
                tips.insert(TextLookup::GetText(row->LoadingDescriptionUID).value_or(""));
            }
        }
    }
    for (const auto& row : category->DefaultDescriptionList) {
        tips.insert(TextLookup::GetText(row->LoadingDescriptionUID).value_or(""));
    }
    tips.erase("");
    return tips;
}

TEST(LoadingTipTest, TheWayIntoAStageShowsATipOfTheLoadingTable) {
    kx::testsupport::TempFolder folder;
    testing::GameHarness game(folder.Path());
    game.PaintPictures();
    ASSERT_NO_FATAL_FAILURE(testing::BootNewAccount(game));
    testing::TutorialPlayer player(game);
    // Runs until no tutorial is left and input is free, at most 6000 frames, so that the tap on
    // the stage button below isn't met by a tutorial step.
    ASSERT_TRUE(player.PlayUntil([] { return testing::NoTutorialLeft() && testing::InputIsFree(); }, 6000));
    const std::set<std::string> tips = TableTips();
    ASSERT_FALSE(tips.empty()) << "the loading table names no tips";

    ASSERT_TRUE(game.Tap(testing::kStageButton));
    KXUILoading* loading = KXUILoading::Get();
    // Waits for the view as well as the active screen, since GetView can be null and the next line
    // dereferences it.
    ASSERT_TRUE(game.StepUntil([&] { return loading->IsActive() && loading->GetView() != nullptr; }, 120));
    const engine::ui::UILabel* tip = loading->GetView()->m_DescriptionLabel.Get();
    ASSERT_NE(tip, nullptr) << "the view has no tip line";
    // Checked through the hierarchy because a label that is active itself is still hidden under an
    // inactive parent.
    EXPECT_TRUE(tip->GetNode().IsActiveInHierarchy());
    EXPECT_TRUE(tips.count(tip->GetText())) << "\"" << tip->GetText() << "\" is no tip of the table";
    engine::ui::testsupport::ScreenPicture::Shoot(engine::ui::testsupport::ScreenPicture::OutputFolder() /
                                                  "loading-tip.png");
}

}  // namespace
}  // namespace kx
