// Entering a stage headless: the start parameters read from the tables, the in-game controller set up and
// its frames stepped until the stage waits for the player's first input, then left. The plain baseline, in
// the same run, is the board set-up alone: the same start parameters read into a board model.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "bench/autoplay/BenchStages.h"
#include "board/BoardModel.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Node.h"
#include "ingame/controller/IngameLogicController.h"
#include "ingame/player/IngamePlayer.h"
#include "ingame/setup/StageSetupBuilder.h"
#include "tests/content/support/StageAutoPlay.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/HeadlessControllerHost.h"

namespace kx::bench {

namespace {

// The most frames one entry may take before the benchmark gives up on it.
constexpr int kFrameBudget = 600;

// Adds nothing to a component; it gives the controller's host one that sits on a node.
class RoutineHost final : public engine::Cloneable<RoutineHost> {};

using HeadlessHost = testsupport::HeadlessControllerHost;

// The start parameters of a field level, or none when the tables lack it.
bool StartParamsOf(benchmark::State& state, IngameStartParams& params) {
    const auto stage = FieldStageOf(state);
    if (!stage) {
        // Both ways of returning false leave the benchmark marked as skipped, so a caller only has
        // to return.
        return false;
    }
    params.FieldLevel = stage->first;
    params.PlayerData.PlayerId = IngamePlayerManager::kFirstPlayerId;
    // This also leaves the setup filled in the caller's parameters; the timed loops copy them and
    // fill the copy again.
    if (!StageSetupBuilder::FillStageSetupByUID(params, stage->second)) {
        state.SkipWithError("the stage cannot be set up");
        return false;
    }
    return true;
}

// Arg: field level.
void BM_BoardSetup(benchmark::State& state) {
    IngameStartParams params;
    if (!StartParamsOf(state, params)) {
        return;
    }
    // Levels count from 1 and the list from 0, so level 16 is entry 15. StartParamsOf has already
    // checked the range.
    const std::uint32_t stageUID =
        Tables().FieldStages()[static_cast<std::size_t>(state.range(0)) - 1].second;
    for (auto _ : state) {
        // A new copy for each pass keeps one fill from building on the last; the copying is part
        // of the measured time.
        IngameStartParams read = params;
        benchmark::DoNotOptimize(StageSetupBuilder::FillStageSetupByUID(read, stageUID));
        const IngameStageSetup& setup = read.StageSetup;
        BoardModel board;
        // The board gets its size first, then the portals and the cells that lie on it.
        board.Setup(setup.SizeX, setup.SizeY, !setup.Portals.empty());
        board.SetupPortals(setup.Portals);
        board.ApplyStageCells(setup.Cells);
        // Using a cell of the board keeps the compiler from dropping the set-up as unused.
        benchmark::DoNotOptimize(board.GetCell(0, 0));
    }
}
BENCHMARK(BM_BoardSetup)->Arg(1)->Arg(16)->Arg(41)->Unit(benchmark::kMicrosecond);

// Arg: field level.
void BM_EnterStage(benchmark::State& state) {
    IngameStartParams params;
    if (!StartParamsOf(state, params)) {
        return;
    }
    const std::uint32_t stageUID =
        Tables().FieldStages()[static_cast<std::size_t>(state.range(0)) - 1].second;
    // The engine, the backend and the host node are made once and serve all the entries. Their
    // cost is in neither the time nor the allocation count, which starts after them.
    engine::Engine engine;
    engine::HeadlessBackend backend(engine, 0.25);
    HeadlessHost host;
    host.Host = engine::Node::Create("enter")->AddComponent<RoutineHost>();
    std::int64_t frames = 0;
    std::int32_t seed = 1;
    const long allocationsBefore = testsupport::AllocationCount();
    for (auto _ : state) {
        IngameStartParams read = params;
        benchmark::DoNotOptimize(StageSetupBuilder::FillStageSetupByUID(read, stageUID));
        // Set after the fill so that the fill cannot replace it. The seeds run 1, 2, 3 and on, so
        // entries differ from each other but a repeated run meets the same ones.
        read.StageSetup.RandomSeed = seed++;
        IngameControllerServices services;
        services.Host = &host;
        IngameLogicController controller;
        controller.Initialize(std::move(services));
        controller.StartStage(read);
        controller.StartGame();
        // The state is tested before each step, so a stage that already waits for input costs no
        // frame. The loop does not test after its last step, which is why the state is looked at
        // again below.
        for (int frame = 0; frame < kFrameBudget; ++frame) {
            if (controller.Machine()->GetCurrentStateId() == IngameState::InputIdle) {
                break;
            }
            backend.Step(1);
            controller.TickFrame();
            ++frames;
        }
        if (controller.Machine()->GetCurrentStateId() != IngameState::InputIdle) {
            // Breaking out of the benchmark's loop is allowed here because the run has been marked
            // as skipped.
            state.SkipWithError("the stage never waited for input");
            break;
        }
        // Leaving the stage counts towards the entry's time and allocations.
        controller.Release();
    }
    const double iterations = static_cast<double>(state.iterations());
    // An average over the entries: 50 frames in 10 entries give 5. The test for zero covers a run
    // that ended before completing an iteration.
    state.counters["frames_to_input"] = iterations > 0 ? static_cast<double>(frames) / iterations : 0;
    state.counters["allocs_per_entry"] =
        iterations > 0 ? static_cast<double>(testsupport::AllocationCount() - allocationsBefore) / iterations
                       : 0;
}
BENCHMARK(BM_EnterStage)->Arg(1)->Arg(16)->Arg(41)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kx::bench
