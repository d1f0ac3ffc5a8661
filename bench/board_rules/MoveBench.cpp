#include <benchmark/benchmark.h>

#include <vector>

#include "board/MatchFinder.h"
#include "board/directs/HeadlessRenderManager.h"
#include "board/rules/BoardGravity.h"
#include "board/rules/MatchResolver.h"
#include "ingame/IngameRandom.h"
#include "tests/support/AllocationCounter.h"

namespace kx::bench {
namespace {

constexpr std::int32_t kSize = 9;

// The rules counted nowhere: a session that answers as a stage without missions does.
class QuietSession final : public IBoardRulesSession {
public:
    std::int32_t FindMissionIndex(BlockType, GimmickType, PropType, std::int32_t) const override {
        return -1;
    }
    bool IsMissionComplete(std::int32_t) const override { return true; }
    bool TryIncMissionCount(std::int32_t) override { return false; }
    std::int32_t GetMissionMergeLevel(std::int32_t) const override { return 0; }
    void IncChainStep() override {}
    std::int64_t GetBlockPoint(std::int32_t level) const override { return 10 + level; }
    void AddScore(std::int64_t points) override { score_ += points; }
    std::int64_t GetScore() const override { return score_; }
    bool TryAddRewardMaterial(std::int32_t) override { return false; }
    bool IsFinishTime() const override { return false; }
    float GetSpawnMatchChance() const override { return 0.0f; }
    std::int32_t GetFieldLevel() const override { return 1; }

private:
    std::int64_t score_ = 0;
};

// A 9 x 9 stage board of five colours, settled, with every rule object wired as in a stage.
struct Stage {
    explicit Stage(bool headless) {
        random.Init(12345);
        board.Setup(kSize, kSize, false);
        for (std::int32_t y = 0; y < kSize; ++y) {
            for (std::int32_t x = 0; x < kSize; ++x) {
                board.GetCellLayout(x, y)->Usable = CellUsableType::Usable;
            }
        }
        for (std::int32_t x = 0; x < kSize; ++x) {
            board.SetSupplyType(x, 0, SupplyType::Normal);
        }
        render.Init(&board);
        render.SetHeadless(headless);
        finder.Init(&board, nullptr);
        gravity.Init(&board, &random, &session);
        gravity.LinkDefaultFall();
        BlockSpawnRule* rule = gravity.AddSpawnRule(SpawnMode::Global, 0, 0);
        for (std::int32_t c = 0; c < 5; ++c) {
            rule->AddEntry(SpawnMode::Global, static_cast<BlockType>(ToInt(BlockType::Red) + c),
                           GimmickType::Normal, PropType::None, 0, 0, 0, 0, 0, 1.0f);
        }
        gravity.ResetSpawnRules();
        gravity.SettleInitialBoard();
        resolver.Init(&board, &session, &gravity, &render, &finder, &random);
        copy.resize(board.Cells.size());
    }
    ~Stage() {
        render.FlushDirects();
        resolver.Release();
        finder.Release();
    }

    // Finds the next swap that makes a match, from a rolling start, and plays it until the board settles.
    void PlayMove() {
        if (!resolver.HasPossibleMove()) {
            resolver.ShuffleAll(0, kSize, 0, kSize, true);
        }
        for (std::int32_t tries = 0; tries < 2 * kSize * kSize; ++tries) {
            const std::int32_t index = next++ % (kSize * kSize);
            const BoardPoint a{index % kSize, index / kSize};
            const BoardPoint b = (tries & 1) != 0 ? BoardPoint{a.X + 1, a.Y} : BoardPoint{a.X, a.Y + 1};
            if (board.GetCell(b.X, b.Y) != nullptr && finder.CanSwapMatch(a, b)) {
                board.SwapCells(a.X, a.Y, b.X, b.Y);
                resolver.ResolveSwapMerge(a, b);
                resolver.ReleaseCellLists();
                break;
            }
        }
        for (;;) {
            if (gravity.FullStepDown()) {
                render.QueueFullStepDownDirect(0);
            }
            if (resolver.ResolveMovedMerges()) {
                resolver.EndResolve();
                continue;
            }
            if (!resolver.ProcessPendingMakes()) {
                break;
            }
        }
        render.FlushDirects();
    }

    void CopyBoard() {
        for (std::size_t i = 0; i < copy.size(); ++i) {
            copy[i] = *board.Cells[i];
        }
    }

    IngameRandom random;
    QuietSession session;
    BoardModel board;
    HeadlessRenderManager render;
    MatchFinder finder;
    BoardGravity gravity;
    MatchResolver resolver;
    std::vector<BoardCell> copy;
    std::int32_t next = 0;
};

void BM_CopyBoard(benchmark::State& state) {
    Stage stage(true);
    for (auto _ : state) {
        stage.CopyBoard();
        benchmark::DoNotOptimize(stage.copy.data());
    }
}
BENCHMARK(BM_CopyBoard);

// One complete move: swap, resolve, gravity, refill, until settled. Arg 1: directs queued and flushed as the
// presentation would take them; arg 0: headless, as in a replay.
void BM_CompleteMove(benchmark::State& state) {
    Stage stage(state.range(0) == 0);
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
    Stage stage(true);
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
