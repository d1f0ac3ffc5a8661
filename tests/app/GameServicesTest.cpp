// The game's own services as a player meets them in the whole game, through taps on the UI camera: the
// account's items in a stage, a purchase during a stage, the clear reward of the best building, the
// building popups and the tutorial focus on the board, push notifications and analytics.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/ads/AdsWiring.h"
#include "app/boot/BootFailure.h"
#include "app/core/GameConstants.h"
#include "app/core/scenes/KXSceneFrameworkManager.h"
#include "app/ui/KXUILetterBox.h"
#include "boardview/actors/IngameBlockActor.h"
#include "boardview/views/KXUIBlock.h"
#include "boardview/views/KXUICellObject.h"
#include "boardview/views/KXUICellTypeObjectEx.h"
#include "engine/BuildSettings.h"
#include "engine/FakeClock.h"
#include "engine/Node.h"
#include "engine/ui/UILabel.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/text/TextLookup.h"
#include "ingame/controller/IngameLogicController.h"
#include "ingameui/effects/KXUIGlobalTextureLight.h"
#include "ingameui/main/KXUIIngameMain.h"
#include "ingameui/parts/KXUIActorObject.h"
#include "ingameui/parts/KXUIItemObject.h"
#include "ingameui/popups/result/KXPopup_LevelResult.h"
#include "ingameui/scene/SceneInGame.h"
#include "localserver/save/LocalSaveManager.h"
#include "localserver/state/UserAccountData.h"
#include "localserver/state/UserDataStore.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/purchase/KXIAPManager.h"
#include "platform/push/LocalPushService.h"
#include "platform/push/RecordedNotificationPlugin.h"
#include "platform/shop/KXPopup_CashShopGetResult.h"
#include "platform/shop/KXPopup_InAppShop.h"
#include "platform/shop/KXUIInAppShopItemObject.h"
#include "popups/core/helper/PopupHelper.h"
#include "popups/tutorial/overlay/KXTutorialMainUI.h"
#include "popups/tutorial/run/TutorialManager.h"
#include "tables/records/AchievementRecords.h"
#include "tables/records/ContentsRecords.h"
#include "tables/records/TutorialRecords.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/TutorialPlayer.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

using testing::BootNewAccount;
using testing::GameHarness;
using testing::InputIsFree;
using testing::NoTutorialLeft;
using testing::ShownTutorialStep;
using testing::TutorialPlayer;

// Upper bound in frames for the field's tutorials to finish in BootAccount; when it runs out, the
// test fails and names the step then shown.
constexpr int kFieldFrames = 6000;
// The shop table's starter pack, first in the shop: three of each consumable item among its goods.
constexpr std::uint32_t kStarterOffer = 156161;

// The cast gives null when another scene is current, so the callers below treat null as "no
// stage". They ask again at each use, because the scene goes away when the player returns to the
// field.
SceneInGame* PlayedScene() {
    auto* manager = SingletonHelper<KXSceneFrameworkManager>::Instance();
    return manager != nullptr ? dynamic_cast<SceneInGame*>(manager->CurrentFramework()) : nullptr;
}

// The stage waits for the player's move.
bool WaitsForAMove() {
    // Each condition covers a moment the others miss: the state machine can idle while a tutorial
    // holds the input or a popup lies over the board. The tests wait on this before they tap, and
    // again after an ad or a balloon to prove that it has gone.
    SceneInGame* scene = PlayedScene();
    IngameLogicController* controller = scene != nullptr ? scene->Controller() : nullptr;
    // A controller that isn't null implies a scene that isn't null, so the scene is used here
    // without a check of its own.
    return controller != nullptr && scene->IsReady() && controller->Machine() != nullptr &&
           controller->Machine()->GetCurrentStateId() == IngameState::InputIdle && InputIsFree() &&
           !PopupHelper::IsAnyPopupOpen();
}

// The running game's own account, which changes as soon as an item is spent or bought. SavedItems
// reads the save manager's copy instead, and the tests step some frames before they compare that
// one.
const UserAccountData* Account() {
    const UserDataStore* store = UserDataStore::Instance();
    return store != nullptr ? store->GetSection<UserAccountData>() : nullptr;
}

// Item counts in the save, in the order 01, 02, 03, so that one comparison covers all three kinds
// and also shows that the untouched ones stayed as they were.
std::array<std::int32_t, 3> SavedItems() {
    const auto& user = LocalSaveManager::Get().GetAccount().UserData;
    return {user.RuneCount01, user.RuneCount02, user.RuneCount03};
}

// Walks from scene to screen to panel to icon and gives null as soon as one of them is missing.
// Callers that tap the icon dereference the result at once, so they must first be in a stage;
// EnterStage ensures that.
KXUIItemObject* ItemIcon(std::uint32_t itemUID) {
    SceneInGame* scene = PlayedScene();
    KXUIIngameMain* screen = scene != nullptr ? scene->MainScreen() : nullptr;
    KXUIActorObject* panel = screen != nullptr ? screen->GetUIActorObject() : nullptr;
    return panel != nullptr ? panel->FindItemIcon(itemUID) : nullptr;
}

// -1 stands for "no icon or no label" and so can't be mistaken for a shown count of 0. The label
// must begin with a number: std::stoi throws on other text, which ends the test with an exception.
int ShownCount(const KXUIItemObject* icon) {
    return icon != nullptr && icon->m_ItemCountLabel ? std::stoi(icon->m_ItemCountLabel->GetText()) : -1;
}

