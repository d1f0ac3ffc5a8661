// The auto-pilot on a damaged save: the intro reports the damage and waits, and the pilot reads the report
// and goes on as a player would.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/boot/BootFailure.h"
#include "localserver/save/SaveFileFrame.h"
#include "popups/core/helper/PopupHelper.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/StageRun.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

TEST(AutoPilotIntroTest, OnADamagedSaveThePilotAnswersTheReportAndReachesTheField) {
    kx::testsupport::TempFolder folder;
    testing::CopyDataFolder(testing::AccountAfterTheFirstStage(), folder.Path());
    const std::filesystem::path save = folder.Path() / "Saves" / "account.zsv";
    std::vector<char> bytes;
    {
        std::ifstream in(save, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_GT(bytes.size(), SaveFileFrame::kHeaderSize + 20);
    // Damage that spares neither of the file's copies of the account, so the intro has to report it.
    for (std::size_t at = SaveFileFrame::kHeaderSize + 20; at < bytes.size(); at += 16) {
        bytes[at] ^= 1;
    }
    std::ofstream(save, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

    testing::GameHarness game(folder.Path(), testing::EnglishInTheUs());
    game.UseAutoPilot();
    game.Boot();
    ASSERT_TRUE(game.StepUntil([] { return PopupHelper::IsPopupShown(PopupKind::Error); }, 600))
        << BootFailure::Message();
    EXPECT_TRUE(game.StepUntilScene(SceneType::InField, 1200)) << game.DescribeTree("UI Root/PopupParent");
}

}  // namespace
}  // namespace kx
