/*
 * Builds a settled board with its gravity, finder, resolver and render manager, then plays whole
 * moves on it. A move picks a matching swap, resolves it, and alternates falling with resolving
 * until nothing is left to do. The board carries over from one move to the next, so successive
 * calls play one continuing game.
 */
#include "bench/board_rules/MoveBenchStage.h"

namespace kx::bench {

MoveBenchStage::MoveBenchStage(bool headless) {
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
    // Sized once here, so that CopyBoard only assigns cells and the vector never grows while it is
    // timed.
    copy.resize(board.Cells.size());
}
MoveBenchStage::~MoveBenchStage() {
    render.FlushDirects();
    resolver.Release();
    finder.Release();
}

void MoveBenchStage::PlayMove() {
    if (!resolver.HasPossibleMove()) {
        resolver.ShuffleAll(0, kSize, 0, kSize, true);
    }
    // 162 tries cover both directions of all 81 cells: the direction follows the parity of the
    // try, and 81 is odd, so a cell tried downwards at try 0 is tried to the right at try 81.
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
            // Going back to gravity first means pending makes are processed only once a pass finds
            // no more merges; the move ends when there are none of those either.
            resolver.EndResolve();
            continue;
        }
        if (!resolver.ProcessPendingMakes()) {
            break;
        }
    }
    render.FlushDirects();
}

void MoveBenchStage::CopyBoard() {
    for (std::size_t i = 0; i < copy.size(); ++i) {
        copy[i] = *board.Cells[i];
    }
}

}  // namespace kx::bench