// The centre of the first cell on the board whose block `wanted` accepts; none when there is none.
std::optional<engine::Vec3> BlockAt(const std::function<bool(const BoardCell&)>& wanted) {
    // Outside a stage there is no board to search, and the caller's has_value() check fails as it
    // does when no block matches.
    SceneInGame* scene = PlayedScene();
    if (scene == nullptr || scene->Controller() == nullptr) {
        return std::nullopt;
    }
    const BoardModel& board = scene->Controller()->Board();
    // Rows are searched from y = 0 and each row from x = 0, so the same board and condition give
    // the same block each time.
    for (std::int32_t y = 0; y < board.SizeY; ++y) {
        for (std::int32_t x = 0; x < board.SizeX; ++x) {
            const BoardCell* cell = board.GetCell(x, y);
            // `wanted` comes last, so it is handed an existing cell with a block inside the active
            // area and needs no checks of its own.
            if (cell != nullptr && cell->HasBlock() && board.IsInActiveArea(x, y) && wanted(*cell)) {
                // Cell indices become a world position here, which is what TapAt is given by the
                // tests.
                return scene->RenderManager().Mapper().CellToWorld(static_cast<float>(x),
                                                                   static_cast<float>(y));
            }
        }
    }
    return std::nullopt;
}

// Active components of that type under the node.
template <class T>
int CountActive(const engine::Node* node) {
    // An inactive node ends the descent, so a component below a hidden parent doesn't count even
    // if its own node is switched on. Null counts as zero.
    if (node == nullptr || !node->IsActiveInHierarchy()) {
        return 0;
    }
    // The starting node counts too, and a node adds at most one however many such components it
    // carries.
    int count = node->GetComponent<T>() != nullptr ? 1 : 0;
    for (std::size_t i = 0; i < node->GetChildCount(); ++i) {
        count += CountActive<T>(node->GetChild(i));
    }
    return count;
}

// Gives 0 when there is no stage as well as when no locker is shown, so a watcher may call it on
// every frame, including those on the field before the stage opens.
int ShownTutorialLockers() {
    SceneInGame* scene = PlayedScene();
    const KXUIIngameMain* screen = scene != nullptr ? scene->MainScreen() : nullptr;
    return screen != nullptr ? CountActive<KXUICellTypeObjectEx_TutorialLocker>(&screen->GetNode()) : 0;
}

// Binary mode keeps the bytes as they were written. A file that doesn't exist reads as an empty
// string, not as an error, and the consent test relies on this when it expects no analytics at
// all.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The board's colours by cell and where each block stands, at one moment.
struct BoardPicture {
    std::int32_t width = 0;
    std::int32_t height = 0;
    // Stored row by row: cell (x, y) is at y * width + x, so with a width of 7 the cell (2, 3) is
    // entry 23. None marks a cell that can't be part of a line.
    std::vector<BlockType> colours;
    // Block id to its (x, y). A logged swap names blocks by id, and this tells where they stood
    // before the move.
    std::map<std::uint32_t, std::pair<std::int32_t, std::int32_t>> cellOfBlock;

    // A cell off the board reads as None, just like one without a plain block. The walk in
    // SwapLinesUp needs this to stop at the edge, and AnySwapLinesUp to skip neighbours beyond the
    // last row and column.
    BlockType At(std::int32_t x, std::int32_t y) const {
        return x < 0 || y < 0 || x >= width || y >= height ? BlockType::None
                                                           : colours[static_cast<std::size_t>(y * width + x)];
    }
};

// Copies what the comparison needs, so the picture still shows the board before the move once the
// game has stepped on and blocks have fallen.
BoardPicture PictureOf(const BoardModel& board) {
    BoardPicture picture{board.SizeX, board.SizeY, {}, {}};
    for (std::int32_t y = 0; y < board.SizeY; ++y) {
        for (std::int32_t x = 0; x < board.SizeX; ++x) {
            // Cells are visited in the order in which At() computes its index, and each one
            // appends an entry, even a missing cell. Skipping one would shift all the colours
            // after it.
            const BoardCell* cell = board.GetCell(x, y);
            // Special blocks and cells outside the active area get no colour, so they neither
            // extend a line nor count as a swap partner.
            const bool plain = cell != nullptr && cell->IsPlainBlock() && board.IsInActiveArea(x, y);
            picture.colours.push_back(plain ? cell->BlockType : BlockType::None);
            // Ids are kept for blocks of any kind, not just the plain ones, so a swap that moves a
            // special block can be looked up as well. An id of 0 gets no entry.
            if (cell != nullptr && cell->BlockId != 0) {
                picture.cellOfBlock[cell->BlockId] = {x, y};
            }
        }
    }
    return picture;
}

