/*
 * Builds a real board view under the fixture's UI root, fills it from a small BoardModel and reads
 * back sprites, depths, positions and delays. The mapper turns cell indices into positions, and
 * the board joins it with the model. The order matters: the model is filled first, the mapper is
 * sized, then Initialize hands both to the board and SetBoardInfo shows the model. A test that
 * changes more than which cells are usable takes these steps itself instead of calling Show.
 */
#include <gtest/gtest.h>

#include <string>

#include "boardview/coords/BoardCoordMapper.h"
#include "boardview/views/KXUIBoard.h"
#include "boardview/views/KXUICellTypeObjects.h"
#include "tests/boardview/views/ViewFixture.h"

namespace kx::testing {
namespace {

class BoardViewTest : public ViewFixture {
protected:
    // The base SetUp has to run first: it registers the view templates and creates the root that
    // the board is built under.
    void SetUp() override {
        ViewFixture::SetUp();
        board = CellViewTemplates::BuildBoard(*root->CreateChild("Board"));
        Step();
    }
    void Show(int width, int height, const std::string& unusable = "") {
        MakeBoard(model, width, height, unusable);
        // The cell size comes from the board, so the mapper and the drawn cells use one scale. The
        // Clear further down lets a test call Show again on a board that already has cells.
        mapper.Setup(width, height, board->UICellSizeX(), board->UICellSizeY());
        mapper.Init(board->GetBlockLayer());
        board->Clear();
        board->Initialize(&mapper, &model);
        board->SetBoardInfo(model);
    }
    std::string DecoSprite(int x, int y) const {
        KXUICellDecorateObject* deco = board->GetCellDecoObject(x, y);
        return deco != nullptr ? deco->m_Sprite->spriteName : "(none)";
    }

    KXUIBoard* board = nullptr;
    BoardModel model;
    BoardCoordMapper mapper;
};

TEST_F(BoardViewTest, AOneCellBoardIsOutlinedFromItsFourCorners) {
    Show(1, 1);
    ASSERT_NE(board->GetCellObject(0, 0), nullptr);
    EXPECT_EQ(board->GetCellObject(1, 0), nullptr);
    EXPECT_EQ(board->CellExSizeX(), 2);
    EXPECT_EQ(board->CellExSizeY(), 2);
    struct Case {
        int x, y, flags;
        const char* sprite;
    };
    // A corner (x, y) touches the cells (x-1, y-1), (x, y-1), (x-1, y) and (x, y), and its flags
    // add up the missing ones: LT 1, RT 2, LB 4, RB 8. Corner (0, 0) has only its RB cell, so 1 +
    // 2 + 4 = 7; corner (1, 1) has only its LT cell, so 2 + 4 + 8 = 14.
    for (const Case& c : {Case{0, 0, 7, "CellDeco_RTLTLB"}, Case{1, 0, 11, "CellDeco_LTRTRB"},
                          Case{0, 1, 13, "CellDeco_LTLBRB"}, Case{1, 1, 14, "CellDeco_RTRBLB"}}) {
        EXPECT_EQ(static_cast<int>(board->GetCellBlockNotExistType(c.x, c.y, false)), c.flags)
            << c.x << "," << c.y;
        EXPECT_EQ(DecoSprite(c.x, c.y), c.sprite);
    }
}

TEST_F(BoardViewTest, AnUnusableCellIsBuiltHiddenAndOutlined) {
    // Character x + y * width marks cell (x, y): the # at index 4 is 1 + 1 * 3, the middle cell.
    Show(3, 3, "....#....");
    KXUICellObject* hole = board->GetCellObject(1, 1);
    ASSERT_NE(hole, nullptr);
    EXPECT_FALSE(hole->IsShow);
    EXPECT_FALSE(hole->m_Sprite->IsEnabled());
    EXPECT_TRUE(board->GetCellObject(0, 0)->IsShow);
    // The four corners of the hole each miss one cell.
    EXPECT_EQ(board->GetCellBlockNotExistType(1, 1, false), CellBlockNotExistType::RB);
    EXPECT_EQ(board->GetCellBlockNotExistType(2, 1, false), CellBlockNotExistType::LB);
    EXPECT_EQ(board->GetCellBlockNotExistType(1, 2, false), CellBlockNotExistType::RT);
    EXPECT_EQ(board->GetCellBlockNotExistType(2, 2, false), CellBlockNotExistType::LT);
    EXPECT_TRUE(board->GetCellDecoObject(1, 1)->GetNode().IsActiveSelf());
}

TEST_F(BoardViewTest, ACornerAmongMissingCellsDrawsNothing) {
    // Indices 0, 1, 3 and 4 remove the four cells around corner (1, 1). Corner (1, 2) still has
    // two usable cells below it, so it draws.
    Show(3, 3, "##.##....");
    KXUICellDecorateObject* inner = board->GetCellDecoObject(1, 1);
    ASSERT_EQ(board->GetCellBlockNotExistType(1, 1, false), CellBlockNotExistType::LTRTLBRB);
    EXPECT_TRUE(inner->GetNode().IsActiveSelf());
    EXPECT_FALSE(inner->m_Sprite->IsEnabled());
    EXPECT_TRUE(board->GetCellDecoObject(1, 2)->m_Sprite->IsEnabled());
}

TEST_F(BoardViewTest, CellsStandWhereTheMapperPutsThem) {
    Show(4, 5);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{3, 0}, std::pair{2, 4}}) {
        const engine::Vec3 cell = board->GetCellObject(x, y)->GetTransform().GetPosition();
        const engine::Vec3 expected = mapper.CellToWorld(static_cast<float>(x), static_cast<float>(y));
        EXPECT_NEAR(cell.x, expected.x, 0.01f);
        EXPECT_NEAR(cell.y, expected.y, 0.01f);
    }
}

