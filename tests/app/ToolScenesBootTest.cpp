// A tool build starts straight in each of its tool scenes, through the same boot as the game, and each
// shows what it is there for and is worked by taps on its own menu.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/boot/BootFailure.h"
#include "app/core/scenes/KXSceneFrameworkManager.h"
#include "app/core/scenes/SceneType.h"
#include "app/loading/KXUILoading.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/UILabel.h"
#include "foundation/singleton/SingletonHelper.h"
#include "localserver/save/LocalSaveManager.h"
#include "platform/purchase/KXIAPManager.h"
#include "platform/shop/KXPopup_InAppShop.h"
#include "platform/shop/KXUIInAppShopItemList.h"
#include "platform/shop/KXUIInAppShopItemObject.h"
#include "popups/achievement/KXUIAchievementItemObject.h"
#include "popups/core/framework/KXPopupObject.h"
#include "popups/core/helper/PopupHelper.h"
#include "tests/app/support/GameHarness.h"
#include "tests/engine/ui/support/ScreenPicture.h"
#include "tests/support/TempFolder.h"
#include "tools/scenes/EditorPopupFramework.h"
#include "tools/scenes/EditorUiRoot.h"
#include "tools/scenes/LoadingEditorFramework.h"
#include "tools/scenes/ToolSceneMenu.h"

namespace kx {
namespace {

using engine::ui::testsupport::ScreenPicture;
using testing::GameHarness;

// Ends in a slash so that a button's name can be appended to give the path to tap.
constexpr const char* kMenu = "UI Root/UIParent/ToolSceneMenu/";

// Null without a manager. A dynamic_cast of null is null too, so the tests' check on the cast
// editor also covers a missing manager.
SceneFramework* Current() {
    auto* manager = SingletonHelper<KXSceneFrameworkManager>::Instance();
    return manager != nullptr ? manager->CurrentFramework() : nullptr;
}

// The loading editor's line of what it shows.
std::string Status() {
    // Each missing link, from the framework to the label, ends in an empty text, so a comparison
    // with a view's path fails with a readable message instead of a crash.
    const auto* loading = dynamic_cast<LoadingEditorFramework*>(Current());
    engine::Node* menu = loading != nullptr ? loading->Menu() : nullptr;
    const engine::ui::UILabel* status = menu != nullptr ? ToolSceneMenu::Status(*menu) : nullptr;
    return status != nullptr ? status->GetText() : "";
}

// The name of the view the loading screen shows: the root of its slot's one child.
const engine::Node* ShownView() {
    // Exactly one child is required: with an old view still in the slot beside the new one, the
    // count is 2 and the result is null, just as for an empty slot or an inactive loading screen.
    const KXUILoading* loading = KXUILoading::Get();
    const engine::Node* slot = loading != nullptr ? loading->m_LoadingObjectParent.Get() : nullptr;
    return loading != nullptr && loading->IsActive() && slot != nullptr && slot->GetChildCount() == 1
               ? slot->GetChild(0)
               : nullptr;
}

// Gathers what the engine logs while a tool scene runs. A test brings its scene up with Start, and
// Shoot then takes a picture and fails if any problem has been gathered so far.
class ToolScenesBootTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Keeps every error, and also messages of any level that speak of a missing picture, since
        // those need not be logged as errors. The sink holds this fixture's pointer, so TearDown
        // has to replace it before the fixture is destroyed.
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view message) {
            if (level == engine::LogLevel::Error ||
                message.find("no picture for") != std::string_view::npos) {
                problems.emplace_back(message);
            }
        });
    }
    void TearDown() override { engine::Log::SetSink({}); }

    // Started in the scene as `kxgame --tool-scene` starts it, up to the end of its loading.
    void Start(GameHarness& game, SceneType scene) {
        // Tool mode and painting are chosen before Boot. A failed ASSERT in here leaves only this
        // helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
        game.UseToolMode(scene);
        game.PaintPictures();
        game.Boot();
        ASSERT_TRUE(game.StepUntilScene(scene, 1200)) << BootFailure::Message();
        auto* manager = SingletonHelper<KXSceneFrameworkManager>::Instance();
        ASSERT_TRUE(game.StepUntil([manager] { return !manager->IsLoading(); }, 600));
        game.Step(30);
    }
    void Shoot(const char* name) {
        EXPECT_TRUE(ScreenPicture::Shoot(ScreenPicture::OutputFolder() / name));
        // The message is built only when the check fails, so front() is never called on an empty
        // list.
        EXPECT_TRUE(problems.empty()) << name << ": " << problems.front();
    }

    kx::testsupport::TempFolder folder;
    std::vector<std::string> problems;
};