// Whether swapping the two cells lines up three or more of that colour through one of them.
bool SwapLinesUp(BoardPicture picture, std::pair<std::int32_t, std::int32_t> a,
                 std::pair<std::int32_t, std::int32_t> b, BlockType colour) {
    // The picture is passed by value, so this swap changes a private copy and the caller can try
    // the next pair on an unchanged board.
    auto& first = picture.colours[static_cast<std::size_t>(a.second * picture.width + a.first)];
    auto& second = picture.colours[static_cast<std::size_t>(b.second * picture.width + b.first)];
    std::swap(first, second);
    // Length of the line through `at` along one axis: the cell itself plus its equal neighbours on
    // both sides. In the row Y Y R Y, swapping the last two gives Y Y Y R; from x = 2 the count is
    // 1 + 2 on the left + 0 on the right = 3. The colour must not be None, since it is the None
    // read beyond the edge that ends the walk.
    const auto run = [&](std::pair<std::int32_t, std::int32_t> at, int dx, int dy) {
        int count = 1;
        for (int sign : {-1, 1}) {
            for (int step = 1;
                 picture.At(at.first + sign * step * dx, at.second + sign * step * dy) == colour; ++step) {
                ++count;
            }
        }
        return count;
    };
    // Looking at the two swapped cells is enough, because a line that the swap creates must pass
    // through a cell that changed.
    for (const auto& at : {a, b}) {
        // The colour test has to come first: `run` counts its starting cell without looking at it,
        // so it would give a wrong length for a cell of another colour.
        if (picture.At(at.first, at.second) == colour && (run(at, 1, 0) >= 3 || run(at, 0, 1) >= 3)) {
            return true;
        }
    }
    return false;
}

// Whether any swap of neighbours lines up the colour.
bool AnySwapLinesUp(const BoardPicture& picture, BlockType colour) {
    for (std::int32_t y = 0; y < picture.height; ++y) {
        for (std::int32_t x = 0; x < picture.width; ++x) {
            // Looking one cell ahead in x and one in y meets each pair of neighbours once; a 3 by
            // 3 board has 6 + 6 = 12 such pairs. The other two directions would only repeat them.
            for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
                // Both cells must hold a plain block. In the last column or row the neighbour lies
                // off the board, reads as None and drops out here.
                if (picture.At(x, y) != BlockType::None && picture.At(x + dx, y + dy) != BlockType::None &&
                    SwapLinesUp(picture, {x, y}, {x + dx, y + dy}, colour)) {
                    return true;
                }
            }
        }
    }
    return false;
}

// Total of interstitial shows over all the ads of the scripted network, 0 when there is no
// network. The total keeps earlier shows, so the tests note it first and compare the difference.
int InterstitialShows() {
    int shows = 0;
    if (const ScriptedAdNetwork* network = AdsWiring::Network()) {
        for (const auto& ad : network->Ads()) {
            shows += ad->Format == AdFormat::Interstitial ? ad->Shows : 0;
        }
    }
    return shows;
}

// The fixture owns the folder that holds the save and the analytics files. Harnesses started one
// after the other on it act as restarts of the same installation, while each test gets a fixture,
// and so a folder, of its own.
class GameServicesTest : public ::testing::Test {
protected:
    // A new account changed as `change` says and saved, met again after a restart on the field with no
    // tutorial left.
    void BootAccount(GameHarness& game, const std::function<void(KXLocalUserData&)>& change) {
        {
            // The first run must have quit and been destroyed before the caller's harness boots,
            // hence the inner scope. The caller passes in a harness that has not been booted yet.
            GameHarness first(folder.Path());
            // A failed ASSERT in a helper returns from that helper alone. The wrapper checks for
            // it and stops here too, so no account is changed after a boot that failed.
            ASSERT_NO_FATAL_FAILURE(BootNewAccount(first));
            // The change goes into the save manager's data and not into the account section of the
            // running game. Booting again is what brings the new values into play.
            change(LocalSaveManager::Get().GetAccount().UserData);
            // Marking comes after the change, and some frames must pass before the quit, because
            // the save is written on a later frame and not by this call.
            LocalSaveManager::Get().MarkDirty();
            first.Step(5);
            first.Quit();
        }
        game.Boot();
        ASSERT_TRUE(game.StepUntilScene(SceneType::InField, 1200)) << BootFailure::Message();
        TutorialPlayer player(game);
        // An account with a raised clear level can meet further tutorials on the field. They are
        // played through here, so that the test's first tap reaches the field and not a tutorial's
        // blockers.
        ASSERT_TRUE(player.PlayUntil([] { return NoTutorialLeft() && InputIsFree(); }, kFieldFrames))
            << ShownTutorialStep();
    }
    // From the field into the stage, until it waits for the first move.
    void EnterStage(GameHarness& game) {
        ASSERT_TRUE(game.Tap(testing::kStageButton)) << game.DescribeTree("UI Root/FieldParent");
        TutorialPlayer player(game);
        // A stage may open with a tutorial of its own, which the player object works through; the
        // wait ends once the board takes a free move.
        ASSERT_TRUE(player.PlayUntil(WaitsForAMove, 3000)) << ShownTutorialStep();
    }

    // Both logs joined into one text. A log that doesn't exist yet adds nothing, so an empty
    // result means that neither has any content.
    std::string AnalyticsText() const {
        return ReadText(folder.Path() / "Analytics" / "flurry.jsonl") +
               ReadText(folder.Path() / "Analytics" / "firebase.jsonl");
    }
    // No key or secret of the build settings is written out.
    void ExpectNoSecretIn(const std::string& text) const {
        // Names of settings, not their values; the values are looked up below, so the test source
        // holds none of them.
        std::vector<std::string> secrets = {"FlurryApiKey", "SaveScrambleKey", "StoreReceiptKey",
                                            "SupportMailPasswordCipherText"};
        for (int i = 1; i <= 10; ++i) {
            // The numbered names have two digits: 3 gives CipherKeyText03 and 10 gives
            // CipherKeyText10.
            secrets.push_back((i < 10 ? "CipherKeyText0" : "CipherKeyText") + std::to_string(i));
        }
        for (const std::string& key : secrets) {
            const std::string value = engine::BuildSettings::Get(key);
            // An empty value has to be skipped, because searching for an empty string succeeds at
            // position 0 of any text and would fail the check. The failure message gives the
            // setting's name and leaves out its value.
            if (!value.empty()) {
                EXPECT_EQ(text.find(value), std::string::npos) << "the setting " << key << " was written out";
            }
        }
    }

