/*
 * The tests set up the purchase store, the popup templates and the tool scene frameworks through
 * one set of static calls, then check what those calls leave behind. The store, the purchase
 * manager and the template registry are process-wide, so the fixture takes them down after each
 * test. Each test also gets its own temporary folder, which keeps store files from reaching the
 * next one.
 */
#include "app/commerce/CommerceWiring.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/Engine.h"
#include "engine/TemplateRegistry.h"
#include "platform/purchase/KXIAPManager.h"
#include "platform/purchase/LocalStore.h"
#include "popups/core/framework/PopupTemplateTable.h"
#include "tests/support/TempFolder.h"
#include "tools/scenes/EditorPopupFramework.h"
#include "tools/scenes/LoadingEditorFramework.h"

namespace kx {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class CommerceWiringTest : public ::testing::Test {
protected:
    // A destructor body runs before the members are destroyed, so the release happens while the
    // engine and the folder still exist.
    ~CommerceWiringTest() override {
        CommerceWiring::Release();
        engine::TemplateRegistry::Clear();
    }

    engine::Engine engine;
    kx::testsupport::TempFolder folder;
};

TEST_F(CommerceWiringTest, ADamagedStoreFileIsNamedAndLeftAsItWas) {
    const std::filesystem::path file = folder.Path() / CommerceWiring::kStoreFileName;
    // The unnamed stream closes at the end of this statement, so the cut-off JSON is on disk
    // before the manager is created.
    std::ofstream(file, std::ios::binary) << "{\"Pending\": [";
    const std::string error = CommerceWiring::CreatePurchaseManager(folder.Path());
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_EQ(ReadFile(file), "{\"Pending\": [") << "the unconfirmed purchases it may hold are kept";
    ASSERT_NE(KXIAPManager::Instance(), nullptr)
        << "the game runs on; the shop reports the store unavailable";
}

TEST_F(CommerceWiringTest, ReleaseTakesTheStoreAndTheManagerAway) {
    EXPECT_EQ(CommerceWiring::CreatePurchaseManager(folder.Path()), "");
    ASSERT_NE(CommerceWiring::Store(), nullptr);
    ASSERT_NE(KXIAPManager::Instance(), nullptr);
    CommerceWiring::Release();
    EXPECT_EQ(CommerceWiring::Store(), nullptr);
    EXPECT_EQ(KXIAPManager::Instance(), nullptr);
}

TEST_F(CommerceWiringTest, TheCheatPopupIsBuiltOnlyInToolMode) {
    PopupTemplateTable table;
    table.Initialize();
    for (const bool toolMode : {false, true}) {
        SCOPED_TRACE(toolMode);
        // Without this, templates registered in one round would still be there in the next and
        // could hide a missing registration.
        engine::TemplateRegistry::Clear();
        CommerceWiring::RegisterTemplates(toolMode);
        EXPECT_TRUE(engine::TemplateRegistry::Contains(table.GetPath(PopupKind::InAppShop)));
        EXPECT_TRUE(engine::TemplateRegistry::Contains(table.GetPath(PopupKind::DailyReward)));
        EXPECT_TRUE(engine::TemplateRegistry::Contains(table.GetPath(PopupKind::Setting)));
        EXPECT_EQ(engine::TemplateRegistry::Contains(table.GetPath(PopupKind::Cheat)), toolMode);
    }
}

TEST_F(CommerceWiringTest, EachToolSceneGetsItsOwnFramework) {
    const auto frameworks = CommerceWiring::ToolFrameworks();
    ASSERT_EQ(frameworks.size(), 3u);
    const auto make = [&](SceneType type) { return frameworks.at(type)(); };
    // The owner returned by the factory lives until the end of the full expression, so the raw
    // pointer is valid just for this check.
    EXPECT_NE(dynamic_cast<LoadingEditorFramework*>(make(SceneType::LoadingEditor).get()), nullptr);
    EXPECT_NE(dynamic_cast<ShopEditorFramework*>(make(SceneType::ShopEditor).get()), nullptr);
    EXPECT_NE(dynamic_cast<AchievementEditorFramework*>(make(SceneType::AchievementEditor).get()), nullptr);
}

}  // namespace
}  // namespace kx