TEST_F(ToolScenesBootTest, TheLoadingEditorShowsTheFirstViewAndEachViewItsMenuNames) {
    GameHarness game(folder.Path());
    ASSERT_NO_FATAL_FAILURE(Start(game, SceneType::LoadingEditor));
    auto* editor = dynamic_cast<LoadingEditorFramework*>(Current());
    ASSERT_NE(editor, nullptr);
    ASSERT_GE(editor->Views().size(), 4u) << "a button for each view the loading table names";
    ASSERT_NE(ShownView(), nullptr) << "the first view shows by itself" << game.DescribeTree("UI Root");
    EXPECT_EQ(Status(), editor->Views().front());
    Shoot("tool-loading-editor-first.png");

    for (const std::string& view : {std::string("Castle"), std::string("Town")}) {
        ASSERT_TRUE(game.Tap(kMenu + view)) << game.DescribeTree("UI Root/UIParent");
        game.Step(5);
        // One child in the slot after the tap means the chosen view has taken the earlier one's
        // place. The status is then compared with the full path, such as
        // "Prefab/UI/Loading/Castle" for the button "Castle".
        ASSERT_NE(ShownView(), nullptr) << view;
        EXPECT_EQ(Status(), "Prefab/UI/Loading/" + view);
        EXPECT_NE(ShownView()->Find("Picture"), nullptr) << view << " shows its picture";
    }
    Shoot("tool-loading-editor-town.png");
    game.Quit();
}

// One row per editor: the scene to start in, the menu button's node name, the popup that both the
// start and the button must show, and the file name of the screenshot.
struct EditorCase {
    SceneType scene;
    const char* button;
    PopupKind popup;
    const char* picture;
};

TEST_F(ToolScenesBootTest, TheShopAndAchievementEditorsShowTheirPopupAndOpenItAgainFromTheirMenu) {
    const std::vector<EditorCase> cases = {
        {SceneType::ShopEditor, "InAppShop", PopupKind::InAppShop, "tool-shop-editor.png"},
        {SceneType::AchievementEditor, "Achievements", PopupKind::Achievement, "tool-achievement-editor.png"},
    };
    for (const EditorCase& c : cases) {
        SCOPED_TRACE(c.picture);
        // A folder for each case, so the second editor does not start on the first one's save. It
        // is declared before the game and therefore outlives it.
        kx::testsupport::TempFolder caseFolder;
        GameHarness game(caseFolder.Path());
        ASSERT_NO_FATAL_FAILURE(Start(game, c.scene));
        auto* editor = dynamic_cast<EditorPopupFramework*>(Current());
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(editor->Popups(), nullptr);
        ASSERT_TRUE(editor->Popups()->IsShown(c.popup)) << "the editor opens its popup by itself";
        const KXPopupObject* popup = editor->Popups()->GetPopup(c.popup);
        EXPECT_EQ(popup->GetNode().GetParent(), EditorUiRoot::Parent(editor->UiRoot()))
            << "on the editor's own UI root";
        // Only the achievement popup has these rows, so the shop case passes this by.
        if (c.scene == SceneType::AchievementEditor) {
            const auto* row = popup->GetNode().GetComponentInChildren<KXUIAchievementItemObject>();
            ASSERT_NE(row, nullptr);
            EXPECT_FALSE(row->m_DisplayLabel->GetText().empty()) << "the rows read the player's account";
        }
        EXPECT_EQ(ToolSceneMenu::Status(*editor->Menu())->GetText(), "") << "the new save reads";
        Shoot(c.picture);

        // The popup must be seen closed before the button is tapped; otherwise the last check
        // would also pass on the popup that opened by itself.
        game.PressBack();
        game.Step(30);
        ASSERT_FALSE(editor->Popups()->IsShown(c.popup)) << "the back key closes it";
        ASSERT_TRUE(game.Tap(kMenu + std::string(c.button))) << game.DescribeTree("UI Root");
        game.Step(30);
        EXPECT_TRUE(editor->Popups()->IsShown(c.popup)) << "its menu button opens it again";
        game.Quit();
        // Both cases share the fixture's list, so it is emptied here to keep one editor's messages
        // out of the next one's Shoot.
        problems.clear();
    }
}

