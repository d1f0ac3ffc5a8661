/*
 * Runs the board gravity and PlainGravity side by side on random boards and demands the same
 * result after each step-down. Two fixtures are built from the same rows and seed; ShapeLayout and
 * PunchHoles then alter both alike, because each board gets its own generator started from the
 * same seed. Between rounds PunchHoles leaves new holes and stray step state, so errors that need
 * leftovers from an earlier step-down can show. Describe turns a cell into text for the
 * comparison, and the count of random draws is compared too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlainGravity.h"
#include "RulesFixture.h"

namespace kx::testing {
namespace {

constexpr std::uint32_t kBoards = 1000;
// Six rounds on each of 1000 boards give 6000 compared step-downs, unless a failed ASSERT ends the
// test sooner.
constexpr std::int32_t kRoundsPerBoard = 6;

char RandomPiece(TestRandom& draw, std::int32_t emptyPercent) {
    static constexpr char kPieces[] = "RGPYS";
    const std::int32_t roll = draw.Range(0, 100);
    if (roll < emptyPercent) {
        return '.';
    }
    // Three quarters of the pieces that are not holes come from kPieces. With emptyPercent 23,
    // rolls 0 to 22 give holes, 23 to 79 give kPieces (77 * 3 / 4 = 57 rolls) and 80 to 99 give
    // the others.
    if (roll < emptyPercent + (100 - emptyPercent) * 3 / 4) {
        return kPieces[draw.Range(0, 5)];
    }
    static constexpr char kOthers[] = "XX##WIIB123OT";
    // A letter written twice in kOthers is drawn twice as often; the - 1 keeps the string's
    // closing null from being drawn.
    return kOthers[draw.Range(0, static_cast<std::int32_t>(sizeof(kOthers) - 1))];
}

std::vector<std::string> RandomRows(TestRandom& draw, std::int32_t width, std::int32_t height,
                                    std::int32_t emptyPercent) {
    std::vector<std::string> rows;
    for (std::int32_t y = 0; y < height; ++y) {
        std::string row;
        for (std::int32_t x = 0; x < width; ++x) {
            row.push_back(RandomPiece(draw, emptyPercent));
        }
        rows.push_back(row);
    }
    return rows;
}

BoardPoint RandomPoint(TestRandom& draw, const BoardModel& board) {
    // Braces evaluate from left to right, so x is drawn before y with whatever compiler; as
    // arguments of a plain function call the two draws would have no fixed order.
    return {draw.Range(0, board.SizeX), draw.Range(0, board.SizeY)};
}

// Portals (sometimes in loops), moving-walk positions, fall sides, supplies away from the top and a round's
// window of rows, drawn alike for both boards.
void ShapeLayout(TestRandom& draw, RulesFixture& f) {
    BoardModel& board = f.board;
    if (draw.Range(0, 2) == 0) {
        board.HasPortals = true;
        std::vector<StageRectEntry> portals;
        // One to three portals. Both ends are drawn freely, so portals may chain, form loops or
        // even start and end on the same position.
        for (std::int32_t n = 1 + draw.Range(0, 3); n > 0; --n) {
            const BoardPoint src = RandomPoint(draw, board);
            const BoardPoint dest = RandomPoint(draw, board);
            portals.push_back({src.X, src.Y, dest.X, dest.Y});
        }
        board.SetupPortals(portals);
    }
    for (CellLayout* layout : board.Layouts) {
        // Only 4 of the 40 rolls change anything, so about one position in ten gets a special
        // setting.
        const std::int32_t roll = draw.Range(0, 40);
        if (roll == 0) {
            layout->MovingWalk = MovingWalkType::NotFill;
        } else if (roll == 1) {
            layout->MovingWalk = MovingWalkType::Fill;
        } else if (roll == 2) {
            layout->FallDir = static_cast<FulldownDirType>(draw.Range(0, 4));
        } else if (roll == 3) {
            layout->Supply = layout->Supply == SupplyType::Normal ? SupplyType::None : SupplyType::Normal;
        }
    }
    if (draw.Range(0, 3) == 0) {
        const std::int32_t start = draw.Range(0, board.SizeY);
        // The result lies between start and -1, one row above the board: for start 3 the draw is 0
        // to 4 and minSupply 3 to -1.
        const std::int32_t minSupply = start - draw.Range(0, start + 2);
        board.SetActiveWindow(minSupply, minSupply + draw.Range(0, 2), start,
                              1 + draw.Range(0, board.SizeY + 2 - start));
    }
}

// Holes where matches would have been, some with stale made and match flags beside them, and now and then
// step state written outside the gravity, as the moving walks, the shuffle and the skills do.
void PunchHoles(TestRandom& draw, BoardModel& board) {
    // Makes between 0 and 1 + cells / 4 changes: 48 cells allow up to 13. A position may be picked
    // more than once, and a later pick then acts on what the earlier one left.
    for (std::int32_t n = draw.Range(0, 2 + board.GetCellCount() / 4); n > 0; --n) {
        const BoardPoint p = RandomPoint(draw, board);
        BoardCell* cell = board.GetCell(p.X, p.Y);
        const std::int32_t roll = draw.Range(0, 9);
        if (roll < 6) {
            board.ResetCell(cell);
        } else if (roll < 7) {
            cell->MarkMadeThisStep();
        } else if (roll < 8) {
            cell->BlockType = BlockType::Empty;  // emptied without a reset: its step state stays stale
            cell->NoteChanged();
        } else {
            cell->SetMatched(true);
        }
    }
    const std::int32_t roll = draw.Range(0, 8);
    if (roll == 0) {
        // The reset goes first, so the stray values written below are newer than it and wait for
        // the next step-down to deal with them.
        board.ResetStepDownState();
        BoardCell* cell = board.GetCellByIndex(draw.Range(0, board.GetCellCount()));
        cell->Selectable = true;
        cell->WaitPending = true;
        cell->MoveTurn = 4;
        cell->IsNewBlock = !cell->IsNewBlock;
    } else if (roll == 1) {
        board.SetAllSelectable(true);
    }
}

// The two boards are compared only on the fields named here. A difference in a field left out
// passes unnoticed, so new step state has to be added. Using text lets a failed ASSERT_EQ print
// both cells in full.
std::string Describe(const BoardCell& cell) {
    std::string text = "id " + std::to_string(cell.BlockId) + " type " +
                       std::to_string(ToInt(cell.BlockType)) + " gimmick " +
                       std::to_string(ToInt(cell.GimmickType)) + " level " + std::to_string(cell.Level) +
                       " new " + std::to_string(cell.IsNewBlock) + " move " + std::to_string(cell.MoveTurn) +
                       " wait " + std::to_string(cell.WaitFlag) + "/" + std::to_string(cell.WaitTurn) + "/" +
                       std::to_string(cell.WaitPending) + " blocked " + std::to_string(cell.StepBlocked) +
                       " selectable " + std::to_string(cell.Selectable) + " portal " +
                       std::to_string(cell.PortalFrom.X) + "," + std::to_string(cell.PortalFrom.Y) +
                       " made " + std::to_string(cell.MadeLastStep) + "/" + std::to_string(cell.MadeThisStep);
    // What a block record remembers of the passes that came by is the passes' own business.
    if (cell.BlockType == BlockType::Empty) {
        text += " visit " + std::to_string(cell.VisitTurn);
    }
    for (const FallPathSegment& s : cell.FallPath) {
        text += " [" + std::to_string(s.Turn) + " " + std::to_string(s.From.X) + "," +
                std::to_string(s.From.Y) + ">" + std::to_string(s.To.X) + "," + std::to_string(s.To.Y) + " " +
                std::to_string(static_cast<int>(s.EnterSide)) + std::to_string(static_cast<int>(s.ExitSide)) +
                " " + std::to_string(s.Wait) + "/" + std::to_string(s.WaitTurn) + " " +
                std::to_string(s.ThroughPortal) + "]";
    }
    return text;
}

// The board gravity against the plain step-down on thousands of random boards, step-down after step-down
// with new holes between them: the same boards, fall paths, step state, answers and random draws.
TEST(GravityProperty, StepDownMatchesThePlainStepDownOnRandomBoards) {
    for (std::uint32_t seed = 1; seed <= kBoards; ++seed) {
        TestRandom shape(seed);
        // Now and then a large board, mostly empty, so that many chains are reserved in one turn.
        const bool large = seed % 20 == 0;
        // Every twentieth seed gives 10 to 20 columns and 12 to 24 rows with 70 percent holes; the
        // others give 2 to 10 columns and 2 to 12 rows with 23 percent.
        const std::int32_t width = large ? 10 + shape.Range(0, 11) : 2 + shape.Range(0, 9);
        const std::int32_t height = large ? 12 + shape.Range(0, 13) : 2 + shape.Range(0, 11);
        const std::vector<std::string> rows = RandomRows(shape, width, height, large ? 70 : 23);
        const bool withRule = shape.Range(0, 4) != 0;
        const bool rightFirst = shape.Range(0, 2) == 0;
        const std::uint32_t layoutSeed = shape.Range(0, 1 << 30);
        RulesFixture fast(rows, seed);
        RulesFixture plain(rows, seed);
        for (RulesFixture* f : {&fast, &plain}) {
            // Started anew from layoutSeed for each board; one generator shared by both would give
            // the second board other portals and supplies.
            TestRandom layout(layoutSeed);
            ShapeLayout(layout, *f);
            if (withRule) {
                f->AddColourRule();
            }
            f->gravity.QueueSpawnEntry(BlockType::Sky, GimmickType::Normal, PropType::None, 0, 0, 0, 0, 0);
            f->gravity.DiagonalRightFirst = rightFirst;
        }
        // PlainGravity works on the plain fixture's board and gravity, so
        // plain.gravity.FullStepDown must not be called as well. DiagonalRightFirst and the draws
        // are read back from that fixture below.
        PlainGravity reference(plain.board, plain.gravity);
        TestRandom fastHoles(seed + 77);
        TestRandom plainHoles(seed + 77);
        for (std::int32_t round = 0; round < kRoundsPerBoard; ++round) {
            // Rounds 2 and 5 pass false, so both settings are tried on boards that already carry
            // state from earlier rounds.
            const bool markNewBlocks = round % 3 != 2;
            const bool fastMoved = fast.gravity.FullStepDown(markNewBlocks);
            const bool plainMoved = reference.FullStepDown(markNewBlocks);
            const std::string where = "seed " + std::to_string(seed) + " round " + std::to_string(round);
            ASSERT_EQ(fastMoved, plainMoved) << where;
            ASSERT_EQ(fast.gravity.DiagonalRightFirst, plain.gravity.DiagonalRightFirst) << where;
            // Equal boards are not enough: one extra or missing draw would shift the random
            // choices that come after it.
            ASSERT_EQ(fast.random.Draws, plain.random.Draws) << where;
            for (std::int32_t i = 0; i < fast.board.GetCellCount(); ++i) {
                ASSERT_EQ(Describe(*fast.board.GetCellByIndex(i)), Describe(*plain.board.GetCellByIndex(i)))
                    << where << " position " << i % width << "," << i / width;
            }
            PunchHoles(fastHoles, fast.board);
            PunchHoles(plainHoles, plain.board);
        }
    }
}

}  // namespace
}  // namespace kx::testing
