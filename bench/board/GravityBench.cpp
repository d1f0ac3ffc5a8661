/*
 * Times one full step-down on a settled board, once through the plain reference and once through
 * the real gravity. Both benchmarks build their own stage from the same seed and hand their
 * step-down to a shared runner, which empties the same six cells before each call. Without that, a
 * settled board would give the next step-down nothing to do. The runner also reports the
 * allocations made per iteration.
 */
#include <benchmark/benchmark.h>

#include "board/rules/BoardGravity.h"
#include "ingame/IngameRandom.h"
#include "tests/board/rules/PlainGravity.h"
#include "tests/support/AllocationCounter.h"

// One step-down after a move's worth of holes, against the plain step-down that visits every position in
// every turn (the same rules, measured in the same run).
namespace kx::bench {
namespace {

constexpr std::int32_t kSize = 9;
// Shaped like two cleared lines: columns 2 to 4 of row 6, and rows 3 to 5 of column 6.
constexpr BoardPoint kHoles[] = {{2, 6}, {3, 6}, {4, 6}, {6, 3}, {6, 4}, {6, 5}};

// A 9 x 9 stage of five colours fed from the top row. Arg 1 adds a portal pair and bricks for slides.
struct Stage {
    explicit Stage(bool gimmicks) {
        random.Init(12345);
        board.Setup(kSize, kSize, gimmicks);
        for (CellLayout* layout : board.Layouts) {
            layout->Usable = CellUsableType::Usable;
        }
        for (std::int32_t x = 0; x < kSize; ++x) {
            board.SetSupplyType(x, 0, SupplyType::Normal);
        }
        gravity.Init(&board, &random, nullptr);
        gravity.LinkDefaultFall();
        BlockSpawnRule* rule = gravity.AddSpawnRule(SpawnMode::Global, 0, 0);
        for (std::int32_t c = 0; c < 5; ++c) {
            rule->AddEntry(SpawnMode::Global, static_cast<BlockType>(ToInt(BlockType::Red) + c),
                           GimmickType::Normal, PropType::None, 0, 0, 0, 0, 0, 1.0f);
        }
        gravity.ResetSpawnRules();
        if (gimmicks) {
            board.SetupPortals({{1, 4, 7, 6}});
            for (const BoardPoint p : {BoardPoint{1, 5}, BoardPoint{7, 5}, BoardPoint{4, 2}}) {
                board.GetCell(p.X, p.Y)->SetBlock(BlockType::Gimmick, GimmickType::G_Brick, PropType::None,
                                                  99, 0, 0, 0, 0);
            }
        }
        // Fills and settles the board before the first holes are punched, so it has to come after
        // the supply row, spawn rule, portals and bricks are in place.
        gravity.SettleInitialBoard();
    }

    void PunchHoles() {
        for (const BoardPoint p : kHoles) {
            board.ResetCell(board.GetCell(p.X, p.Y));
        }
    }

    // Gravity is given pointers to the two members above it; declared last, it is destroyed first,
    // while both still exist.
    IngameRandom random;
    BoardModel board;
    BoardGravity gravity;
};

template <class StepDown>
void Run(benchmark::State& state, Stage& stage, StepDown stepDown) {
    // These untimed rounds come before the allocation count is read, so whatever the first
    // step-downs allocate once is left out of the reported figure.
    for (int i = 0; i < 100; ++i) {
        stage.PunchHoles();
        stepDown();
    }
    const long before = testsupport::AllocationCount();
    for (auto _ : state) {
        // Punching is inside the timed loop, so its cost is part of both results alike.
        stage.PunchHoles();
        benchmark::DoNotOptimize(stepDown());
    }
    state.counters["allocs_per_step_down"] =
        benchmark::Counter(static_cast<double>(testsupport::AllocationCount() - before) /
                           static_cast<double>(state.iterations()));
}

void BM_PlainStepDown(benchmark::State& state) {
    Stage stage(state.range(0) != 0);
    testing::PlainGravity plain(stage.board, stage.gravity);
    Run(state, stage, [&] { return plain.FullStepDown(true); });
}
BENCHMARK(BM_PlainStepDown)->Arg(0)->Arg(1);

void BM_StepDown(benchmark::State& state) {
    Stage stage(state.range(0) != 0);
    Run(state, stage, [&] { return stage.gravity.FullStepDown(true); });
}
BENCHMARK(BM_StepDown)->Arg(0)->Arg(1);

}  // namespace
}  // namespace kx::bench
