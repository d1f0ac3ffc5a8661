/*
 * Has the evaluator score the swaps, then queues its pick by the ids of the blocks now at the two
 * ends.
 */
#include "board/ai/AutoInputGenerator.h"

namespace kx {

bool AutoInputGenerator::OnGenerate(const SwapCandidateList& swaps) {
    if (evaluator_ == nullptr || context_.Board == nullptr || context_.InputActions == nullptr) {
        return false;
    }
    // PickBestMove chooses among the moves stored here and then forgets them, so each pick needs
    // its own Evaluate first.
    evaluator_->Evaluate(swaps);
    // Only the move is wanted, not the tally that explains it.
    const std::optional<SwapCandidate> chosen = evaluator_->PickBestMove();
    if (!chosen) {
        return false;
    }
    const SwapCandidate& move = *chosen;
    const BoardCell* from = context_.Board->GetCell(move.From.X, move.From.Y);
    const BoardCell* to = context_.Board->GetCell(move.To.X, move.To.Y);
    if (from == nullptr || to == nullptr) {
        return false;
    }
    context_.InputActions->QueueSwapBlock(from->BlockId, to->BlockId);
    return true;
}

}  // namespace kx
