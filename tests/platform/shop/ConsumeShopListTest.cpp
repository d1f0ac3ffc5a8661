/*
 * Runs the consumable shop's item cell inside a recycling grid whose cells come from the
 * registered shop template. SetUp builds the clipped scroll view and the grid, the tests add
 * offers and refresh the cells, and each offer's click handler writes to a shared log. What a cell
 * prints and what a tap logs are therefore both traced back to the same record.
 */
#include "platform/shop/KXUIConsumeShopItemObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/TemplateRegistry.h"
#include "engine/ui/UIPanel.h"
#include "platform/shop/ShopTemplates.h"
#include "popups/core/framework/KXPopupObject.h"
#include "tests/popups/core/PopupFixture.h"
#include "uikit/grid/UIReuseGrid.h"

namespace kx {
namespace {

// A vertical recycling list of consumable offers in a 260 x 400 clipped view, its cells made from the
// shop's template.
class ConsumeShopListTest : public testing::PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        ShopTemplates::RegisterAll();
        engine::Node* view = uiRoot->CreateChild("ScrollView");
        auto* panel = view->AddComponent<engine::ui::UIPanel>();
        panel->SetClipping(engine::ui::UIPanel::Clipping::SoftClip);
        panel->SetBaseClipRegion({0, 0, 260, 400});
        auto* scroll = view->AddComponent<UIReuseScrollView>();
        scroll->movement = engine::ui::UIScrollView::Movement::Vertical;
        engine::Node* gridNode = view->CreateChild("Grid");
        // The view reaches from y -200 to 200. With cells 200 high the first is centred at 110 and
        // the second at -90, so both centres lie inside the clip region and the second can be
        // tapped.
        gridNode->GetTransform().SetLocalPosition({0, 110, 0});
        grid = gridNode->AddComponent<UIReuseGrid>();
        grid->m_ReuseScrollView = scroll;
        grid->m_ScrollViewPrefabPath = KXUIConsumeShopItemObject::kTemplatePath;
        grid->m_cellWidth = 260;
        grid->m_cellHeight = 200;
        // No maker function is given, so the grid has only the template path to build cells from.
        // The path, the cell size and the scroll view must be set before this call.
        grid->InitData(nullptr);
    }

    // The shop is 7 for each offer, so a tap on item 32 logs "7/32".
    std::shared_ptr<KXUIConsumeShopItemObject::ItemData> Offer(uint32_t item, const std::string& count,
                                                               int64_t price) {
        auto data = std::make_shared<KXUIConsumeShopItemObject::ItemData>();
        data->OnClick = [this](uint32_t shop, uint32_t shopItem) {
            clicks.push_back(std::to_string(shop) + "/" + std::to_string(shopItem));
        };
        data->ShopUID = 7;
        data->ShopItemUID = item;
        data->SpriteName = "item_" + std::to_string(item);
        data->CountText = count;
        data->Price = price;
        return data;
    }
    KXUIConsumeShopItemObject* Cell(int i) const {
        return grid->GetCell(i)->GetComponent<KXUIConsumeShopItemObject>();
    }

    UIReuseGrid* grid = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(ConsumeShopListTest, CellsShowTheirOffersAndATapReportsTheOffer) {
    grid->AddItem(Offer(31, "x3", 1500), false);
    grid->AddItem(Offer(32, "x10", 12000), false);
    grid->AddItem(Offer(33, "x1", 300), false);
    // One refresh after all three offers are in; the cells are read only after it.
    grid->UpdateAllCellData();
    Step(2);
    ASSERT_GE(grid->GetCellCount(), 2);
    std::vector<std::string> shown;
    for (int i = 0; i < 2; ++i) {
        const KXUIConsumeShopItemObject* cell = Cell(i);
        shown.push_back(cell->m_ItemSprite->spriteName + " " + cell->m_ItemCountLabel->GetText() + " " +
                        cell->m_PriceLabel->GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"item_31 x3 1,500", "item_32 x10 12,000"}));

    Tap(&Cell(1)->m_Button->GetNode());
    EXPECT_EQ(clicks, (std::vector<std::string>{"7/32"}));
}

TEST_F(ConsumeShopListTest, ARecordOfAnotherKindClearsTheKeptOffer) {
    grid->AddItem(Offer(31, "x3", 1500), false);
    grid->UpdateAllCellData();
    KXUIConsumeShopItemObject* cell = Cell(0);
    ASSERT_NE(cell->GetData(), nullptr);
    // This record is no ItemData, so the cell can't take an offer from it and must drop the one it
    // holds.
    struct OtherRecord : ReuseCellData {
        int GetIndex() const override { return 0; }
        void SetIndex(int) override {}
    } other;
    cell->UpdateData(&other);
    EXPECT_EQ(cell->GetData(), nullptr);
    // Called directly, so an empty log can't come from a tap that missed the button.
    cell->OnClickEnter();
    EXPECT_TRUE(clicks.empty()) << "a cleared cell reports nothing";
}

}  // namespace
}  // namespace kx