TEST_F(ToolScenesBootTest, AnOfferBoughtInTheShopEditorIsGrantedToThePlayersAccount) {
    GameHarness game(folder.Path());
    ASSERT_NO_FATAL_FAILURE(Start(game, SceneType::ShopEditor));
    auto* editor = dynamic_cast<EditorPopupFramework*>(Current());
    ASSERT_NE(editor, nullptr);
    // The offer is tapped only after the purchase manager reports itself initialized.
    ASSERT_TRUE(game.StepUntil([] { return KXIAPManager::Instance()->IsInitialized(); }, 300));
    game.Step(30);
    const auto* shop = dynamic_cast<KXPopup_InAppShop*>(editor->Popups()->GetPopup(PopupKind::InAppShop));
    ASSERT_NE(shop, nullptr);
    ASSERT_FALSE(shop->List()->Cells().empty());
    const KXUIInAppShopItemObject* offer = shop->List()->Cells().front().Get();
    // Copied as a number before the tap, so the later reading of the account is compared with the
    // old amount.
    const int64_t gold = LocalSaveManager::Get().GetAccount().UserData.Gold;
    ASSERT_TRUE(game.TapNode(&offer->m_Button->GetNode()));
    ASSERT_TRUE(
        game.StepUntil([editor] { return editor->Popups()->IsShown(PopupKind::CashShopGetResult); }, 300));
    // Read only once the result popup is up. Any increase passes, so the check needs the first
    // offer to contain gold but does not depend on how much.
    EXPECT_GT(LocalSaveManager::Get().GetAccount().UserData.Gold, gold) << "the offer's gold is the player's";
    game.Quit();
}

TEST_F(ToolScenesBootTest, AnEditorOnASaveThatDoesNotReadKeepsItAsideAndSaysWhere) {
    const std::filesystem::path saves = folder.Path() / "Saves";
    // An output stream does not create folders, so this comes first. The unreadable save must be
    // written before the game boots; its temporary stream closes at the end of its statement,
    // which puts the bytes in the file by then.
    std::filesystem::create_directories(saves);
    { std::ofstream(saves / "account.zsv", std::ios::binary) << "not a save"; }
    GameHarness game(folder.Path());
    ASSERT_NO_FATAL_FAILURE(Start(game, SceneType::AchievementEditor));
    auto* editor = dynamic_cast<EditorPopupFramework*>(Current());
    ASSERT_NE(editor, nullptr);
    const std::string status = ToolSceneMenu::Status(*editor->Menu())->GetText();
    EXPECT_NE(status.find("kept as"), std::string::npos) << status;
    ASSERT_FALSE(LocalSaveManager::Get().DamagedFiles().empty());
    std::ifstream kept(LocalSaveManager::Get().DamagedFiles().front(), std::ios::binary);
    // Stream buffer iterators copy each byte, spaces included, where formatted reading would stop
    // at "not". The extra parentheses keep the line from being parsed as a function declaration. A
    // file that cannot be opened gives an empty string and fails the comparison.
    const std::string bytes((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, "not a save") << "the damaged save is kept as it was";
    EXPECT_TRUE(editor->Popups()->IsShown(PopupKind::Achievement)) << "the editor goes on with a new account";
    game.Quit();
}

}  // namespace
}  // namespace kx
