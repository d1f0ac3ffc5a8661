#include <benchmark/benchmark.h>

#include "bench/board_rules/MoveBenchStage.h"
#include "tests/support/AllocationCounter.h"

namespace kx::bench {
namespace {

void BM_CopyBoard(benchmark::State& state) {
    MoveBenchStage stage(true);
    for (auto _ : state) {
        stage.CopyBoard();
        benchmark::DoNotOptimize(stage.copy.data());
    }
}
BENCHMARK(BM_CopyBoard);

// One complete move: swap, resolve, gravity, refill, until settled. Arg 1: directs queued and flushed as the
// presentation would take them; arg 0: headless, as in a replay.
void BM_CompleteMove(benchmark::State& state) {
    MoveBenchStage stage(state.range(0) == 0);
    for (int i = 0; i < 200; ++i) {
        stage.PlayMove();
    }
    const long before = testsupport::AllocationCount();
    for (auto _ : state) {
        stage.PlayMove();
    }
    state.counters["allocs_per_move"] =
        benchmark::Counter(static_cast<double>(testsupport::AllocationCount() - before) /
                           static_cast<double>(state.iterations()));
}
BENCHMARK(BM_CompleteMove)->Arg(0)->Arg(1);

// The resolve pass that ends every settle: the board read for standing patterns, and none found. Against
// BM_CopyBoard, in the same run.
void BM_ResolveSettledBoard(benchmark::State& state) {
    MoveBenchStage stage(true);
    for (int i = 0; i < 200; ++i) {
        stage.PlayMove();
    }
    const long before = testsupport::AllocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(stage.resolver.ResolveMovedMerges());
    }
    state.counters["allocs_per_pass"] =
        benchmark::Counter(static_cast<double>(testsupport::AllocationCount() - before) /
                           static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ResolveSettledBoard);

}  // namespace
}  // namespace kx::bench