    kx::testsupport::TempFolder folder;
};

// The device's notification service, which keeps what it was asked to plan.
class PushServicesTest : public GameServicesTest {
protected:
    // The plugin is set for the whole process, so it has to be in place before a test boots its
    // harness, and TearDown removes it so that later tests don't go on using this one.
    void SetUp() override { LocalPushService::UsePlugin(device); }
    void TearDown() override { LocalPushService::UsePlugin(nullptr); }

    // Shared with the service, so the test can still read the recorded plans while the game uses
    // the same object. It is made with the fixture, before SetUp hands it over.
    std::shared_ptr<RecordedNotificationPlugin> device = std::make_shared<RecordedNotificationPlugin>();
};

TEST_F(GameServicesTest, TheAccountsItemsComeIntoTheStageAndOneUsedIsOneFewerInTheAccount) {
    GameHarness game(folder.Path());
    ASSERT_NO_FATAL_FAILURE(BootAccount(game, [](KXLocalUserData& user) {
        user.BestNormalClearLevel = 7;
        // Three different counts, so an icon that shows another item's number fails the checks
        // below.
        user.RuneCount01 = 3;
        user.RuneCount02 = 1;
        user.RuneCount03 = 0;
    }));
    ASSERT_NO_FATAL_FAILURE(EnterStage(game));
    // The three lookups by index that follow rely on this size.
    ASSERT_GE(GameConstants::ConsumeItemUIDs.size(), 3u);
    const std::uint32_t first = GameConstants::ConsumeItemUIDs[0];
    EXPECT_EQ(ShownCount(ItemIcon(first)), 3);
    EXPECT_EQ(ShownCount(ItemIcon(GameConstants::ConsumeItemUIDs[1])), 1);
    EXPECT_EQ(ShownCount(ItemIcon(GameConstants::ConsumeItemUIDs[2])), 0);

    // Using an item takes two taps: one on its icon to choose it, then one on a block to spend it
    // on. Any block of the active area will do here.
    ASSERT_TRUE(game.TapNode(&ItemIcon(first)->GetNode()));
    game.Step(30);
    const std::optional<engine::Vec3> block = BlockAt([](const BoardCell&) { return true; });
    ASSERT_TRUE(block.has_value());
    ASSERT_TRUE(game.TapAt(*block));
    // The running account changes first. The icon is read next, and the save is compared after
    // some more frames because it is written later.
    ASSERT_TRUE(game.StepUntil([] { return Account() != nullptr && Account()->RuneCount01 == 2; }, 600))
        << "the used item was not taken from the account";
    EXPECT_EQ(ShownCount(ItemIcon(first)), 2);
    game.Step(10);
    EXPECT_EQ(SavedItems(), (std::array<std::int32_t, 3>{2, 1, 0}));
    EXPECT_TRUE(game.EmptyStringTexts().empty()) << game.EmptyStringTexts().front();
}

TEST_F(GameServicesTest, ItemsBoughtInTheShopDuringAStageArriveInIt) {
    GameHarness game(folder.Path());
    ASSERT_NO_FATAL_FAILURE(BootAccount(game, [](KXLocalUserData& user) {
        user.BestNormalClearLevel = 7;
        // An empty stock is what makes the tap on the icon open the shop instead of choosing the
        // item.
        user.RuneCount01 = 0;
    }));
    ASSERT_NO_FATAL_FAILURE(EnterStage(game));
    const std::uint32_t first = GameConstants::ConsumeItemUIDs[0];
    ASSERT_EQ(ShownCount(ItemIcon(first)), 0);
    // The account change above leaves the second item alone, so its starting count is read from
    // the screen and the pack is checked as an increase of three.
    const int secondBefore = ShownCount(ItemIcon(GameConstants::ConsumeItemUIDs[1]));

    // An item the player has none of opens the shop; its starter pack brings three of each.
    ASSERT_TRUE(game.TapNode(&ItemIcon(first)->GetNode()));
    ASSERT_TRUE(game.StepUntil(
        [] {
            // The popup can be on screen before the store has finished its start, so both are
            // awaited before the pack is tapped.
            return PopupHelper::IsPopupShown(PopupKind::InAppShop) && KXIAPManager::Instance() != nullptr &&
                   KXIAPManager::Instance()->IsInitialized();
        },
        600));
    game.Step(30);
    const auto* shop = PopupHelper::GetPopup<KXPopup_InAppShop>(PopupKind::InAppShop);
    ASSERT_NE(shop, nullptr);
    const KXUIInAppShopItemObject* pack = nullptr;
    for (const auto& cell : shop->List()->Cells()) {
        if (cell.Get() != nullptr && cell->ShopItemUID() == kStarterOffer) {
            pack = cell.Get();
        }
    }
    ASSERT_NE(pack, nullptr) << game.DescribeTree("UI Root/PopupParent");
    ASSERT_TRUE(game.TapNode(&pack->m_Button->GetNode()));
    ASSERT_TRUE(game.StepUntil([] { return PopupHelper::IsPopupShown(PopupKind::CashShopGetResult); }, 600))
        << game.DescribeTree("UI Root/PopupParent");
    game.Step(30);
    const auto* result = PopupHelper::GetPopup<KXPopup_CashShopGetResult>(PopupKind::CashShopGetResult);
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(game.TapNode(result->GetNode().Find("OK")));
    game.Step(30);
    // The icon is looked up on each frame and not kept from before the purchase, so the check
    // reads whatever icon the panel has at that moment.
    ASSERT_TRUE(
        game.StepUntil([] { return ShownCount(ItemIcon(GameConstants::ConsumeItemUIDs[0])) == 3; }, 300))
        << "shown " << ShownCount(ItemIcon(first)) << "\n"
        << game.DescribeTree("UI Root/PopupParent");
    EXPECT_EQ(Account()->RuneCount01, 3);
    // The pack's three kinds of item, each one command of the stage's record.
    EXPECT_EQ(PlayedScene()->Controller()->CommandQueue().GetLoggedCount(), 3);
    EXPECT_EQ(ShownCount(ItemIcon(GameConstants::ConsumeItemUIDs[1])), secondBefore + 3);
}

