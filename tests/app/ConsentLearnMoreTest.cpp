// The EU consent's "Learn more" opens the privacy page in the browser, over the consent that waits for the
// player's answer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/boot/BootFailure.h"
#include "app/common/AppHostService.h"
#include "app/core/GameConstants.h"
#include "popups/core/helper/PopupHelper.h"
#include "tests/app/support/GameHarness.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

class ConsentLearnMoreTest : public ::testing::TestWithParam<int> {};

TEST_P(ConsentLearnMoreTest, LearnMoreOpensThePrivacyPageAndTheConsentStays) {
    std::vector<std::string> opened;
    AppHostService::UseBrowserOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    kx::testsupport::TempFolder folder;
    testing::GameHarness game(folder.Path(), testing::KoreanInGermany());
    // The height follows from the width in whole numbers: 360 gives 640 and 720 gives 1280, both
    // 9:16.
    game.UseScreenSize(GetParam(), GetParam() * 16 / 9);
    game.Boot();
    ASSERT_TRUE(game.TickTheTerms()) << BootFailure::Message();
    ASSERT_TRUE(game.StepUntil([] { return PopupHelper::IsPopupShown(PopupKind::GDPR); }, 600));
    game.Step(60);
    ASSERT_TRUE(game.Tap("UI Root/PopupParent/UIPopup_EUGDPR/Window/LearnMore"))
        << game.DescribeTree("UI Root/PopupParent");
    game.Step(10);
    AppHostService::UseBrowserOpener(nullptr);
    // Compares the whole list, so a second opening from the same tap fails just as none would.
    EXPECT_EQ(opened, (std::vector<std::string>{GameConstants::PrivacyPolicyUrl}));
    EXPECT_TRUE(PopupHelper::IsPopupShown(PopupKind::GDPR));
}

INSTANTIATE_TEST_SUITE_P(Screens, ConsentLearnMoreTest, ::testing::Values(360, 720),
                         [](const auto& info) { return "Width" + std::to_string(info.param); });

}  // namespace
}  // namespace kx