TEST_F(BoardViewTest, TheActiveWindowIsCentredAndTheScrollTakesItsTime) {
    board->m_CellHeight = 78;
    MakeBoard(model, 7, 20);
    // The window must be in the model before SetBoardInfo, and Show would refill the model.
    // ActiveY1 is exclusive: rows 2 to 8 make the height of 7 checked below. The offset 429 is 5.5
    // * 78, and 5.5 is the midpoint of 2 and 9.
    model.ActiveY0 = 2;
    model.ActiveY1 = 9;
    mapper.Setup(7, 20, 78, 78);
    board->Initialize(&mapper, &model);
    board->SetBoardInfo(model);
    EXPECT_FLOAT_EQ(board->m_MultiRoundBoardOffsetTransform->GetTransform().GetLocalPosition().y, 429.0f);
    EXPECT_EQ(board->GetCurrRoundBoardHeight(), 7);

    model.ActiveY0 = 9;
    model.ActiveY1 = 16;
    board->MoveNextRound();
    // The window start moves from row 2 to row 9, so 7 rows give 0.8 + 0.49 = 1.29 seconds.
    EXPECT_NEAR(board->GetNextRoundMoveDuration(), 0.8f + 7 * 0.07f, 1e-4f);
}

TEST_F(BoardViewTest, PanelsStackAroundTheBlockDepth) {
    Show(2, 2);
    // The argument is a base, not the block panel's own depth: from -1 the five panels land at
    // offsets -1, +1, +4, +6 and +8.
    board->SetBlockPenelDepth(-1);
    EXPECT_EQ(board->m_CellPanel->GetDepth(), -2);
    EXPECT_EQ(board->m_CellDecoPanel->GetDepth(), 0);
    EXPECT_EQ(board->m_CellExPanel->GetDepth(), 3);
    EXPECT_EQ(board->m_BlockPanel->GetDepth(), 5);
    EXPECT_EQ(board->m_HighDepthBlockPanel->GetDepth(), 7);
    EXPECT_FALSE(board->IsAddHighBlockPanel());
}