TEST_F(GameServicesTest, AClearedStagesRewardIsTheContentTablesRewardOfThePlayersBestBuilding) {
    GameHarness game(folder.Path());
    game.UseAutoPlay();
    // Stays at -1 if the lambda stops before it works out the grade; the check after the boot
    // would then catch it.
    std::int32_t grade = -1;
    ASSERT_NO_FATAL_FAILURE(BootAccount(game, [&grade](KXLocalUserData& user) {
        user.BestNormalClearLevel = 1;
        // The best-building achievement stands at its fourth step: its third is the last one reached.
        const auto* achievements = SingletonHelper<KXAchievementCategory>::Instance();
        const KXAchievementData* best = achievements != nullptr
                                            ? achievements->GetByID(GameConstants::BestBuildingAchievementUID)
                                            : nullptr;
        // An ASSERT inside the lambda leaves just the lambda. BootAccount goes on to its end, and
        // the wrapper around it then stops the test.
        ASSERT_NE(best, nullptr);
        ASSERT_GE(best->AchievementItemDatas.size(), 4u);
        // The third step's goal is one higher than the grade used here: a goal of 5 gives grade 4,
        // which is then read from entry 5 of the reward list and shown as level 5.
        grade = static_cast<std::int32_t>(best->AchievementItemDatas[2]->GoalValue01) - 1;
        // The save names the step being worked on, the fourth, which makes the third the last one
        // reached.
        user.AchievementDataList = {{best->UID, best->AchievementItemDatas[3]->UID, false}};
    }));
    ASSERT_GT(grade, 0);
    // Read after BootAccount, so that material gained from the field's tutorials doesn't count as
    // part of the stage's reward.
    const std::int64_t before = LocalSaveManager::Get().GetAccount().UserData.Material;
    ASSERT_TRUE(game.Tap(testing::kStageButton)) << game.DescribeTree("UI Root/FieldParent");
    TutorialPlayer player(game);
    ASSERT_TRUE(player.PlayUntil([] { return PopupHelper::IsPopupShown(PopupKind::LevelResult); }, 20000))
        << ShownTutorialStep();
    game.Step(120);

    const auto* contents = SingletonHelper<KXContentsCommonCategory>::Instance();
    ASSERT_NE(contents, nullptr);
    const std::vector<std::int32_t>& rewards = contents->IngameClearBuildingRewardList;
    // Covers both lookups below: entry grade + 1 directly and entry 1 because grade is above zero.
    ASSERT_GT(rewards.size(), static_cast<std::size_t>(grade + 1));
    const auto* result = PopupHelper::GetPopup<KXPopup_LevelResult>(PopupKind::LevelResult);
    ASSERT_NE(result, nullptr);
    ASSERT_NE(result->GetData(), nullptr);
    // The building's part of the reward, over what a player without a building gets.
    EXPECT_EQ(result->GetData()->bonus, rewards[static_cast<std::size_t>(grade + 1)] - rewards[1]);
    EXPECT_EQ(result->m_BuildingLevelLabel->GetText(), "레벨 " + std::to_string(grade + 1)) << "in Korean";
    EXPECT_EQ(LocalSaveManager::Get().GetAccount().UserData.Material - before, result->GetData()->total);
    EXPECT_TRUE(game.EmptyStringTexts().empty()) << game.EmptyStringTexts().front();
}

