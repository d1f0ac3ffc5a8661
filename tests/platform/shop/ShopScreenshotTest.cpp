/*
 * Opens the in-app shop through its controller and compares single pixels of software-rendered
 * pictures. A picture taken with the list hidden is the reference: a pixel that differs from it
 * shows an offer drawn there, a pixel that matches shows nothing of the list. SetUp must therefore
 * leave the popup settled and its list laid out before the first picture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "platform/shop/CashShopController.h"
#include "platform/shop/KXPopup_InAppShop.h"
#include "platform/shop/ShopTemplates.h"
#include "popups/core/helper/PopupHelper.h"
#include "tests/engine/ui/support/ScreenPicture.h"
#include "tests/platform/purchase/PurchaseFixture.h"
#include "tests/popups/core/PopupFixture.h"

namespace kx {
namespace {

using engine::ui::Color;
using engine::ui::testsupport::ScreenPicture;

// The in-app shop drawn offscreen by the software renderer at the design size.
class ShopScreenshotTest : public testing::PopupFixture, public test::PurchaseWorld {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        ShopTemplates::RegisterAll();
        CashShopController::Reset();
        // Names built from the UID keep the offers' texts independent of any translation.
        for (const auto& item : tables.shops.GetByID(test::kInAppShop)->ShopItemDatas) {
            item->Name = "Offer " + std::to_string(item->UID);
        }
        tables.items.GetItemByUID(test::kGoldItem)->IconSprite = "Goods_Gold";
        StartWithoutProducts();
        CashShopController::OpenInAppShop();
        Settle();
        list = PopupHelper::GetPopup<KXPopup_InAppShop>(PopupKind::InAppShop)->List();
        Tap(&list->m_MoreOffersButton->GetNode());
        Settle();
    }
    void TearDown() override {
        // The purchase manager and the controller go before the popup fixture they were started
        // on, the reverse of SetUp.
        SingletonHelper<KXIAPManager>::Destroy();
        CashShopController::Reset();
        PopupFixture::TearDown();
    }
    static ScreenPicture Shoot(const std::string& name) {
        return ScreenPicture::Shoot(ScreenPicture::OutputFolder() / (name + ".png"));
    }
    // The three channel differences together must stay below 3/255, so two steps of an 8-bit
    // channel still count as the same colour. Alpha is not compared.
    static bool Same(const Color& a, const Color& b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 3 / 255.0f;
    }

    KXUIInAppShopItemList* list = nullptr;
};

TEST_F(ShopScreenshotTest, TheOffersAreDrawnInsideTheListWindowOnly) {
    std::vector<KXUIInAppShopItemObject*> shown;
    for (const auto& cell : list->Cells()) {
        if (cell->GetActive()) {
            shown.push_back(cell.Get());
        }
    }
    ASSERT_GE(shown.size(), 3u);
    const engine::Vec3 third = shown[2]->m_MainIconSprite->GetTransform().GetPosition();
    const ScreenPicture full = Shoot("shop-list");
    ASSERT_TRUE(full);

    list->SetActive(false);
    const ScreenPicture empty = Shoot("shop-window");
    // Shown again, because the clipping check below needs the list drawn.
    list->SetActive(true);
    EXPECT_FALSE(Same(full.At(third.x, third.y), empty.At(third.x, third.y)))
        << "the third offer's picture shows";
    const engine::Vec3 icon =
        shown[0]->m_GoldShopReawrdItemList[0]->m_IconSprite->GetTransform().GetPosition();
    EXPECT_FALSE(Same(full.At(icon.x, icon.y), empty.At(icon.x, icon.y))) << "what the offer gives shows";

    // A window two rows high hides the third offer.
    list->SetScrollViewRegionW(2 * KXUIInAppShopItemList::kCellSpacing);
    list->UpdateUIState(true);
    // Read again after the update, which may have moved the cells. The reference picture still
    // serves, since it holds no offers at any position.
    const engine::Vec3 moved = shown[2]->m_MainIconSprite->GetTransform().GetPosition();
    const ScreenPicture clipped = Shoot("shop-list-clipped");
    EXPECT_TRUE(Same(clipped.At(moved.x, moved.y), empty.At(moved.x, moved.y)))
        << "the list clips its offers";
}

}  // namespace
}  // namespace kx