TEST_F(BoardViewTest, AFocusMaskCoversEveryCornerWhenNothingIsFocused) {
    Show(2, 2);
    board->ShowTutorialFocusLockerAll({}, 0.5f);
    // Two cells per side have three corners per side, hence the bound of 3.
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            auto* locker =
                board->GetCellObjectEx(x, y)->GetCellTypeObject<KXUICellTypeObjectEx_TutorialLocker>(
                    CellTypeObjectExType::TutorialLocker);
            ASSERT_NE(locker, nullptr);
            EXPECT_EQ(locker->m_Sprite->spriteName, "White_All");
        }
    }
    // A focused cell opens its quarter of each of its four corners; a corner inside the focus hides.
    board->ShowTutorialFocusLockerAll({{0, 0}, {1, 0}, {0, 1}, {1, 1}}, 0.5f);
    EXPECT_FALSE(
        board->GetCellObjectEx(1, 1)->IsShowCellTypeObjectType(CellTypeObjectExType::TutorialLocker));
    board->HideTutorialFocusLockerAll();
    EXPECT_FALSE(board->m_TutorialFocusBlockLockerGroup->IsActiveSelf());
}

TEST_F(BoardViewTest, AFallChainNumbersItsCellsFromTheSupplyCell) {
    MakeBoard(model, 2, 5);
    model.GetCellLayout(0, 0)->Supply = SupplyType::Normal;
    model.GetCellLayout(1, 0)->Supply = SupplyType::Normal;
    // The second column's chain stops at a portal mouth.
    model.GetCellLayout(1, 1)->Portal = PortalRole::Src;
    mapper.Setup(2, 5, 78, 78);
    board->Initialize(&mapper, &model);
    board->SetBoardInfo(model);
    auto indicator = [&](int x, int y) {
        return board->GetCellObject(x, y)->GetCellTypeObject<KXUICellTypeObject_Indicator>(
            CellTypeObjectType::Indicator);
    };
    for (int y = 0; y < 5; ++y) {
        ASSERT_NE(indicator(0, y), nullptr);
        EXPECT_EQ(indicator(0, y)->GetDelay(), y);
        // The factor is the last step index of the longest chain, 4, and not its count of 5 cells.
        EXPECT_EQ(indicator(0, y)->GetDurationFactor(), 4);
    }
    // The arrows are drawn above the blocks, each over its own cell.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{1, 4}}) {
        const engine::Vec3 arrows = indicator(x, y)->m_HighSpriteTransform->GetTransform().GetPosition();
        const engine::Vec3 cell = board->GetCellObject(x, y)->GetTransform().GetPosition();
        EXPECT_EQ(indicator(x, y)->m_HighSpriteTransform->GetParent(), board->m_BlockHighDepthParent.Get());
        EXPECT_NEAR(arrows.x, cell.x, 0.01f);
        EXPECT_NEAR(arrows.y, cell.y, 0.01f);
    }
    // Cell (1, 0) is the real start of its chain, so its 0 is a step index; the 0 of cell (1, 2)
    // is just the unset value.
    EXPECT_EQ(indicator(1, 0)->GetDelay(), 0);
    EXPECT_EQ(indicator(1, 2)->GetDelay(), 0) << "cells past the portal get no step index";
    EXPECT_TRUE(board->GetCellObject(1, 1)->IsShowCellTypeObjectType(CellTypeObjectType::PortalSrc));
}

TEST_F(BoardViewTest, ARebuiltBoardReusesItsViews) {
    Show(3, 3);
    KXUICellObject* first = board->GetCellObject(0, 0);
    Show(2, 2);
    Show(3, 3);
    // A reused view may turn up at any cell, so the whole grid is searched. A count of 0 would
    // mean it was dropped, and more than 1 that one view serves several cells.
    int reused = 0;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            reused += board->GetCellObject(x, y) == first ? 1 : 0;
        }
    }
    EXPECT_EQ(reused, 1);
    EXPECT_EQ(board->GetCellObject(-1, 0), nullptr);
    EXPECT_EQ(board->GetCellObject(3, 0), nullptr);
    EXPECT_FALSE(board->EnqueueCacheCellObject(nullptr));
}

}  // namespace
}  // namespace kx::testing