TEST_F(GameServicesTest, TheAutoPlayerPrefersTheSwapsThatClearTheMissionsBlocks) {
    GameHarness game(folder.Path());
    game.UseAutoPlay();
    // The next stage has five colours and one mission of many yellow blocks.
    ASSERT_NO_FATAL_FAILURE(BootAccount(game, [](KXLocalUserData& user) { user.BestNormalClearLevel = 18; }));
    ASSERT_NO_FATAL_FAILURE(EnterStage(game));
    IngameLogicController& controller = *PlayedScene()->Controller();
    const RoundMissionSet* round = controller.Session().GetCurrentRoundMissions();
    ASSERT_NE(round, nullptr);
    // With a single mission there is one colour to prefer, so a swap either serves it or doesn't.
    ASSERT_EQ(round->Missions.size(), 1u);
    const BlockType missionColour = round->Missions[0].BlockType;

    int choices = 0;
    int missionChoices = 0;
    for (int move = 0; move < 25; ++move) {
        ASSERT_TRUE(game.StepUntil(WaitsForAMove, 1200)) << "move " << move;
        // Taken as soon as the board waits and before another frame runs, so it is the board on
        // which the next move is chosen.
        const BoardPicture before = PictureOf(controller.Board());
        // The count before the move is also the index of the move still to come: with 4 commands
        // logged, the next one is entry 4.
        const std::int32_t logged = controller.CommandQueue().GetLoggedCount();
        // Where no swap can line up the mission's colour there is nothing to prefer. The move is
        // still awaited, so that the board changes, but it doesn't enter the statistics.
        if (!AnySwapLinesUp(before, missionColour)) {
            ASSERT_TRUE(
                game.StepUntil([&] { return controller.CommandQueue().GetLoggedCount() > logged; }, 1200));
            continue;
        }
        ASSERT_TRUE(game.StepUntil([&] { return controller.CommandQueue().GetLoggedCount() > logged; }, 1200))
            << "the auto-player made no move";
        const IngameCommand* swap = controller.CommandQueue().GetLoggedAt(logged);
        ASSERT_NE(swap, nullptr);
        ASSERT_EQ(swap->Type, IngameCommandType::SwapBlock);
        ++choices;
        // The command carries block ids, which are turned into cells through the picture from
        // before the move; by now the blocks may have fallen or gone. An id missing from that
        // picture makes at() throw.
        if (SwapLinesUp(before, before.cellOfBlock.at(swap->Arg1), before.cellOfBlock.at(swap->Arg2),
                        missionColour)) {
            ++missionChoices;
        }
        // Once the mission is complete its colour earns no preference, and further moves would
        // dilute the ratio. The missions are fetched again here, not read through the pointer
        // taken at the start.
        if (controller.Session().GetCurrentRoundMissions()->AllComplete()) {
            break;
        }
    }
    // Too few choices would make the ratio below meaningless, for instance when the stage ends
    // early.
    ASSERT_GE(choices, 4) << missionChoices << " of " << choices;
    // The table's mission bonus outweighs every other score; its small miss rate may drop a best move.
    EXPECT_GE(missionChoices * 10, choices * 8) << missionChoices << " of " << choices;
}

TEST_F(GameServicesTest, ReturningToTheAppDuringAStageShowsAnInterstitial) {
    GameHarness game(folder.Path());
    // Far enough for interstitials.
    ASSERT_NO_FATAL_FAILURE(BootAccount(game, [](KXLocalUserData& user) { user.BestNormalClearLevel = 12; }));
    ASSERT_NO_FATAL_FAILURE(EnterStage(game));
    // Counted after the stage has been entered, so that a show on the way in isn't taken for the
    // one on return.
    const int atStart = InterstitialShows();
    game.Pause(true);
    game.Pause(false);
    game.Step(2);
    // Exactly one more: both a missing ad and a second one fail.
    EXPECT_EQ(InterstitialShows(), atStart + 1);
    ASSERT_TRUE(game.StepUntil(WaitsForAMove, 1200)) << "the interstitial never closed";
}

TEST_F(GameServicesTest, GivingUpAStageShowsAnInterstitialOnTheWayToTheField) {
    GameHarness game(folder.Path());
    ASSERT_NO_FATAL_FAILURE(BootAccount(game, [](KXLocalUserData& user) { user.BestNormalClearLevel = 12; }));
    ASSERT_NO_FATAL_FAILURE(EnterStage(game));
    ASSERT_TRUE(game.TapNode(&PlayedScene()->MainScreen()->m_OptionButton->GetNode()));
    ASSERT_TRUE(game.StepUntil([] { return PopupHelper::IsPopupShown(PopupKind::IngamePause); }, 60));
    game.Step(30);
    // Counted with the pause popup already open, so an ad shown before the give-up can't satisfy
    // the wait below.
    const int beforeGiveUp = InterstitialShows();
    ASSERT_TRUE(game.Tap("UI Root/PopupParent/UIPopup_IngamePause/Window/Buttons/GiveUp"))
        << game.DescribeTree("UI Root/PopupParent");
    ASSERT_TRUE(game.StepUntil([&] { return InterstitialShows() > beforeGiveUp; }, 600))
        << "no interstitial after the give-up";
    // The wait above ends on the first frame with the new show, so the scene read here is the one
    // behind the ad. The stage must still stand at that point and give way to the field
    // afterwards.
    EXPECT_EQ(game.CurrentScene(), SceneType::InGame) << "the field came before the ad";
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField, 1200)) << "the ad never let the stage go";
}

TEST_F(GameServicesTest, TheGlobalLightSitsInTheLetterBoxFromBootAndSweepsOnceAStageHasStarted) {
    GameHarness game(folder.Path());
    ASSERT_NO_FATAL_FAILURE(BootAccount(game, [](KXLocalUserData& user) { user.BestNormalClearLevel = 7; }));
    const KXUIGlobalTextureLight* light = SingletonHelper<KXUIGlobalTextureLight>::Instance();
    const KXUILetterBox* letterBox = SingletonHelper<KXUILetterBox>::Instance();
    ASSERT_NE(light, nullptr);
    ASSERT_NE(letterBox, nullptr);
    // Without this check the comparison below would also pass for a light with no parent, null
    // being equal to null.
    ASSERT_NE(letterBox->m_GlobalLightParent.Get(), nullptr);
    EXPECT_EQ(light->GetNode().GetParent(), letterBox->m_GlobalLightParent.Get());
    ASSERT_NO_FATAL_FAILURE(EnterStage(game));
    EXPECT_TRUE(SingletonHelper<KXUIGlobalTextureLight>::Instance()->IsPlaying());
}

