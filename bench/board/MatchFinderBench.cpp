#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <vector>

#include "BruteForceReference.h"
#include "board/LineMoveSearch.h"
#include "board/MatchFinder.h"
#include "board/ai/MoveEvaluator.h"
#include "ingame/IngameRandom.h"
#include "tests/support/AllocationCounter.h"

namespace kx::bench {
namespace {

constexpr std::int32_t kSize = 9;
constexpr std::int32_t kColours = 5;
constexpr int kBoards = 16;

struct Table {
    BoardModel board;
    MatchFinder finder;
    BoardPoint
        swapA;  // a swap that makes a line (the first one the brute force finds), for the one-swap checks
    BoardPoint swapB;
};

void SetColour(BoardCell& cell, std::int32_t colour) {
    cell.SetBlock(static_cast<BlockType>(ToInt(BlockType::Red) + colour), GimmickType::Normal, PropType::None,
                  0, 0, 0, 0, 0);
}

// Five colours, no line of three standing, drawn from the stage generator.
void FillPlayable(BoardModel& board, IngameRandom& random) {
    for (std::int32_t y = 0; y < kSize; ++y) {
        for (std::int32_t x = 0; x < kSize; ++x) {
            BoardCell& cell = *board.GetCell(x, y);
            for (;;) {
                SetColour(cell, random.Range(0, kColours));
                const BlockType c = cell.GetMatchType();
                const bool left = x >= 2 && board.GetCell(x - 1, y)->GetMatchType() == c &&
                                  board.GetCell(x - 2, y)->GetMatchType() == c;
                const bool up = y >= 2 && board.GetCell(x, y - 1)->GetMatchType() == c &&
                                board.GetCell(x, y - 2)->GetMatchType() == c;
                if (!left && !up) {
                    break;
                }
            }
        }
    }
}

// Diagonal stripes of five colours: no swap anywhere makes a line, so every search runs to its end.
void FillDeadlocked(BoardModel& board) {
    for (std::int32_t y = 0; y < kSize; ++y) {
        for (std::int32_t x = 0; x < kSize; ++x) {
            SetColour(*board.GetCell(x, y), (x + 2 * y) % kColours);
        }
    }
}

void FindFirstSwap(Table& table) {
    table.swapA = table.swapB = {0, 0};
    for (std::int32_t y = 0; y < kSize; ++y) {
        for (std::int32_t x = 0; x < kSize; ++x) {
            for (const BoardPoint n : {BoardPoint{x + 1, y}, BoardPoint{x, y + 1}}) {
                if (BruteForceSwapMakesLine(table.board, {x, y}, n)) {
                    table.swapA = {x, y};
                    table.swapB = n;
                    return;
                }
            }
        }
    }
    table.swapB = {1, 0};  // deadlocked: any pair, which fails
}

std::vector<std::unique_ptr<Table>>& Tables(bool deadlocked) {
    static std::vector<std::unique_ptr<Table>> playable, dead;
    auto& tables = deadlocked ? dead : playable;
    if (tables.empty()) {
        for (int i = 0; i < 128; ++i) {
            MatchGroup::Release(std::make_unique<MatchGroup>());
        }
        IngameRandom random;
        random.Init(20240611);
        for (int i = 0; i < kBoards; ++i) {
            auto table = std::make_unique<Table>();
            table->board.Init();
            table->board.Setup(kSize, kSize, false);
            deadlocked ? FillDeadlocked(table->board) : FillPlayable(table->board, random);
            table->finder.Init(&table->board, nullptr);
            FindFirstSwap(*table);
            // One full search up front so that the work lists and the group pool are as large as they need to
            // be.
            table->finder.GetPossibleSwaps(0, kSize, 0, kSize);
            table->finder.ReleaseGroups();
            tables.push_back(std::move(table));
        }
    }
    return tables;
}

// Reports allocations per iteration, measured only inside the timed loop.
template <typename Body>
void Run(benchmark::State& state, Body body) {
    auto& tables = Tables(state.range(0) != 0);
    const long before = testsupport::AllocationCount();
    for (auto _ : state) {
        for (auto& table : tables) {
            body(*table);
        }
    }
    state.counters["allocs_per_iter"] = static_cast<double>(testsupport::AllocationCount() - before) /
                                        static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * kBoards);
}

void Floor_CopyCells(benchmark::State& state) {
    std::vector<BoardCell> copy(kSize * kSize);
    Run(state, [&copy](Table& table) {
        for (std::size_t i = 0; i < copy.size(); ++i) {
            copy[i] = *table.board.Cells[i];
        }
        benchmark::DoNotOptimize(copy.data());
    });
}

void BruteForce_AllSwaps(benchmark::State& state) {
    Run(state, [](Table& table) { benchmark::DoNotOptimize(BruteForceSwapCount(table.board, false)); });
}

void BruteForce_FirstSwap(benchmark::State& state) {
    Run(state, [](Table& table) { benchmark::DoNotOptimize(BruteForceSwapCount(table.board, true)); });
}

void BruteForce_OneSwap(benchmark::State& state) {
    Run(state, [](Table& table) {
        benchmark::DoNotOptimize(BruteForceSwapMakesLine(table.board, table.swapA, table.swapB));
    });
}

void Finder_HasPossibleMove(benchmark::State& state) {
    Run(state,
        [](Table& table) { benchmark::DoNotOptimize(table.finder.HasPossibleMove(0, kSize, 0, kSize)); });
}

// The same after a swap and its undoing, as the move evaluator tries a move: the two rows it stamped are read
// again, the rest of what the search read is kept.
void Finder_HasPossibleMoveAfterSwap(benchmark::State& state) {
    Run(state, [](Table& table) {
        table.board.SwapCells(0, kSize / 2, 1, kSize / 2);
        table.board.SwapCells(0, kSize / 2, 1, kSize / 2);
        benchmark::DoNotOptimize(table.finder.HasPossibleMove(0, kSize, 0, kSize));
    });
}

// The same with every block written again as it was, so that the search reads every row it comes to, as
// after a cascade.
void Finder_HasPossibleMoveAfterEveryRowChanged(benchmark::State& state) {
    Run(state, [](Table& table) {
        for (BoardCell* cell : table.board.Cells) {
            cell->SetLevel(cell->Level);
        }
        benchmark::DoNotOptimize(table.finder.HasPossibleMove(0, kSize, 0, kSize));
    });
}

// The floor of the one above: only the writes that stamp every row, so that the search's own share is the
// difference of the two.
void Floor_StampEveryRow(benchmark::State& state) {
    Run(state, [](Table& table) {
        for (BoardCell* cell : table.board.Cells) {
            cell->SetLevel(cell->Level);
        }
        benchmark::DoNotOptimize(table.board.Changes().Count());
    });
}

void Finder_GetPossibleSwaps(benchmark::State& state) {
    Run(state, [](Table& table) {
        benchmark::DoNotOptimize(table.finder.GetPossibleSwaps(0, kSize, 0, kSize).size());
        table.finder.ReleaseGroups();
    });
}

// The swap list before ranking, each shape's SwapTest tried cell by cell at every block with a move: the
// plain reference of the window search below.
void ShapeByShape_SwapCandidates(benchmark::State& state) {
    LineMoveSearch lineMoves;
    std::vector<BoardPoint> movers;
    movers.reserve(kSize * kSize);
    Run(state, [&](Table& table) {
        movers.clear();
        lineMoves.CollectMovers(table.board, 0, kSize, 0, kSize, movers);
        for (std::int32_t i = 0; i < table.finder.ShapeCount(); ++i) {
            for (const BoardPoint p : movers) {
                table.finder.CheckCell(*table.finder.GetShape(i), p.X, p.Y, 0, kSize, 0, kSize, false);
            }
        }
        benchmark::DoNotOptimize(table.finder.Groups().size());
        table.finder.ReleaseGroups();
    });
}

void Finder_CollectSwapCandidates(benchmark::State& state) {
    Run(state, [](Table& table) {
        benchmark::DoNotOptimize(table.finder.CollectSwapCandidates(0, kSize, 0, kSize).size());
        table.finder.ReleaseGroups();
    });
}

// The standing patterns of a settled board, each searching shape's FindPatternAt at every block: the plain
// reference of the window search below.
void ShapeByShape_StandingPatterns(benchmark::State& state) {
    Run(state, [](Table& table) {
        bool any = false;
        for (std::int32_t i = 0; i < table.finder.ShapeCount(); ++i) {
            const MatchShape& shape = *table.finder.GetShape(i);
            for (std::int32_t y = 0; y < kSize && shape.UsedInMoveSearch(); ++y) {
                for (std::int32_t x = 0; x < kSize; ++x) {
                    const BoardCell* cell = table.board.GetCell(x, y);
                    any = any || shape.FindPatternAt({x, y}, cell->GetMatchType()) != nullptr;
                }
            }
        }
        benchmark::DoNotOptimize(any);
    });
}

void Finder_HasAnyPattern(benchmark::State& state) {
    Run(state,
        [](Table& table) { benchmark::DoNotOptimize(table.finder.HasAnyPattern(0, kSize, 0, kSize)); });
}

// The same answer in plain records, as the auto-play takes it.
void Finder_FindPossibleSwaps(benchmark::State& state) {
    Run(state, [](Table& table) {
        benchmark::DoNotOptimize(table.finder.FindPossibleSwaps(0, kSize, 0, kSize).size());
    });
}

void Finder_CanSwapMatch(benchmark::State& state) {
    Run(state,
        [](Table& table) { benchmark::DoNotOptimize(table.finder.CanSwapMatch(table.swapA, table.swapB)); });
}

// The auto-play's one decision: the ranked possible swaps, each scored as if tried on the board, and the
// choice.
void Advisor_ChooseMove(benchmark::State& state) {
    AITable aiTable;
    aiTable.BestYLowPosPoint = 10;
    for (std::int32_t level = 1; level <= 3; ++level) {
        aiTable.AIBlockPointDataList.push_back({100 * level, AIPointKind::MakeBlock,
                                                static_cast<VezidErereBlockType>(level), GimmickType::None,
                                                PropType::None});
    }
    IngameRandom random;
    random.Init(7);
    std::map<const Table*, MoveEvaluator> evaluators;
    for (const auto& table : Tables(state.range(0) != 0)) {
        evaluators[table.get()].Init(nullptr, &table->board, &random, &aiTable);
    }
    Run(state, [&](Table& table) {
        MoveEvaluator& evaluator = evaluators[&table];
        const SwapCandidateList& swaps = table.finder.FindPossibleSwaps(0, kSize, 0, kSize);
        if (!swaps.empty()) {
            evaluator.Evaluate(swaps);
            benchmark::DoNotOptimize(evaluator.PickBest());
        }
    });
}

// Argument 0: playable boards; 1: deadlocked boards, where no move exists.
BENCHMARK(Floor_CopyCells)->Arg(0)->Arg(1);
BENCHMARK(BruteForce_AllSwaps)->Arg(0)->Arg(1);
BENCHMARK(BruteForce_FirstSwap)->Arg(0)->Arg(1);
BENCHMARK(BruteForce_OneSwap)->Arg(0)->Arg(1);
BENCHMARK(Finder_HasPossibleMove)->Arg(0)->Arg(1);
BENCHMARK(Finder_HasPossibleMoveAfterSwap)->Arg(0)->Arg(1);
BENCHMARK(Finder_HasPossibleMoveAfterEveryRowChanged)->Arg(0)->Arg(1);
BENCHMARK(Floor_StampEveryRow)->Arg(0)->Arg(1);
BENCHMARK(Finder_GetPossibleSwaps)->Arg(0)->Arg(1);
BENCHMARK(Finder_FindPossibleSwaps)->Arg(0)->Arg(1);
BENCHMARK(Finder_CanSwapMatch)->Arg(0)->Arg(1);
BENCHMARK(ShapeByShape_SwapCandidates)->Arg(0)->Arg(1);
BENCHMARK(Finder_CollectSwapCandidates)->Arg(0)->Arg(1);
BENCHMARK(ShapeByShape_StandingPatterns)->Arg(0)->Arg(1);
BENCHMARK(Finder_HasAnyPattern)->Arg(0)->Arg(1);
BENCHMARK(Advisor_ChooseMove)->Arg(0)->Arg(1);

}  // namespace
}  // namespace kx::bench
