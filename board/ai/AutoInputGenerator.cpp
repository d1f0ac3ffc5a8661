#include "board/ai/AutoInputGenerator.h"

namespace kx {

bool AutoInputGenerator::OnGenerate(const MatchGroupList& groups) {
    if (evaluator_ == nullptr || context_.Board == nullptr || context_.InputActions == nullptr) {
        return false;
    }
    evaluator_->Evaluate(groups);
    const std::optional<MoveTally> tally = evaluator_->PickBest();
    if (!tally) {
        return false;
    }
    const MatchGroup& group = *tally->Group;
    const BoardCell* from = context_.Board->GetCell(group.From.X, group.From.Y);
    const BoardCell* to = context_.Board->GetCell(group.To.X, group.To.Y);
    if (from == nullptr || to == nullptr) {
        return false;
    }
    context_.InputActions->QueueSwapBlock(from->BlockId, to->BlockId);
    return true;
}

}  // namespace kx
