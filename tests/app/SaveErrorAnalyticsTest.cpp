// A save that cannot be written quits the game with a popup; its analytics event names the install mode as
// the other events do.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/boot/BootFailure.h"
#include "localserver/core/AppEventInfo.h"
#include "tests/app/support/GameHarness.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

// The parameters of the first event of that name in the Flurry event log; null while there is none.
nlohmann::json EventParameters(const std::filesystem::path& dataFolder, const std::string& name) {
    std::ifstream in(dataFolder / "Analytics" / "flurry.jsonl");
    std::string line;
    while (std::getline(in, line)) {
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_object() && event.value("name", "") == name) {
            return event["parameters"];
        }
    }
    return nullptr;
}

TEST(SaveErrorAnalyticsTest, TheSaveQuitEventNamesTheInstallMode) {
    kx::testsupport::TempFolder folder;
    // A file where the save folder should be: the first save of the new account fails.
    std::ofstream(folder.Path() / "Saves") << "not a folder";
    testing::GameHarness game(folder.Path(), testing::EnglishInTheUs());
    game.Boot();
    ASSERT_TRUE(game.StepUntil(
        [&] { return !EventParameters(folder.Path(), "dev_RequestPermission").is_null(); }, 2000))
        << BootFailure::Message();
    const nlohmann::json parameters = EventParameters(folder.Path(), "dev_RequestPermission");
    EXPECT_EQ(parameters.value("InstallMode", ""), AppEventInfo::InstallModeName()) << parameters.dump();
    EXPECT_EQ(parameters.value("InstallerName", "?"), AppEventInfo::InstallerName());
}

}  // namespace
}  // namespace kx