TEST_F(GameServicesTest, TappingAMergeBlockShowsItsBuildingBalloonAndTheTopBarButtonOpensTheBuildingList) {
    GameHarness game(folder.Path());
    // The next stage stands merge blocks on its bottom row.
    ASSERT_NO_FATAL_FAILURE(BootAccount(game, [](KXLocalUserData& user) { user.BestNormalClearLevel = 21; }));
    ASSERT_NO_FATAL_FAILURE(EnterStage(game));
    const std::optional<engine::Vec3> mergeBlock =
        BlockAt([](const BoardCell& cell) { return cell.IsLeveledBlock(); });
    ASSERT_TRUE(mergeBlock.has_value()) << "the stage has no merge block";

    ASSERT_TRUE(game.TapAt(*mergeBlock));
    // Two frames are enough for the balloon to show, while its closing further down is given 30.
    game.Step(2);
    EXPECT_TRUE(PopupHelper::IsPopupShown(PopupKind::IngameBuildingBalloon));
    // A second tap on the same block takes the balloon away.
    ASSERT_TRUE(game.TapAt(*mergeBlock));
    game.Step(30);
    EXPECT_FALSE(PopupHelper::IsPopupShown(PopupKind::IngameBuildingBalloon));

    // This wait also demands that no popup is open, so the button is tapped after the balloon has
    // fully gone.
    ASSERT_TRUE(game.StepUntil(WaitsForAMove, 300));
    ASSERT_TRUE(game.TapNode(&PlayedScene()->MainScreen()->m_BuildingInfoButton->GetNode()));
    ASSERT_TRUE(
        game.StepUntil([] { return PopupHelper::IsPopupShown(PopupKind::IngameBuildingAllInfo); }, 60));
    EXPECT_TRUE(game.EmptyStringTexts().empty()) << game.EmptyStringTexts().front();
}

TEST_F(GameServicesTest, TheFirstStagesTutorialDimsTheBoardAroundItsSwapAndTakesTheLockerAwayAfterwards) {
    GameHarness game(folder.Path());
    ASSERT_NO_FATAL_FAILURE(BootNewAccount(game));
    ASSERT_TRUE(game.Tap(testing::kStageButton)) << game.DescribeTree("UI Root/FieldParent");
    TutorialPlayer player(game);
    int mostLockers = 0;
    // The lockers are gone by the time the wait ends, so the highest number seen on the way is
    // kept.
    player.watch = [&] { mostLockers = std::max(mostLockers, ShownTutorialLockers()); };
    ASSERT_TRUE(
        player.PlayUntil([&] { return player.seen.count("First stage") > 0 && NoTutorialLeft(); }, 6000))
        << ShownTutorialStep();
    EXPECT_GT(mostLockers, 0) << "the tutorial's focus showed no locker";
    game.Step(60);
    EXPECT_EQ(ShownTutorialLockers(), 0) << "a locker stayed after the tutorial";
}

// While the first stage's swap step shows, its lit frame and the hole its blockers leave take in both
// cells the step asks to swap.
TEST_F(GameServicesTest, TheFirstStagesSwapStepFramesTheTwoCellsToSwap) {
    GameHarness game(folder.Path());
    ASSERT_NO_FATAL_FAILURE(BootNewAccount(game));
    ASSERT_TRUE(game.Tap(testing::kStageButton)) << game.DescribeTree("UI Root/FieldParent");
    TutorialPlayer player(game);
    std::optional<engine::ui::Rect> frame;
    std::vector<engine::ui::Rect> cells;
    engine::ui::Rect hole;
    player.watch = [&] {
        const TutorialManager* manager = TutorialManager::Instance();
        const KXTutorialMainUI* overlay = manager != nullptr ? manager->Overlay() : nullptr;
        const KXTutorialSequenceData* step = overlay != nullptr ? overlay->CurrentStep() : nullptr;
        // Measures once, on the first frame on which the swap step shows with its frame lit.
        // Without the test on `frame`, each later frame would add the two cells again and the size
        // check below would fail.
        if (frame || step == nullptr || step->Name != "swap" ||
            !overlay->m_IndicatorMask->IsActiveInHierarchy()) {
            return;
        }
        // The rectangles are copied during the step, because the overlay has moved on or closed by
        // the time they are compared.
        frame = overlay->m_IndicatorMaskSprite->GetWorldCorners();
        const engine::Vec3 centre = overlay->m_IndicatorObject->GetTransform().GetPosition();
        const auto& indicator = *step->IndicatorData;
        // The hole is centred on the indicator object with the step's collider size. It is
        // computed apart from the lit frame, so the two can differ and each is checked on its own.
        hole = engine::ui::Rect::FromCenter(centre.x, centre.y, indicator.ColliderSizeX,
                                            indicator.ColliderSizeY);
        const KXUIBoard* board = PlayedScene()->MainScreen()->m_UIBoard.Get();
        for (const auto& focus : step->FocusBlockList) {
            cells.push_back(board->GetCellObject(focus->CoordX, focus->CoordY)->m_Sprite->GetWorldCorners());
        }
    };
    ASSERT_TRUE(
        player.PlayUntil([&] { return player.seen.count("First stage") > 0 && NoTutorialLeft(); }, 6000))
        << ShownTutorialStep();
    ASSERT_TRUE(frame) << "the swap step showed no lit frame";
    ASSERT_EQ(cells.size(), 2u);
    const auto covers = [](const engine::ui::Rect& outer, const engine::ui::Rect& inner) {
        // Shared edges count as covered, so a frame exactly as large as the cell passes.
        return outer.x0 <= inner.x0 && outer.y0 <= inner.y0 && outer.x1 >= inner.x1 && outer.y1 >= inner.y1;
    };
    const auto describe = [](const engine::ui::Rect& r) {
        return "(" + std::to_string(r.x0) + ", " + std::to_string(r.y0) + ")-(" + std::to_string(r.x1) +
               ", " + std::to_string(r.y1) + ")";
    };
    for (const engine::ui::Rect& cell : cells) {
        EXPECT_TRUE(covers(*frame, cell)) << "frame " << describe(*frame) << " cell " << describe(cell);
        EXPECT_TRUE(covers(hole, cell)) << "hole " << describe(hole) << " cell " << describe(cell);
    }
    // A frame that hugs the pair, not one that lights half the board around it.
    const float pairWidth = std::max(cells[0].x1, cells[1].x1) - std::min(cells[0].x0, cells[1].x0);
    const float pairHeight = std::max(cells[0].y1, cells[1].y1) - std::min(cells[0].y0, cells[1].y0);
    // The box around both cells, doubled, is the limit: two cells of 1 by 1 side by side make a
    // box of 2 by 1, so the frame's area may be at most 4.
    EXPECT_LE(frame->Width() * frame->Height(), 2 * pairWidth * pairHeight) << describe(*frame);
}

