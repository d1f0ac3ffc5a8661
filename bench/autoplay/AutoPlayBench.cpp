#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "bench/autoplay/BenchStages.h"
#include "bench/board_rules/MoveBenchStage.h"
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

test::ContentTables& Tables() {
    static test::ContentTables tables(DataDir());
    return tables;
}

std::optional<std::pair<std::int32_t, std::uint32_t>> FieldStageOf(benchmark::State& state) {
    if (!Tables().IsLoaded()) {
        state.SkipWithError(Tables().Error().c_str());
        return std::nullopt;
    }
    const auto stages = Tables().FieldStages();
    const auto level = static_cast<std::size_t>(state.range(0));
    if (level < 1 || level > stages.size()) {
        state.SkipWithError("no such field level");
        return std::nullopt;
    }
    return stages[level - 1];
}

namespace {

// Arg: field level.
void BM_AutoPlayStage(benchmark::State& state) {
    const auto stage = FieldStageOf(state);
    if (!stage) {
        return;
    }
    test::StageAutoPlayer player;
    std::int64_t moves = 0;
    std::int32_t seed = 1;
    const long allocationsBefore = testsupport::AllocationCount();
    for (auto _ : state) {
        const test::AutoPlayResult result = player.Play(stage->first, stage->second, seed++);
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

// The same stages with the baseline played beside them: after every block of stages, as many complete moves
// as those stages played. The machine's speed drifts by a third within seconds, so two benchmarks run one
// after the other can disagree by that much; blocks of a few milliseconds each keep both sides on the same
// machine state while each still runs with its own data in the caches. Reported time is the stages' alone.
void BM_AutoPlayStagePaired(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int kStagesPerBlock = 64;
    const auto stage = FieldStageOf(state);
    if (!stage) {
        return;
    }
    test::StageAutoPlayer player;
    MoveBenchStage baseline(true);
    for (int i = 0; i < 200; ++i) {
        baseline.PlayMove();
    }
    std::int64_t moves = 0;
    std::int64_t blockMoves = 0;
    int blockStages = 0;
    Clock::duration stageTime{};
    Clock::duration baselineTime{};
    std::int32_t seed = 1;
    const auto playBaseline = [&] {
        const Clock::time_point start = Clock::now();
        for (std::int64_t i = 0; i < blockMoves; ++i) {
            baseline.PlayMove();
        }
        baselineTime += Clock::now() - start;
        blockMoves = 0;
        blockStages = 0;
    };
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const test::AutoPlayResult result = player.Play(stage->first, stage->second, seed++);
        const Clock::duration took = Clock::now() - start;
        benchmark::DoNotOptimize(result.Cleared);
        state.SetIterationTime(std::chrono::duration<double>(took).count());
        stageTime += took;
        moves += result.Turns;
        blockMoves += result.Turns;
        if (++blockStages == kStagesPerBlock) {
            playBaseline();
        }
    }
    playBaseline();
    // Moves a second in stages over complete moves a second, both over the same moves' count.
    state.counters["ratio_to_complete_move"] = std::chrono::duration<double>(baselineTime).count() /
                                               std::chrono::duration<double>(stageTime).count();
    state.counters["moves_per_s"] =
        static_cast<double>(moves) / std::chrono::duration<double>(stageTime).count();
}
BENCHMARK(BM_AutoPlayStagePaired)->Arg(1)->Arg(16)->Arg(41)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kx::bench
