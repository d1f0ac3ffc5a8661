// What a new player sees on the town map, drawn with the generated pictures: the free-building button's
// bar lies on a track from its first moments, and the prices of the building shop and of the free-building
// upgrade name their currency with the goods bar's material icon.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/boot/BootFailure.h"
#include "engine/Node.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "popups/core/helper/PopupHelper.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/TutorialPlayer.h"
#include "tests/engine/ui/support/ScreenPicture.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

using engine::ui::Color;
using engine::ui::Rect;
using engine::ui::testsupport::ScreenPicture;
using testing::GameHarness;

// Boots a new English-speaking player's game with painted pictures and checks the field by
// geometry and by colour. For prices, the currency icon must use the goods bar's material sprite
// and sit left of the printed text on the same line. For the free-building bar, pixels of a
// screenshot are compared at two points. FindByName serves both: it searches a subtree depth
// first, the start node included, and returns the first match or null.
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

// Sums the differences of red, green and blue and ignores alpha. With channels from 0 to 1 the
// result runs from 0 to 3; a shift of 0.2 in each channel gives 0.6.
float Distance(Color a, Color b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

class FieldLookTest : public ::testing::Test {
protected:
    // Pictures are chosen before Boot. The tests tap at once, so the setup also waits until input
    // is free; if a wait fails here, the test body is not run.
    void SetUp() override {
        game.PaintPictures();
        game.Boot();
        ASSERT_TRUE(game.StepUntilScene(SceneType::InField)) << BootFailure::Message();
        ASSERT_TRUE(game.StepUntil([] { return testing::InputIsFree(); }, 600));
    }
    // Null both when the field is not there and when it has no node of that name.
    const engine::Node* FieldNode(const std::string& name) const {
        const engine::Node* field = game.Find("UI Root/FieldParent/UIFieldMain");
        return field != nullptr ? FindByName(*field, name) : nullptr;
    }

    // The icon of the goods bar that shows the player's material.
    std::string MaterialIcon() const {
        const engine::Node* icon = game.Find("UI Root/UIParent/UIGoodsInfo/Visible/MaterialGroup/Icon");
        // The fallback text matches no real sprite name, so a lacking goods bar shows up as a
        // readable mismatch instead of a crash.
        return icon != nullptr ? icon->GetComponent<engine::ui::UISprite>()->spriteName : "(no goods bar)";
    }
    // A shown icon of the material left of the printed price, on its line and clear of it.
    void ExpectPriceNamesMaterial(const engine::Node& holder, const std::string& what) const {
        // A failed ASSERT leaves only this helper, so a caller that loops over cards still checks
        // the remaining ones.
        const engine::Node* iconNode = holder.Find("PriceIcon");
        const engine::Node* priceNode = holder.Find("Price");
        ASSERT_NE(priceNode, nullptr) << what;
        ASSERT_TRUE(iconNode != nullptr && iconNode->IsActiveInHierarchy()) << what << " shows no currency";
        const auto* icon = iconNode->GetComponent<engine::ui::UISprite>();
        const auto* price = priceNode->GetComponent<engine::ui::UILabel>();
        EXPECT_EQ(icon->spriteName, MaterialIcon()) << what;
        const Rect box = price->GetWorldCorners();
        // The printed size is in the label's own units, while the corners are in world units, so
        // the width is scaled before the two are combined.
        const float scale = priceNode->GetTransform().GetLossyScale().x;
        // The label's box can be wider than its text, so the text's real left edge is worked out.
        // Left-aligned text starts at the box; otherwise it is taken as centred: a box from 100 to
        // 300 with 120 of printed width starts at (100 + 300 - 120) / 2 = 140.
        const float textLeft = price->alignment == engine::ui::UILabel::Alignment::Left
                                   ? box.x0
                                   : (box.x0 + box.x1 - price->GetPrintedSize().x * scale) * 0.5f;
        const Rect mark = icon->GetWorldCorners();
        EXPECT_LE(mark.x1, textLeft) << what << " \"" << price->GetText()
                                     << "\": the icon runs into the price";
        EXPECT_GT(textLeft - mark.x1, -1.0f) << what;
        // The icon need not be centred on the text; it is enough that the middle height of the
        // price box falls within the icon.
        const float middle = (box.y0 + box.y1) * 0.5f;
        EXPECT_TRUE(mark.y0 < middle && middle < mark.y1) << what << ": the icon is off the price's line";
    }

    kx::testsupport::TempFolder folder;
    // Initialised from folder, which therefore has to be declared first.
    GameHarness game{folder.Path(), testing::EnglishInTheUs()};
};

TEST_F(FieldLookTest, TheBuildingShopsPricesNameTheirCurrency) {
    ASSERT_TRUE(game.Tap("UI Root/FieldParent/UIFieldMain/Buttons/OpenBuildingShop"));
    game.Step(60);
    const engine::Node* items =
        game.Find("UI Root/FieldParent/UIFieldMain/BuildingShop/BuildingShopItemList/Strip/Items");
    ASSERT_NE(items, nullptr) << game.DescribeTree("UI Root/FieldParent/UIFieldMain/BuildingShop");
    int cards = 0;
    for (std::size_t i = 0; i < items->GetChildCount(); ++i) {
        const engine::Node& card = *items->GetChild(i);
        // Hidden cards are passed over, as the player can't see their prices.
        if (card.IsActiveInHierarchy()) {
            ++cards;
            ExpectPriceNamesMaterial(card, "card " + card.GetName());
        }
    }
    // Without this the test would pass with no card shown, since the loop would have checked
    // nothing.
    EXPECT_GT(cards, 0);
}

TEST_F(FieldLookTest, TheFreeBuildingUpgradesPriceNamesItsCurrency) {
    ASSERT_TRUE(game.Tap("UI Root/FieldParent/UIFieldMain/Buttons/FreeBuildingUpgrade"));
    ASSERT_TRUE(game.StepUntil(
        [] { return PopupHelper::IsPopupShown(PopupKind::FreeBuildingMakeCountUpgrade); }, 120));
    game.Step(30);
    const engine::Node* upgrade = game.Find("UI Root/PopupParent");
    ASSERT_NE(upgrade, nullptr);
    // The search covers everything under the popup parent and takes the first node called Upgrade,
    // so it relies on the right popup being open, which the wait above ensures.
    const engine::Node* group = FindByName(*upgrade, "Upgrade");
    ASSERT_NE(group, nullptr) << game.DescribeTree("UI Root/PopupParent");
    ExpectPriceNamesMaterial(*group, "the upgrade");
}

// Just after the start the next free building has barely begun: the bar's far end shows its track, not the
// ground beside it.
TEST_F(FieldLookTest, TheFreeBuildingBarLiesOnATrackWhileItFills) {
    const engine::Node* button = FieldNode("FieldMakeDefaultBuildBtn");
    ASSERT_NE(button, nullptr) << game.DescribeTree("UI Root/FieldParent/UIFieldMain");
    const auto* bar = button->Find("Slider")->GetComponent<engine::ui::UISprite>();
    // The sample below lies at nine tenths of the bar's width. With less than half filled, that
    // point shows the track and not the fill.
    ASSERT_LT(bar->GetFillAmount(), 0.5f) << "the bar has only begun";
    const auto picture = ScreenPicture::Shoot(ScreenPicture::OutputFolder() / "field-free-building-bar.png");
    ASSERT_TRUE(picture);

    const Rect box = bar->GetWorldCorners();
    const float y = (box.y0 + box.y1) * 0.5f;
    // For a bar from 0 to 200 the two samples lie at x = 180, inside it, and x = 220, just past
    // its right end, both at middle height. They are turned into screen positions because the
    // picture is read by pixel.
    const engine::Vec3 farEnd = game.ScreenOf({box.x1 - box.Width() * 0.1f, y, 0});
    const engine::Vec3 ground = game.ScreenOf({box.x1 + 20, y, 0});
    const Color atEnd = picture.AtPixel(static_cast<int>(farEnd.x), static_cast<int>(farEnd.y));
    const Color beside = picture.AtPixel(static_cast<int>(ground.x), static_cast<int>(ground.y));
    EXPECT_GT(Distance(atEnd, beside), 0.3f) << "the bar's far end looks like the ground beside it";
}

}  // namespace
}  // namespace kx
