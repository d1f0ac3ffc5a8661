#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "tests/content/support/StageAutoPlay.h"
#include "tests/support/AllocationCounter.h"

// Whole stages auto-played headless with the presentation off. The plain baseline is the one complete move
// of the board rules (BM_CompleteMove/0, linked into this program), measured in the same run: moves per
// second here over moves per second there is the cost of the in-game flow around the rules.
namespace kx::bench {
namespace {

std::string DataDir() {
    const char* source = std::getenv("KX_SOURCE_DIR");
    return std::string(source != nullptr ? source : KX_DEFAULT_SOURCE_DIR) + "/data";
}

}  // namespace

// The game's tables, read once for every benchmark of the program.
test::ContentTables& Tables() {
    static test::ContentTables tables(DataDir());
    return tables;
}

namespace {

// Arg: field level.
void BM_AutoPlayStage(benchmark::State& state) {
    test::ContentTables& tables = Tables();
    if (!tables.IsLoaded()) {
        state.SkipWithError(tables.Error().c_str());
        return;
    }
    const auto stages = tables.FieldStages();
    const auto level = static_cast<std::size_t>(state.range(0));
    if (level < 1 || level > stages.size()) {
        state.SkipWithError("no such field level");
        return;
    }
    test::StageAutoPlayer player;
    std::int64_t moves = 0;
    std::int32_t seed = 1;
    const long allocationsBefore = testsupport::AllocationCount();
    for (auto _ : state) {
        const test::AutoPlayResult result =
            player.Play(stages[level - 1].first, stages[level - 1].second, seed++);
        moves += result.Turns;
        benchmark::DoNotOptimize(result.Cleared);
    }
    state.counters["stages_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["moves_per_s"] =
        benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
    // Set-up and play together: what a stage costs the heap.
    state.counters["allocs_per_stage"] =
        benchmark::Counter(static_cast<double>(testsupport::AllocationCount() - allocationsBefore) /
                           static_cast<double>(state.iterations()));
}
BENCHMARK(BM_AutoPlayStage)->Arg(1)->Arg(16)->Arg(41)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kx::bench
