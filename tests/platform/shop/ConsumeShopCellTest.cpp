// A consumable shop's cells in a recycling list, as a player meets them: a long list shows its first
// offers in a few cells, a scroll by one cell hands the wrapped cell the next offer, and a tap on a cell
// through the UI camera reports that cell's offer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Node.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "platform/shop/KXUIConsumeShopItemObject.h"
#include "uikit/grid/UIReuseGrid.h"

namespace kx {
namespace {

using engine::ui::UICamera;
using Cell = KXUIConsumeShopItemObject;

constexpr int kCellWidth = 400;
constexpr int kCellHeight = 100;
constexpr int kOffers = 20;

// A 720 x 1280 UI root with its camera at the origin, and a list 300 units high at its centre.
class ConsumeShopCellTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::Reset();
        engine::ui::UIRoot::SetScreenSizeOverride(720, 1280);
        root = engine::Node::Create("UI Root");
        root->AddComponent<engine::ui::UIRoot>();
        camera = root->CreateChild("Camera")->AddComponent<UICamera>();
        list = root->CreateChild("List");
        auto* panel = list->AddComponent<engine::ui::UIPanel>();
        panel->SetClipping(engine::ui::UIPanel::Clipping::SoftClip);
        panel->SetBaseClipRegion({0, 0, kCellWidth, 300});
        auto* view = list->AddComponent<UIReuseScrollView>();
        view->movement = engine::ui::UIScrollView::Movement::Vertical;
        engine::Node* gridNode = list->CreateChild("Grid");
        // The first cell's top at the list's top edge.
        gridNode->GetTransform().SetLocalPosition({0, 150 - kCellHeight / 2.0f, 0});
        grid = gridNode->AddComponent<UIReuseGrid>();
        grid->m_ReuseScrollView = view;
        grid->m_cellWidth = kCellWidth;
        grid->m_cellHeight = kCellHeight;
        grid->InitData([] { return Cell::Build(nullptr, kCellWidth, kCellHeight); });
        for (int i = 0; i < kOffers; ++i) {
            auto offer = std::make_shared<Cell::ItemData>();
            offer->shopUid = 7;
            offer->shopItemUid = 100 + static_cast<uint32_t>(i);
            offer->spriteName = "Item_Hammer";
            offer->countText = "x" + std::to_string(i + 1);
            offer->price = 1500 * (i + 1);
            offer->onClick = [this](uint32_t shop, uint32_t item) { taps.emplace_back(shop, item); };
            grid->AddItem(offer, false);
        }
        grid->UpdateAllCellData();
        Step();
    }
    void TearDown() override { engine::ui::UIRoot::SetScreenSizeOverride(0, 0); }
    void Step(int frames = 1) { backend.Step(frames); }

    // The count text of every shown cell, top to bottom.
    std::vector<std::string> ShownCounts() const {
        std::vector<std::pair<float, std::string>> shown;
        for (int i = 0; i < grid->GetCellCount(); ++i) {
            const engine::Node* node = grid->GetCell(i);
            if (node->IsActiveSelf()) {
                shown.emplace_back(-node->GetTransform().GetLocalPosition().y,
                                   node->GetComponent<Cell>()->m_ItemCountLabel->GetText());
            }
        }
        std::sort(shown.begin(), shown.end());
        std::vector<std::string> texts;
        for (const auto& entry : shown) {
            texts.push_back(entry.second);
        }
        return texts;
    }
    void TapAt(engine::Vec3 world) {
        const engine::ui::Vec2 screen = camera->WorldToScreen({world.x, world.y});
        camera->ProcessTouch(1, UICamera::TouchPhase::Began, screen);
        Step();
        camera->ProcessTouch(1, UICamera::TouchPhase::Ended, screen);
        Step();
    }

    engine::Engine engine;
    engine::HeadlessBackend backend{engine, 1.0 / 60};
    engine::Node* root = nullptr;
    engine::Node* list = nullptr;
    UICamera* camera = nullptr;
    UIReuseGrid* grid = nullptr;
    std::vector<std::pair<uint32_t, uint32_t>> taps;
};

TEST_F(ConsumeShopCellTest, AFewCellsShowTheFirstOffersWithTheirPrices) {
    EXPECT_EQ(grid->GetCellCount(), 4) << "the cells that fit in the list, plus one";
    EXPECT_EQ(ShownCounts(), (std::vector<std::string>{"x1", "x2", "x3", "x4"}));
    const Cell* second = grid->GetCell(1)->GetComponent<Cell>();
    EXPECT_EQ(second->m_PriceLabel->GetText(), "3,000");
    EXPECT_EQ(second->m_ItemSprite->spriteName, "Item_Hammer");
    ASSERT_TRUE(second->GetData().has_value());
    EXPECT_EQ(second->GetData()->shopItemUid, 101u);
}

TEST_F(ConsumeShopCellTest, AScrollByOneCellHandsTheWrappedCellTheNextOffer) {
    list->GetTransform().SetLocalPosition({0, kCellHeight, 0});
    Step();
    EXPECT_EQ(ShownCounts(), (std::vector<std::string>{"x2", "x3", "x4", "x5"}));
    // Far down the list: still four cells, showing the offers there.
    list->GetTransform().SetLocalPosition({0, 10.5f * kCellHeight, 0});
    Step();
    EXPECT_EQ(grid->GetCellCount(), 4);
    EXPECT_EQ(ShownCounts(), (std::vector<std::string>{"x11", "x12", "x13", "x14"}));
}

TEST_F(ConsumeShopCellTest, ATapOnACellReportsItsOffer) {
    const engine::Node* second = nullptr;
    for (int i = 0; i < grid->GetCellCount(); ++i) {
        if (grid->GetCell(i)->GetComponent<Cell>()->m_ItemCountLabel->GetText() == "x2") {
            second = grid->GetCell(i);
        }
    }
    ASSERT_NE(second, nullptr);
    TapAt(second->GetTransform().GetPosition());
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0], (std::pair<uint32_t, uint32_t>{7, 101}));

    // Another kind of record clears the cell's own: a tap then reports nothing.
    Cell* cell = second->GetComponent<Cell>();
    struct OtherRecord : ReuseCellData {
        int GetIndex() const override { return 0; }
        void SetIndex(int) override {}
    } other;
    cell->UpdateData(&other);
    EXPECT_FALSE(cell->GetData().has_value());
    TapAt(second->GetTransform().GetPosition());
    EXPECT_EQ(taps.size(), 1u);
}

}  // namespace
}  // namespace kx
