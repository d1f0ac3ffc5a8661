/*
 * Swaps two movable blocks of the window and queues a direct that shows it. OnCanUse judges the
 * choice, OnExecute writes the board first and then builds the direct from the result. The swap
 * counts as done even when there is no render manager or direct data.
 */
#include "ingame/skills/effects/BlockExchangeSkillEffect.h"

#include "board/BoardModel.h"
#include "board/directs/SnapshotDirectData.h"
#include "board/rules/MatchResolver.h"
#include "ingame/player/IngameSkillSlot.h"

namespace kx {

bool BlockExchangeSkillEffect::OnCanUse(const IngameSkillSlot&, std::uint32_t blockId1,
                                        std::uint32_t blockId2) {
    const BoardCell* a = Board().FindCellById(blockId1);
    const BoardCell* b = Board().FindCellById(blockId2);
    // Two failed lookups are also equal, so the null test limits this refusal to one real block
    // chosen twice. An id that finds no cell passes here, while OnExecute needs both.
    if (a != nullptr && a == b) {
        return false;
    }
    if (a != nullptr && (!IsInWindow(*a) || !a->IsMovableBlock())) {
        return false;
    }
    return b == nullptr || (IsInWindow(*b) && b->IsMovableBlock());
}

bool BlockExchangeSkillEffect::OnExecute(const IngameSkillSlot&, std::uint32_t blockId1,
                                         std::uint32_t blockId2, engine::Vec3, SkillUseContext) {
    BoardModel& board = Board();
    BoardCell* a = board.FindCellById(blockId1);
    BoardCell* b = board.FindCellById(blockId2);
    // A replayed record that no longer names two blocks must not corrupt the board.
    if (a == nullptr || b == nullptr || a == b) {
        return false;
    }
    // Both places are copied before the first write, so the second does not depend on what SetCell
    // does to a cell. With a at (2, 3) and b at (5, 1), b goes to (2, 3) and a to (5, 1).
    const BoardPoint pa = a->Position;
    const BoardPoint pb = b->Position;
    board.SetCell(pa.X, pa.Y, b);
    board.SetCell(pb.X, pb.Y, a);
    if (IRenderManager* render = Refs().RenderManager) {
        if (auto data = render->GetDirectData<DirectBlockExchangeData>()) {
            data->Set(board.ActiveX0, board.ActiveX1, board.ActiveY0, board.GetActiveBottom(),
                      BlockSnapshot::Create(*a, 0.0f), BlockSnapshot::Create(*b, 0.0f));
            render->EnqueueDirect(std::move(data));
        }
    }
    return true;
}

}  // namespace kx