TEST_F(PushServicesTest, LeavingTheAppPlansTheCallBackNotificationsAndComingBackTakesThemAway) {
    GameHarness game(folder.Path());
    // Ten in the morning, local time.
    game.Clock().SetUtcNow(engine::FakeClock::Utc(2026, 3, 2, 10, 0));
    ASSERT_NO_FATAL_FAILURE(BootAccount(game, [](KXLocalUserData&) {}));
    // Nothing may be planned while the app is in front; otherwise the plans read after the pause
    // could be left over from the start.
    EXPECT_TRUE(device->Planned().empty());

    game.Pause(true);
    // A missing text turns into an empty title, which the next check rejects, so the comparison in
    // the loop can't pass on two empty strings.
    const std::string title = TextLookup::GetText(628738).value_or("");
    ASSERT_FALSE(title.empty());
    std::vector<std::chrono::milliseconds> delays;
    for (const PlannedNotification& planned : device->Planned()) {
        EXPECT_EQ(planned.Title, title);
        EXPECT_FALSE(planned.Text.empty());
        delays.push_back(planned.Delay);
    }
    using std::chrono::hours;
    // Tomorrow's morning, this evening and the evening three days on.
    for (const hours expected : {hours(23), hours(9), hours(81)}) {
        EXPECT_NE(std::find(delays.begin(), delays.end(), expected), delays.end())
            << expected.count() << " h";
    }

    // The pause and the boot may already have cleared shown notifications, so the return is
    // measured as one more than before.
    const int clearedBefore = device->ClearShownCount();
    game.Pause(false);
    EXPECT_TRUE(device->Planned().empty());
    EXPECT_EQ(device->ClearShownCount(), clearedBefore + 1);
}

TEST_F(GameServicesTest, OutsideTheEUAnalyticsAreWrittenFromTheStartWithoutAnySecret) {
    GameHarness game(folder.Path());
    game.Boot();
    ASSERT_TRUE(game.StepUntil([] { return PopupHelper::IsPopupShown(PopupKind::Terms); }, 600))
        << BootFailure::Message();
    // The terms popup is up and nothing has been ticked yet, so the start event was written
    // without waiting for the player.
    EXPECT_NE(AnalyticsText().find("\"type\":\"start\""), std::string::npos) << AnalyticsText();
    game.Quit();
    game.Boot();
    // The terms come up again because they were not accepted in the first run. The logs are read
    // once more after this second start, on the same folder.
    ASSERT_TRUE(game.StepUntil([] { return PopupHelper::IsPopupShown(PopupKind::Terms); }, 600));
    const std::string text = AnalyticsText();
    EXPECT_NE(text.find("\"type\":\"collection\",\"enabled\":true"), std::string::npos) << text;
    ExpectNoSecretIn(text);
}

TEST_F(GameServicesTest, InTheEUAnalyticsWaitForTheConsentAndAreThenWrittenWithoutAnySecret) {
    testing::FakeDeviceLocale germany;
    // Both the telephone's and the device's region are set, so the two sources agree on a country
    // inside the EU.
    germany.telephoneRegion = "DE";
    germany.deviceRegion = "DE";
    GameHarness game(folder.Path(), germany);
    game.Boot();
    ASSERT_TRUE(game.TickTheTerms()) << BootFailure::Message();
    ASSERT_TRUE(game.StepUntil([] { return PopupHelper::IsPopupShown(PopupKind::GDPR); }, 600));
    // Read while the consent popup is open and unanswered: neither log may have any content, not
    // even the start event.
    EXPECT_EQ(AnalyticsText(), "") << "written before the consent";

    ASSERT_TRUE(game.AgreeToTheConsent());
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField)) << BootFailure::Message();
    game.Step(10);
    const std::string text = AnalyticsText();
    // The start event has to arrive after the consent, and with it the creation of the account,
    // which the player reaches later in the same boot.
    EXPECT_NE(text.find("\"type\":\"start\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"name\":\"usr_CreateGuest\""), std::string::npos) << text;
    ExpectNoSecretIn(text);
}

}  // namespace
}  // namespace kx
