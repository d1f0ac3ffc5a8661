/*
 * Plays ads inside a booted game against a scripted network and checks what the player gets: the
 * reward, the number of shows and the input lock. Each test calls InstallAds with the build
 * settings that shape the network, then starts an ad through the shop's slot or through
 * AdsService. After that it steps the game and reads the result from the save manager's account,
 * the network's list of ads and the input locker. TearDown releases the ads and puts the build
 * settings back, since those are shared by the whole process.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/ads/AdsWiring.h"
#include "app/boot/BootFailure.h"
#include "app/core/input/KXInputLocker.h"
#include "engine/BuildSettings.h"
#include "engine/Node.h"
#include "foundation/singleton/SingletonHelper.h"
#include "localserver/save/LocalSaveManager.h"
#include "platform/ads/AdNetworkFillPlan.h"
#include "platform/ads/AdsService.h"
#include "platform/ads/KXAdsManager.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "popups/core/helper/PopupHelper.h"
#include "tests/app/support/GameHarness.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

using testing::GameHarness;

constexpr const char* kFieldMain = "UI Root/FieldParent/UIFieldMain";
constexpr const char* kAdsSlot = "UIBuildingShopItemObject_Ads";

// Walks up to the root and puts each parent's name in front, which gives the slash-separated path
// that Tap takes. A node "No" under "YesNo" comes out as "<root>/.../YesNo/No".
std::string PathOf(const engine::Node& node) {
    std::string path = node.GetName();
    for (const engine::Node* parent = node.GetParent(); parent != nullptr; parent = parent->GetParent()) {
        path = parent->GetName() + "/" + path;
    }
    return path;
}

// Looks at the node itself first, then depth first through its children in order, so the first
// match in tree order wins. Returns null when nothing under the node has the name.
const engine::Node* FindByName(const engine::Node& node, const std::string& name) {
    if (node.GetName() == name) {
        return &node;
    }
    for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
        if (const engine::Node* found = FindByName(*node.GetChild(i), name)) {
            return found;
        }
    }
    return nullptr;
}

// The building the watched ad won, waiting in the shop's ads slot; 0 while none.
uint32_t AdsShopRewardBuilding() {
    return LocalSaveManager::Get().GetAccount().UserData.AdsBuildingShopRewardBuildingID;
}

// The game in the field with the ads put together by the wiring, over a network the settings describe.
class AdsInGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Boot();
        ASSERT_TRUE(game.TickTheTerms()) << BootFailure::Message();
        ASSERT_TRUE(game.StepUntilScene(SceneType::InField)) << BootFailure::Message();
        game.Step(60);
        PopupHelper::CloseAllPopups();
        game.Step(30);
        // Taken once the boot is through, so that InstallAds can lay its own values over what the
        // game runs with.
        savedSettings = engine::BuildSettings::Values();
    }
    void TearDown() override {
        AdsWiring::Release();
        engine::BuildSettings::Set(savedSettings);
    }

    // Puts the ads together again with these build settings on top of the game's.
    void InstallAds(const std::map<std::string, std::string>& settings) {
        // Works on a copy of the saved settings, so the keys of one call do not carry over into
        // the next.
        auto values = savedSettings;
        for (const auto& [key, value] : settings) {
            values[key] = value;
        }
        engine::BuildSettings::Set(values);
        AdsWiring::Install();
        // The tests tap or show ads straight after this call, so it returns only when the manager
        // is initialised or the wait has failed.
        ASSERT_TRUE(game.StepUntil([] { return KXAdsManager::Instance()->IsInitComplete(); }, 60));
    }
    static bool InputLocked() {
        const KXInputLocker* locker = SingletonHelper<KXInputLocker>::Instance();
        // A locker that does not exist counts as unlocked.
        return locker != nullptr && locker->IsLocking();
    }
    // The field's building shop, then its ads slot.
    bool TapShopAdsSlot() {
        // The ASSERT macros need a function that returns void, so failures here are added by hand
        // with the tree printed, and the caller asserts on the result.
        if (!game.Tap(std::string(kFieldMain) + "/Buttons/OpenBuildingShop")) {
            ADD_FAILURE() << game.DescribeTree(kFieldMain);
            return false;
        }
        game.Step(30);
        const engine::Node* main = game.Find(kFieldMain);
        // The slot is looked up by name below the field's main node, and PathOf turns the find
        // into a path for the tap.
        const engine::Node* slot = main != nullptr ? FindByName(*main, kAdsSlot) : nullptr;
        if (slot == nullptr || !game.Tap(PathOf(*slot))) {
            ADD_FAILURE() << game.DescribeTree(kFieldMain);
            return false;
        }
        return true;
    }

    testsupport::TempFolder folder;
    // Declared after the folder because its constructor takes the folder's path. It is also
    // destroyed first, while the folder still exists.
    GameHarness game{folder.Path()};
    std::map<std::string, std::string> savedSettings;
};

TEST_F(AdsInGameTest, ARewardedAdFromTheFieldRewardsOnceAndFreesTheInput) {
    ASSERT_NO_FATAL_FAILURE(InstallAds({{AdNetworkFillPlan::kLoadDelayKey, "0.5"}}));
    ASSERT_EQ(AdsShopRewardBuilding(), 0u);
    ASSERT_TRUE(TapShopAdsSlot());
    // The wait for the lock has to come first: the input is still free right after the tap, so a
    // wait for the unlock alone could end before the ad is up.
    ASSERT_TRUE(game.StepUntil([] { return InputLocked(); }, 120)) << "the ad is on screen";
    ASSERT_TRUE(game.StepUntil([] { return !InputLocked(); }, 600));
    // Leaves time for a second reward or a second show to turn up before the counts are checked.
    game.Step(120);
    EXPECT_NE(AdsShopRewardBuilding(), 0u) << "the reward came";
    int shows = 0;
    for (const auto& ad : AdsWiring::Network()->Ads()) {
        // Adds up the shows of the rewarded ads alone. The ad that played counts 1 and the one
        // loaded after it counts 0, so the sum is 1.
        shows += ad->Format == AdFormat::Rewarded ? ad->Shows : 0;
    }
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(AdsWiring::Network()->CreatedCount(AdFormat::Rewarded), 2)
        << "one reward delivery, then one new load";
}

// The network's reward once counted only when it came before the close. Here the network (its show held
// open) reports the close first and the reward just after.
TEST_F(AdsInGameTest, ARewardReportedJustAfterTheCloseIsPaidAndSaved) {
    ASSERT_NO_FATAL_FAILURE(
        InstallAds({{AdNetworkFillPlan::kLoadDelayKey, "0.5"}, {AdNetworkFillPlan::kShowKey, "100000"}}));
    ASSERT_TRUE(TapShopAdsSlot());
    ASSERT_TRUE(game.StepUntil([] { return InputLocked(); }, 120)) << "the ad is on screen";
    game.Step(10);
    AdsWiring::Network()->Close(AdFormat::Rewarded);
    // These steps let the game handle the close by itself before the reward is reported. Without
    // them both would reach it between the same two frames.
    game.Step(5);
    AdsWiring::Network()->EarnReward(AdFormat::Rewarded);
    ASSERT_TRUE(game.StepUntil([] { return !InputLocked(); }, 600));
    game.Step(60);
    const uint32_t won = AdsShopRewardBuilding();
    EXPECT_NE(won, 0u) << "the reward after the close was paid";
    EXPECT_FALSE(LocalSaveManager::Get().IsDirty()) << "and is on the disk";
}

TEST_F(AdsInGameTest, TheBannerShowsAndAnInterstitialClosesByItselfAndFreesTheInput) {
    ASSERT_NO_FATAL_FAILURE(InstallAds({{AdNetworkFillPlan::kLoadDelayKey, "0.5"}}));
    ASSERT_TRUE(game.StepUntil([] { return AdsService::IsLoaded(AdsKind::AdMobInterstitial); }, 120));
    const ScriptedAdNetwork::Ad* banner = AdsWiring::Network()->Latest(AdFormat::Banner);
    ASSERT_NE(banner, nullptr);
    EXPECT_GE(banner->Shows, 1);

    // A counter and not a flag, so that a callback run twice would show up as 2 in the check
    // below.
    int closed = 0;
    AdsService::ShowInterstitialAds(AdsKind::AdMobInterstitial, [&closed] { ++closed; });
    // No step lies between the call and this check: the lock must be on as soon as the show is
    // asked for.
    EXPECT_TRUE(InputLocked()) << "the ad is on screen";
    ASSERT_TRUE(game.StepUntil([&closed] { return closed > 0; }, 600));
    game.Step(60);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(InputLocked());
    EXPECT_EQ(AdsWiring::Network()->CreatedCount(AdFormat::Interstitial), 2) << "the next one loads";
}

TEST_F(AdsInGameTest, ANetworkWithoutFillShowsNothingGivesNothingAndFreesTheInput) {
    ASSERT_NO_FATAL_FAILURE(InstallAds({{AdNetworkFillPlan::kFillKey, "false"},
                                        {AdNetworkFillPlan::kLoadDelayKey, "0.5"},
                                        {AdNetworkFillPlan::kNoFillMessageKey, "no fill here"}}));
    ASSERT_TRUE(TapShopAdsSlot());
    ASSERT_TRUE(game.StepUntil([] { return PopupHelper::IsPopupShown(PopupKind::Common); }, 600))
        << "the offer of another try";
    game.Step(30);
    EXPECT_FALSE(InputLocked()) << "the load lock is gone while the player answers";
    const engine::Node* popup = game.Find("UI Root/PopupParent/UIPopup_Common");
    // Narrowed from the popup to its "YesNo" group and then to "No", so that a node of that name
    // elsewhere in the popup is not the one tapped.
    const engine::Node* answers = popup != nullptr ? FindByName(*popup, "YesNo") : nullptr;
    const engine::Node* no = answers != nullptr ? FindByName(*answers, "No") : nullptr;
    ASSERT_NE(no, nullptr) << game.DescribeTree("UI Root/PopupParent");
    ASSERT_TRUE(game.Tap(PathOf(*no)));
    game.Step(120);

    EXPECT_FALSE(PopupHelper::IsPopupShown(PopupKind::Common));
    EXPECT_FALSE(InputLocked());
    EXPECT_EQ(AdsShopRewardBuilding(), 0u);
    for (const auto& ad : AdsWiring::Network()->Ads()) {
        // Banners are left out by counting them as 0; an ad of another format must have no shows.
        EXPECT_EQ(ad->Format == AdFormat::Banner ? 0 : ad->Shows, 0) << "no full-screen ad was shown";
    }
}

}  // namespace
}  // namespace kx
