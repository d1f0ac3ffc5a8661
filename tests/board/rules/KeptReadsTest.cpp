#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "RulesFixture.h"
#include "board/LineMoveSearch.h"
#include "board/MatchColourRows.h"
#include "board/StageCellEntry.h"

namespace kx::testing {
namespace {

// Everything a colour-row read holds, row by row and position by position.
std::vector<std::uint64_t> Contents(const MatchColourRows& rows, const BoardModel& board) {
    std::vector<std::uint64_t> contents{rows.UsedColours(), rows.HasLines()};
    for (std::uint32_t used = rows.UsedColours(); used != 0; used &= used - 1) {
        const auto c = static_cast<std::int32_t>(std::countr_zero(used));
        for (std::int32_t y = -MatchWindow::kReach; y < board.SizeY + MatchWindow::kReach; ++y) {
            contents.push_back(rows.LineRow(c, y));
            contents.push_back(rows.MatchableRow(c, y));
        }
    }
    for (std::int32_t y = 0; y < board.SizeY; ++y) {
        contents.push_back(rows.LinedRow(y));
        for (std::int32_t x = 0; x < board.SizeX; ++x) {
            contents.push_back(static_cast<std::uint64_t>(ToInt(rows.MatchableColourAt({x, y}))));
        }
    }
    return contents;
}

std::vector<std::string> Swaps(MatchFinder& finder, const BoardModel& board) {
    std::vector<std::string> swaps;
    for (const SwapCandidate& c :
         finder.FindPossibleSwaps(board.ActiveX0, board.ActiveX1, board.ActiveY0, board.GetActiveBottom())) {
        swaps.push_back(c.From.ToString() + c.To.ToString() + std::to_string(static_cast<int>(c.Shape)) +
                        "/" + std::to_string(c.MergeCount));
    }
    return swaps;
}

std::vector<BoardPoint> Movers(LineMoveSearch& search, BoardModel& board) {
    std::vector<BoardPoint> movers;
    search.CollectMovers(board, board.ActiveX0, board.ActiveX1, board.ActiveY0, board.GetActiveBottom(),
                         movers);
    return movers;
}

// The swap check of every two neighbours, as the automatic player's chosen swap is checked (from the
// possible swaps the finder keeps) or as any other swap is.
std::vector<bool> SwapChecks(MatchFinder& finder, const BoardModel& board, bool chosen) {
    std::vector<bool> checks;
    for (std::int32_t y = 0; y < board.SizeY; ++y) {
        for (std::int32_t x = 0; x < board.SizeX; ++x) {
            for (const BoardPoint b : {BoardPoint{x + 1, y}, BoardPoint{x, y + 1}}) {
                checks.push_back(chosen ? finder.CanChosenSwapMatch({x, y}, b)
                                        : finder.CanSwapMatch({x, y}, b));
            }
        }
    }
    return checks;
}

struct Change {
    const char* path;
    std::vector<std::string> rows;
    std::function<void(RulesFixture&)> apply;
};

// Every way the rules write a cell, each on a board where it changes what the searches read. The searches
// read the board first and keep what they read; after the change, each answers as a search that reads the
// board afresh.
TEST(KeptReads, SearchesAfterAChangeAnswerAsAFreshRead) {
    const std::vector<Change> changes = {
        {"a swap", {"RRGR", "GPYS", "SYPG"}, [](RulesFixture& f) { f.board.SwapCells(2, 0, 2, 1); }},
        {"a fall and a spawn",
         {"RGPY", "GPYS", "RRSR"},
         [](RulesFixture& f) {
             f.AddColourRule();
             f.board.ResetCell(&f.At(2, 2));
             f.gravity.FullStepDown(true);
         }},
        {"a spawn alone",
         {"RG.Y", "GPRS", "SYRG"},
         [](RulesFixture& f) {
             f.AddColourRule();
             f.gravity.FullStepDown(true);
         }},
        {"a prop broken off",
         {"RRIG", "GPYS", "SYPG"},
         [](RulesFixture& f) {
             f.resolver.HitCell(&f.At(2, 0), 0.0f, false);
             f.resolver.EndResolve();
         }},
        {"a brick destroyed",
         {"RR#R", "GPGS", "SYPG"},
         [](RulesFixture& f) {
             f.resolver.HitCell(&f.At(2, 0), 0.0f, false);
             f.resolver.HitCell(&f.At(2, 0), 0.0f, false);
             f.resolver.EndResolve();
         }},
        {"a match resolved",
         {"RRGR", "GPRS", "SYPG"},
         [](RulesFixture& f) {
             f.board.SwapCells(2, 0, 2, 1);
             f.resolver.ResolveSwapMerge({2, 0}, {2, 1});
         }},
        {"a block marked matched",
         {"RRGR", "GPYS", "SYRG"},
         [](RulesFixture& f) { f.board.GetCell(3, 0)->SetMatched(true); }},
        {"a shuffle",
         {"RGPY", "GPYS", "SYRG"},
         [](RulesFixture& f) { f.resolver.ShuffleAll(0, 4, 0, 3, true); }},
        {"a moving walk",
         {"RGPY", "RPYS", "SRRG"},
         [](RulesFixture& f) {
             f.board.AddMovingWalk({{MovingWalkType::Fill, 0, 0},
                                    {MovingWalkType::Fill, 1, 0},
                                    {MovingWalkType::Fill, 1, 1},
                                    {MovingWalkType::Fill, 0, 1}});
             f.board.InitMovingWalks();
             f.board.StepMovingWalks();
         }},
        {"a new active window",
         {"RGPY", "GRYS", "SYRG"},
         [](RulesFixture& f) { f.board.SetActiveWindow(0, 0, 1, 2); }},
        {"a stage's cells written over the board",
         {"RRGR", "GPYS", "SYPG"},
         [](RulesFixture& f) {
             StageCellEntry red;
             red.X = 2;
             red.BlockType = BlockType::Red;
             red.GimmickType = GimmickType::Normal;
             red.PropType = PropType::None;
             StageCellEntry green = red;
             green.X = 1;
             green.Y = 2;
             green.BlockType = BlockType::Green;
             f.board.ApplyStageCells({red, green});
         }},
        {"the board set up again for a resume",
         {"RRGR", "GPYS", "SYPG"},
         [](RulesFixture& f) {
             f.board.Setup(4, 3, false);
             const char* rows[] = {"GRGG", "RRPY", "SYGG"};
             for (std::int32_t y = 0; y < 3; ++y) {
                 for (std::int32_t x = 0; x < 4; ++x) {
                     SetCharacter(f.At(x, y), rows[y][x]);
                 }
             }
         }},
    };
    for (const Change& change : changes) {
        RulesFixture f(change.rows);
        MatchColourRows keptRows;
        LineMoveSearch keptLines;
        keptRows.Read(f.board);
        const std::vector<std::uint64_t> rowsBefore = Contents(keptRows, f.board);
        const std::vector<BoardPoint> moversBefore = Movers(keptLines, f.board);
        Swaps(f.finder, f.board);
        f.finder.HasPossibleMove(f.board.ActiveX0, f.board.ActiveX1, f.board.ActiveY0,
                                 f.board.GetActiveBottom());

        change.apply(f);
        f.render.FlushDirects();
        // The change leaves match flags as it made them; each search reads them before clearing them, so each
        // starts from them.
        std::vector<std::pair<bool, bool>> flags;
        for (const BoardCell* cell : f.board.Cells) {
            flags.emplace_back(cell->Matched, cell->PropBroken);
        }
        const auto restoreFlags = [&] {
            for (std::size_t i = 0; i < flags.size(); ++i) {
                f.board.Cells[i]->SetMatched(flags[i].first);
                f.board.Cells[i]->SetPropBroken(flags[i].second);
            }
        };
        // The finder keeps its possible swaps while nothing is written: asked first, before any other search
        // stamps a row, it must see the change, in the check of a chosen swap as in the search.
        MatchFinder checkingFinder;
        checkingFinder.Init(&f.board, nullptr);
        EXPECT_EQ(SwapChecks(f.finder, f.board, true), SwapChecks(checkingFinder, f.board, false))
            << change.path;
        checkingFinder.Release();
        const std::vector<std::string> swapsFirst = Swaps(f.finder, f.board);
        restoreFlags();
        MatchColourRows freshRows;
        freshRows.Read(f.board);
        keptRows.Read(f.board);
        EXPECT_EQ(Contents(keptRows, f.board), Contents(freshRows, f.board)) << change.path;

        const std::vector<BoardPoint> keptMovers = Movers(keptLines, f.board);
        restoreFlags();
        LineMoveSearch freshLines;
        const std::vector<BoardPoint> freshMovers = Movers(freshLines, f.board);
        EXPECT_EQ(keptMovers, freshMovers) << change.path;
        EXPECT_TRUE(Contents(freshRows, f.board) != rowsBefore || freshMovers != moversBefore)
            << change.path << " changes nothing the searches read";

        restoreFlags();
        const bool keptHasMove = f.finder.HasPossibleMove(f.board.ActiveX0, f.board.ActiveX1,
                                                          f.board.ActiveY0, f.board.GetActiveBottom());
        restoreFlags();
        const std::vector<std::string> keptSwaps = Swaps(f.finder, f.board);
        MatchFinder freshFinder;
        freshFinder.Init(&f.board, nullptr);
        restoreFlags();
        EXPECT_EQ(freshFinder.HasPossibleMove(f.board.ActiveX0, f.board.ActiveX1, f.board.ActiveY0,
                                              f.board.GetActiveBottom()),
                  keptHasMove)
            << change.path;
        restoreFlags();
        const std::vector<std::string> freshSwaps = Swaps(freshFinder, f.board);
        EXPECT_EQ(freshSwaps, keptSwaps) << change.path;
        EXPECT_EQ(freshSwaps, swapsFirst) << change.path;
        freshFinder.Release();
    }
}

// The colour rows keep the lines of the rows nothing wrote, and the pairs of blocks they are found from: a
// line down through a row written reaches into the rows kept above and below it. Read again right after
// each change, with nothing else written in between, the rows hold what a fresh read of the board holds.
TEST(KeptReads, LinesThroughARowWrittenReachTheRowsKept) {
    const std::vector<Change> changes = {
        {"a swap that lines up a column with the rows below",
         {"RGPY", "GPYS", "GYRS", "SRGY"},
         [](RulesFixture& f) { f.board.SwapCells(0, 0, 1, 0); }},
        {"a swap that breaks a column with the rows below",
         {"GRPY", "GPYS", "GYRS", "SRGY"},
         [](RulesFixture& f) { f.board.SwapCells(0, 0, 1, 0); }},
        {"a swap that lines up a column with the rows above",
         {"SRGY", "GPYS", "GYRS", "RGPY"},
         [](RulesFixture& f) { f.board.SwapCells(0, 3, 1, 3); }},
        {"a swap that lines up a column through the row between",
         {"GPYS", "RGPY", "GYRS", "SRGY"},
         [](RulesFixture& f) { f.board.SwapCells(0, 1, 1, 1); }},
        {"a block marked matched in the middle of a column",
         {"GPYS", "GRPY", "GYRS", "SRGY"},
         [](RulesFixture& f) { f.board.GetCell(0, 1)->SetMatched(true); }},
        {"a fall onto a column",
         {"RGPY", "G.YS", "GRRS", "GYPY"},
         [](RulesFixture& f) {
             f.AddColourRule();
             f.gravity.FullStepDown(true);
         }},
    };
    for (const Change& change : changes) {
        RulesFixture f(change.rows);
        MatchColourRows keptRows;
        keptRows.Read(f.board);
        const std::vector<std::uint64_t> before = Contents(keptRows, f.board);
        change.apply(f);
        keptRows.Read(f.board);
        MatchColourRows freshRows;
        freshRows.Read(f.board);
        EXPECT_EQ(Contents(keptRows, f.board), Contents(freshRows, f.board)) << change.path;
        EXPECT_NE(Contents(freshRows, f.board), before) << change.path << " changes nothing the rows hold";
    }
}

struct BetweenStepDowns {
    const char* path;
    std::vector<std::string> rows;
    std::function<void(RulesFixture&)> before;  // ahead of the first step-down
    std::function<void(RulesFixture&)> between;
};

// What a step-down leaves of every cell that a later one reads or ages.
std::vector<std::string> StepDownState(const BoardModel& board) {
    std::vector<std::string> state;
    for (const BoardCell* cell : board.Cells) {
        std::string text = cell->Position.ToString() + " id " + std::to_string(cell->BlockId) + " type " +
                           std::to_string(ToInt(cell->BlockType)) + " new " +
                           std::to_string(cell->IsNewBlock) + " made " + std::to_string(cell->MadeLastStep) +
                           "/" + std::to_string(cell->MadeThisStep);
        for (const FallPathSegment& s : cell->FallPath) {
            text += " " + s.From.ToString() + ">" + s.To.ToString();
        }
        state.push_back(text);
    }
    return state;
}

// A step-down keeps each row's empty positions, made flags and new-block marks from the one before and
// walks again only the rows written since. Each change below lands, between two step-downs, in the bottom
// row, which the first one leaves alone; the second then leaves the board as a gravity that walks the whole
// board afresh.
TEST(KeptReads, StepDownAfterAChangeAnswersAsAFreshWalk) {
    const auto nothing = [](RulesFixture&) {};
    const std::vector<std::string> rows = {"RGPY", "GPYS", "S.RG", "RSPY"};
    const std::vector<BetweenStepDowns> changes = {
        {"a block reset", rows, nothing, [](RulesFixture& f) { f.board.ResetCell(&f.At(1, 3)); }},
        {"a block emptied through its field", rows, nothing,
         [](RulesFixture& f) {
             f.At(2, 3).BlockType = BlockType::Empty;
             f.At(2, 3).NoteChanged();
         }},
        {"a block marked as made", rows, nothing, [](RulesFixture& f) { f.At(0, 3).MarkMadeThisStep(); }},
        {"a made block from the step-down before", rows,
         [](RulesFixture& f) { f.At(3, 3).MarkMadeThisStep(); }, nothing},
        {"a made block swapped into the row", rows, nothing,
         [](RulesFixture& f) {
             f.At(3, 2).MarkMadeThisStep();
             f.board.ClearMadeFlags();
             f.At(3, 1).MarkMadeThisStep();
             f.board.SwapCells(3, 1, 3, 3);
         }},
        {"the window grown over the row", rows,
         [](RulesFixture& f) {
             f.board.ResetCell(&f.At(1, 3));
             f.board.SetActiveWindow(0, 0, 0, 3);
         },
         [](RulesFixture& f) { f.board.SetActiveWindow(0, 0, 0, 4); }},
        // The wall keeps the hole from its own column; the block beside it comes in diagonally from a column
        // the new-block marks leave alone, with the mark it had there.
        {"a block falling in from outside the marked columns",
         {"RGPY", "GPYS", "SGWR", "RY.G"},
         [](RulesFixture& f) {
             f.board.ActiveX1 = 3;
             f.At(3, 2).IsNewBlock = true;
         },
         nothing},
    };
    for (const BetweenStepDowns& change : changes) {
        RulesFixture kept(change.rows);
        RulesFixture fresh(change.rows);
        for (RulesFixture* f : {&kept, &fresh}) {
            f->AddColourRule();
            change.before(*f);
            f->gravity.FullStepDown(true);
            change.between(*f);
        }
        // Set up again, the gravity keeps nothing of the board and walks all of it.
        fresh.gravity.Init(&fresh.board, &fresh.random, &fresh.session, &fresh.settings, &fresh.log);
        EXPECT_EQ(kept.gravity.FullStepDown(true), fresh.gravity.FullStepDown(true)) << change.path;
        EXPECT_EQ(StepDownState(kept.board), StepDownState(fresh.board)) << change.path;
    }
}

// The board's flag clearing visits only the rows written since it last cleared them; a flag set by any
// writer in between is still cleared.
TEST(KeptReads, ClearingMatchFlagsReachesEveryFlagSetSinceTheLastClear) {
    RulesFixture f({"RGPY", "GPYS", "SYRG", "RGPY"});
    f.board.ClearMatchFlags();
    f.At(1, 2).SetMatched(true);
    f.At(3, 3).SetPropBroken(true);
    f.board.SwapCells(0, 0, 1, 0);
    f.board.ClearMatchFlags();
    for (const BoardCell* cell : f.board.Cells) {
        EXPECT_FALSE(cell->Matched || cell->PropBroken) << cell->Position.ToString();
    }
    // A marked block carries its flag to the row it moves to, by a swap and by a fall.
    f.At(0, 0).SetMatched(true);
    f.board.SwapCells(0, 0, 0, 2);
    f.At(3, 0).SetPropBroken(true);
    f.board.ResetCell(&f.At(3, 1));
    f.board.MoveIntoEmpty(3, 0, 3, 1);
    f.board.ClearMatchFlags();
    EXPECT_FALSE(f.At(0, 2).Matched);
    EXPECT_FALSE(f.At(3, 1).PropBroken);
    // A destroyed block is emptied with no flag left, but a destroyed position that stays as it is (already
    // empty) keeps its flag until the next clear, which reaches it.
    f.resolver.FinishDestroyedCell(&f.At(2, 2), 0.0f);
    EXPECT_FALSE(f.At(2, 2).Matched);
    EXPECT_EQ(f.At(2, 2).BlockType, BlockType::Empty);
    f.board.ClearMatchFlags();
    f.resolver.FinishDestroyedCell(&f.At(2, 2), 0.0f);
    EXPECT_TRUE(f.At(2, 2).Matched);
    f.board.ClearMatchFlags();
    EXPECT_FALSE(f.At(2, 2).Matched);
    // And the possible-move search, which clears them too, after another block was marked: in a row it reads
    // and in one below the first move, which it never comes to.
    RulesFixture tall({"RRGR", "GPYS", "SYRG", "RGPY", "GPYS", "SYRG", "RGPY", "GPYS"});
    tall.finder.HasPossibleMove(0, 4, 0, 8);
    tall.At(2, 1).SetMatched(true);
    tall.At(1, 7).SetPropBroken(true);
    EXPECT_TRUE(tall.finder.HasPossibleMove(0, 4, 0, 8));
    EXPECT_FALSE(tall.At(2, 1).Matched);
    EXPECT_FALSE(tall.At(1, 7).PropBroken);
}

}  // namespace
}  // namespace kx::testing
