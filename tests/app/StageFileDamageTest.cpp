/*
 * Boots the whole game on a private copy of the built assets in which each stage file has lost its
 * second half, then tries to enter a stage. The tutorial has to be played out first, so that the
 * tap on the stage button meets a field with no popup open. The log sink collects error lines
 * throughout, and the test compares them with what the player sees: an error popup, with the field
 * still the current scene before and after it is closed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/boot/BootFailure.h"
#include "app/stage/AutoPilot.h"
#include "engine/Log.h"
#include "popups/core/helper/PopupHelper.h"
#include "popups/tutorial/run/TutorialManager.h"
#include "tests/app/support/GameHarness.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

namespace fs = std::filesystem;
using testing::GameHarness;

constexpr const char* kStageButton = "UI Root/FieldParent/UIFieldMain/UIFieldMain_Stage";
constexpr const char* kErrorOk = "UI Root/PopupParent/UIPopup_Error/Window/Buttons/OK";

// The environment variable wins over the path compiled in under the same name.
fs::path BuildAssets() {
    const char* build = std::getenv("KX_BINARY_DIR");
    return fs::path(build != nullptr ? build : KX_BINARY_DIR) / "assets";
}

fs::path SourceAssets() {
    const char* source = std::getenv("KX_SOURCE_DIR");
    return fs::path(source != nullptr ? source : KX_SOURCE_DIR) / "assets";
}

using testing::EnglishInTheUs;

// A stage file cut in half once left the stage impossible to enter with neither a popup nor a log line.
TEST(StageFileDamageTest, AStageFileCutInHalfIsLoggedByNameAndThePlayerIsToldOnTheField) {
    kx::testsupport::TempFolder assets;
    kx::testsupport::TempFolder data;
    // The files are cut in a copy because resizing them in place would damage the build's own
    // assets.
    fs::copy(BuildAssets() / "Exteral Resources", assets.Path() / "Exteral Resources",
             fs::copy_options::recursive);
    for (const auto& entry : fs::directory_iterator(assets.Path() / "Exteral Resources/Tag/Binary/Stage")) {
        // The division rounds down: a file of 101 bytes keeps its first 50.
        fs::resize_file(entry.path(), fs::file_size(entry.path()) / 2);
    }
    std::vector<std::string> errors;
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) {
            errors.emplace_back(line);
        }
    });

    GameHarness game(data.Path(), EnglishInTheUs());
    game.UseResourceRoots({SourceAssets(), assets.Path()});
    game.Boot();
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField)) << BootFailure::Message();
    int frame = 0;
    ASSERT_TRUE(game.StepUntil(
        [&] {
            // Answers on calls 30, 60, 90 and so on of this condition, not on each one.
            if (++frame % 30 == 0) {
                AutoPilot::AnswerTutorialStep();
            }
            return !TutorialManager::IsTutorialRunning() && !PopupHelper::IsAnyPopupOpen();
        },
        3000));
    // Drops errors from the boot and tutorial, so that front() below is the first one logged after
    // this point.
    errors.clear();

    ASSERT_TRUE(game.Tap(kStageButton)) << game.DescribeTree("UI Root");
    ASSERT_TRUE(game.StepUntil([] { return PopupHelper::IsPopupShown(PopupKind::Error); }, 600))
        << "no popup told the player";
    engine::Log::SetSink({});
    ASSERT_FALSE(errors.empty()) << "nothing was logged";
    EXPECT_NE(errors.front().find("Stage_"), std::string::npos) << errors.front();
    EXPECT_NE(errors.front().find("cannot be read"), std::string::npos) << errors.front();
    EXPECT_EQ(game.CurrentScene(), SceneType::InField);

    game.Step(30);
    ASSERT_TRUE(game.Tap(kErrorOk));
    ASSERT_TRUE(game.StepUntil([] { return !PopupHelper::IsPopupShown(PopupKind::Error); }, 120));
    EXPECT_EQ(game.CurrentScene(), SceneType::InField);
}

}  // namespace
}  // namespace kx
