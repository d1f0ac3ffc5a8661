/*
 * Builds small boards from rows of letters, top row first, runs the gravity over them and checks
 * where blocks land and what fall path they record. RulesFixture ties board, gravity and log
 * together, so a test changes supplies, portals or walks on f.board before it calls FullStepDown.
 * Block ids taken before the step tell a block that moved from a new one of the same colour.
 * FullStepDown answers whether anything moved, and positions are given as column, then row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iterator>

#include "RulesFixture.h"

namespace kx::testing {
namespace {

TEST(BoardGravity, ColumnAboveAHoleShiftsOneCellAndTheSupplyRefills) {
    RulesFixture f({"R", "G", "P", "."});
    f.AddColourRule();
    const std::uint32_t red = f.At(0, 0).BlockId;
    ASSERT_TRUE(f.gravity.FullStepDown());
    EXPECT_EQ(f.Rows()[1] + f.Rows()[2] + f.Rows()[3], "RGP");
    const BoardCell& moved = f.At(0, 1);
    EXPECT_EQ(moved.BlockId, red);
    ASSERT_EQ(moved.FallPath.size(), 1u);
    // Rows go bottom to top, so the whole column shifts by one cell in the same turn.
    EXPECT_EQ(moved.FallPath[0].Turn, 0);
    EXPECT_EQ(f.At(0, 3).FallPath.size(), 1u);
    EXPECT_EQ(f.At(0, 2).FallPath.size(), 1u);
    const BoardCell& spawned = f.At(0, 0);
    ASSERT_EQ(spawned.FallPath.size(), 1u);
    // A supplied block enters from one row above the board, so its path starts at row -1 although
    // the board has no such row.
    EXPECT_EQ(spawned.FallPath[0].From, (BoardPoint{0, -1}));
    EXPECT_FALSE(f.gravity.DiagonalRightFirst);
}

// Inside the active columns every position falls from the one above and into the one below where there is
// one; the columns right of the window keep the links they had.
TEST(BoardGravity, DefaultFallLinksTheActiveColumnsOnly) {
    RulesFixture f({"RGP", "YSR", "GPY"});
    // (7, 7) lies outside this 3x3 board, so a link that still holds it cannot have been set by
    // LinkDefaultFall.
    const BoardPoint kept{7, 7};
    for (CellLayout* layout : f.board.Layouts) {
        layout->Upstream = layout->Downstream = kept;
    }
    f.board.ActiveX1 = 2;
    f.gravity.LinkDefaultFall();
    for (std::int32_t y = 0; y < 3; ++y) {
        for (std::int32_t x = 0; x < 3; ++x) {
            const CellLayout& layout = *f.board.GetCellLayout(x, y);
            const bool active = x < 2;
            // Row 0 still gets an upstream point, (x, -1), while the bottom row's Downstream stays
            // untouched: (1, 2) ends with (1, 1) above and (7, 7) below.
            EXPECT_EQ(layout.Upstream, (active ? BoardPoint{x, y - 1} : kept)) << x << ", " << y;
            EXPECT_EQ(layout.Downstream, (active && y < 2 ? BoardPoint{x, y + 1} : kept)) << x << ", " << y;
        }
    }
}

// The W at (1, 0) cuts the hole at (1, 1) off from above, so it can only be filled from a side:
// purple from (2, 0) when DiagonalRightFirst is true, green from (0, 0) when it is false.
TEST(BoardGravity, DiagonalSlideAlternatesSidesBetweenStepDowns) {
    for (const bool rightFirst : {true, false}) {
        RulesFixture f({"GWP", "Y.S", "RXR"});
        f.gravity.DiagonalRightFirst = rightFirst;
        const std::uint32_t left = f.At(0, 0).BlockId;
        const std::uint32_t right = f.At(2, 0).BlockId;
        ASSERT_TRUE(f.gravity.FullStepDown());
        EXPECT_EQ(f.At(1, 1).BlockId, rightFirst ? right : left);
        const FallPathSegment& slide = f.At(1, 1).FallPath.at(0);
        EXPECT_TRUE(slide.Wait);
        EXPECT_EQ(slide.To, (BoardPoint{1, 1}));
    }
}

// Green at (0, 0) has one hole straight below at (0, 1) and another diagonally below at (1, 1); it
// must take the straight one, in a single segment.
TEST(BoardGravity, BlockThatCanFallStraightNeverSlides) {
    RulesFixture f({"GWP", "..S", "RXR"});
    ASSERT_TRUE(f.gravity.FullStepDown());
    EXPECT_EQ(f.At(0, 1).BlockType, BlockType::Green);
    EXPECT_EQ(f.At(0, 1).FallPath.size(), 1u);
    EXPECT_TRUE(f.At(0, 1).FallPath[0].From == (BoardPoint{0, 0}));
}

// Column 1 keeps its supply, so its holes in rows 0 and 1 can be refilled from above. Green must
// still be at (0, 0) afterwards, which shows that it did not slide into (1, 1).
TEST(BoardGravity, EmptyColumnUnderASupplyWaitsForTheStraightRefill) {
    RulesFixture f({"G.P", "R.S", "RXR", "Y.Y"});
    f.AddColourRule();
    f.board.SetSupplyType(0, 0, SupplyType::None);
    f.board.SetSupplyType(2, 0, SupplyType::None);
    const std::uint32_t green = f.At(0, 0).BlockId;
    ASSERT_TRUE(f.gravity.FullStepDown());
    EXPECT_EQ(f.At(0, 0).BlockId, green) << "no diagonal into the reserved chain";
    EXPECT_NE(f.At(1, 1).BlockType, BlockType::Empty);
}

TEST(BoardGravity, PortalExitPullsTheEntranceBlockWhichRefillsFromItsColumn) {
    RulesFixture f({"RX", "GX", "X.", "XP"});
    f.board.HasPortals = true;
    // The entry reads source column, source row, exit column, exit row: a block leaves (0, 1) and
    // comes out at (1, 2).
    f.board.SetupPortals({{0, 1, 1, 2}});
    f.board.SetSupplyType(1, 0, SupplyType::None);
    const std::uint32_t green = f.At(0, 1).BlockId;
    const std::uint32_t red = f.At(0, 0).BlockId;
    ASSERT_TRUE(f.gravity.FullStepDown());
    EXPECT_EQ(f.At(1, 2).BlockId, green);
    EXPECT_TRUE(f.At(1, 2).FallPath.at(0).ThroughPortal);
    // PortalFrom on the arriving block holds the exit's own position, not the entrance at (0, 1).
    EXPECT_EQ(f.At(1, 2).PortalFrom, (BoardPoint{1, 2}));
    EXPECT_EQ(f.At(0, 1).BlockId, red);
    EXPECT_EQ(f.At(0, 1).FallPath.at(0).Turn, 0) << "the entrance refills in the same turn";
}

// The empty position (0, 1) is set to NotFill, so red cannot drop into it and the hole at (0, 2)
// gets nothing through it. With the supply off nothing moves at all, and the answer is false.
TEST(BoardGravity, NotFillPositionsNeitherGiveNorTake) {
    RulesFixture f({"R", ".", "."});
    f.board.GetCellLayout(0, 1)->MovingWalk = MovingWalkType::NotFill;
    f.board.SetSupplyType(0, 0, SupplyType::None);
    EXPECT_FALSE(f.gravity.FullStepDown());
    EXPECT_EQ(f.At(0, 0).BlockType, BlockType::Red);
}

TEST(BoardGravity, EndlessStepDownStopsAtTheTurnLimitAndLogsOnce) {
    // A closed portal loop keeps one block circling for ever.
    RulesFixture f({"R", "."});
    f.board.SetSupplyType(0, 0, SupplyType::None);
    f.board.HasPortals = true;
    f.board.SetupPortals({{0, 1, 0, 0}});
    // The entry above runs one way. Making both cells a Dest that pulls from the other closes the
    // loop, so red can move turn after turn until the limit ends the step-down, which still
    // answers true.
    f.board.GetCellLayout(0, 0)->Portal = PortalRole::Dest;
    f.board.GetCellLayout(0, 0)->PortalLink = {0, 1};
    f.board.GetCellLayout(0, 1)->Portal = PortalRole::Dest;
    f.board.GetCellLayout(0, 1)->PortalLink = {0, 0};
    EXPECT_TRUE(f.gravity.FullStepDown());
    ASSERT_EQ(f.log.Events.size(), 1u);
    EXPECT_EQ(f.log.Events[0].first, "FullStepDownError");
    EXPECT_EQ(f.log.Events[0].second.at("FieldLevel"), "7");
}

// A step-down clears only the step state it wrote itself while nothing else wrote any; what the moving walks,
// the selection and a writer after a reset leave is cleared by the next step-down all the same.
TEST(BoardGravity, StepStateWrittenBesideTheGravityIsClearedByTheNextStepDown) {
    const std::function<void(RulesFixture&)> writers[] = {
        [](RulesFixture& f) { ASSERT_TRUE(f.board.StepMovingWalks()); },
        [](RulesFixture& f) { f.board.SetAllSelectable(true); },
        [](RulesFixture& f) {
            // The reset comes first so that the values written after it are the newest step state;
            // a step-down that relied on the reset having cleaned up would leave them standing.
            f.board.ResetStepDownState();
            f.At(1, 1).MoveTurn = 3;
            f.At(1, 1).AddFallPathSegment(3, {1, 0}, {1, 1}, FulldownDirType::Top, FulldownDirType::Top,
                                          false, 0, false, PipeType::None);
        },
    };
    for (std::size_t i = 0; i < std::size(writers); ++i) {
        RulesFixture f({"RG", "YP"});
        f.board.AddMovingWalk({{MovingWalkType::Fill, 0, 0},
                               {MovingWalkType::Fill, 1, 0},
                               {MovingWalkType::Fill, 1, 1},
                               {MovingWalkType::Fill, 0, 1}});
        f.board.InitMovingWalks();
        // The board is full, so this step-down moves nothing; it only settles the step state
        // before the writer disturbs it.
        EXPECT_FALSE(f.gravity.FullStepDown());
        writers[i](f);
        EXPECT_FALSE(f.gravity.FullStepDown()) << "writer " << i;
        for (const BoardCell* cell : f.board.Cells) {
            EXPECT_TRUE(cell->FallPath.empty()) << "writer " << i;
            EXPECT_EQ(cell->MoveTurn, -1) << "writer " << i;
            EXPECT_FALSE(cell->Selectable) << "writer " << i;
        }
    }
}

}  // namespace
}  // namespace kx::testing
