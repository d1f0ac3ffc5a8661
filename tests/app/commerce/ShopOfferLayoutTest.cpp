// The in-app shop's offers as the player opens them from the field: on every offer the sticker stays off
// the name, and each reward's count ends before the next reward's icon and the buy button.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/boot/BootFailure.h"
#include "engine/Node.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/UIWidget.h"
#include "popups/core/helper/PopupHelper.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/TutorialPlayer.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

using engine::ui::Rect;

constexpr const char* kOffers =
    "UI Root/PopupParent/UIPopup_InAppShop/ShopParent/UIInAppShopItemList/ScrollView/Grid";

// The comparisons are strict, so boxes that merely touch do not overlap: with x ranges 0 to 10 and
// 10 to 20, 10 < 10 is false. Both axes must intersect for a true result.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// The box of the shown widget at that path under the offer; none when it is not shown.
std::optional<Rect> BoxOf(const engine::Node& offer, const std::string& path) {
    const engine::Node* node = offer.Find(path);
    if (node == nullptr || !node->IsActiveInHierarchy()) {
        return std::nullopt;
    }
    // The component is used without a null check, so a path passed in must name a node that
    // carries a UIWidget.
    return node->GetComponent<engine::ui::UIWidget>()->GetWorldCorners();
}

TEST(ShopOfferLayoutTest, StickersNamesRewardsAndTheBuyButtonKeepApartOnEveryOffer) {
    kx::testsupport::TempFolder folder;
    testing::GameHarness game(folder.Path(), testing::EnglishInTheUs());
    game.Boot();
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField)) << BootFailure::Message();
    ASSERT_TRUE(game.StepUntil([] { return testing::InputIsFree(); }, 600));
    ASSERT_TRUE(game.Tap("UI Root/FieldParent/UIFieldMain/Buttons/AdsRemove"));
    ASSERT_TRUE(game.StepUntil([] { return PopupHelper::IsPopupShown(PopupKind::InAppShop); }, 120));
    // The popup already counts as shown here; the boxes are measured only after these further
    // steps.
    game.Step(60);

    const engine::Node* offers = game.Find(kOffers);
    ASSERT_NE(offers, nullptr) << game.DescribeTree("UI Root/PopupParent");
    // These counters keep the test from passing on nothing: the overlap checks are skipped when a
    // sticker or reward is hidden, so a shop showing none of them would otherwise succeed.
    int stickers = 0;
    int rewardPairs = 0;
    for (std::size_t i = 0; i < offers->GetChildCount(); ++i) {
        const engine::Node& offer = *offers->GetChild(i);
        if (!offer.IsActiveInHierarchy()) {
            continue;  // a spare cell of the list
        }
        const std::string name = offer.GetName();
        const std::optional<Rect> title = BoxOf(offer, "Name");
        const std::optional<Rect> buy = BoxOf(offer, "Buy");
        // Both boxes are dereferenced below, so the test stops here if either is missing.
        ASSERT_TRUE(title && buy) << name;
        for (const char* sticker : {"BestValue/Sticker", "MostPopular/Sticker"}) {
            if (const std::optional<Rect> box = BoxOf(offer, sticker)) {
                ++stickers;
                EXPECT_FALSE(Overlap(*box, *title)) << name << ": the sticker covers the name";
            }
        }
        // Each count is compared with the buy button and with the icon of the following reward.
        // With two rewards shown, round 0 checks count 0 against icon 1 and adds a pair; round 1
        // finds no icon 2 and checks the button alone. Round 2 asks for Reward3, and a node that
        // is not found simply gives no pair.
        for (int r = 0; r < 3; ++r) {
            const std::optional<Rect> count = BoxOf(offer, "Rewards/Reward" + std::to_string(r) + "/Count");
            if (!count) {
                continue;
            }
            EXPECT_FALSE(Overlap(*count, *buy)) << name << ": reward " << r << " runs under the buy button";
            if (const std::optional<Rect> next =
                    BoxOf(offer, "Rewards/Reward" + std::to_string(r + 1) + "/Icon")) {
                ++rewardPairs;
                EXPECT_FALSE(Overlap(*count, *next))
                    << name << ": reward " << r << " runs into the next icon";
            }
        }
    }
    EXPECT_GT(stickers, 0) << "no offer showed a sticker";
    EXPECT_GT(rewardPairs, 0) << "no offer showed two rewards";
}

}  // namespace
}  // namespace kx
