/*
 * Gives the skill effects their shared frame: public calls check the slot, and where needed the
 * board and resolver, before they reach the virtual hook of the concrete effect. Init must succeed
 * before an effect can execute, and Release takes the references away again. The protected helpers
 * pick cells, shuffle them and change or hit them. The change and hit helpers act on the board at
 * once, then queue a direct holding snapshots when a render manager is present, so the board
 * result does not depend on the presentation.
 */
#include "ingame/skills/SkillEffectBase.h"

#include "board/BoardModel.h"
#include "board/rules/MatchResolver.h"
#include "foundation/singleton/SingletonHelper.h"
#include "ingame/IngameRandom.h"
#include "ingame/player/IngameSkillSlot.h"
#include "ingame/skills/SkillDirectEventData.h"

namespace kx {

namespace {
// A starting reservation, not a limit: a 33rd candidate simply makes the vector grow.
constexpr std::size_t kCandidateCapacity = 32;
}

SkillEffectBase::SkillEffectBase() {
    Candidates.reserve(kCandidateCapacity);
}

bool SkillEffectBase::Init(const SkillEffectRefs& refs) {
    if (!refs.IsUsable()) {
        return false;
    }
    // Stored before OnInit runs, so that hook can already use Board() and Resolver().
    refs_ = refs;
    OnInit();
    return true;
}

void SkillEffectBase::Release() {
    // Cleared before OnRelease runs, so an override must not call Board() or Resolver() there:
    // both dereference pointers that are null by then.
    refs_ = {};
    OnRelease();
}

bool SkillEffectBase::Execute(const IngameSkillSlot* skillSlot, std::uint32_t blockId1,
                              std::uint32_t blockId2, engine::Vec3 position, SkillUseContext context) {
    // The tests short-circuit in this order, so OnExecute gets a real slot and may use Board() and
    // Resolver() without checking them.
    return skillSlot != nullptr && refs_.IsUsable() &&
           OnExecute(*skillSlot, blockId1, blockId2, position, context);
}

bool SkillEffectBase::CanUse(const IngameSkillSlot* skillSlot, std::uint32_t blockId1,
                             std::uint32_t blockId2) {
    return skillSlot != nullptr && refs_.IsUsable() && OnCanUse(*skillSlot, blockId1, blockId2);
}

bool SkillEffectBase::CheckFirstTarget(const IngameSkillSlot* skillSlot, std::uint32_t blockId) {
    return skillSlot != nullptr && OnCheckFirstTarget(*skillSlot, blockId);
}

bool SkillEffectBase::CheckSecondTarget(const IngameSkillSlot* skillSlot, std::uint32_t firstBlockId,
                                        std::uint32_t secondBlockId) {
    return skillSlot != nullptr && OnCheckSecondTarget(*skillSlot, firstBlockId, secondBlockId);
}

// Appends to both lists and leaves them untouched for a null slot or an effect without its
// references. Cells are visited column by column, with the upper bounds excluded.
void SkillEffectBase::CollectTargets(const IngameSkillSlot* skillSlot, std::vector<BoardCell*>& selectable,
                                     std::vector<BoardCell*>& others) {
    if (skillSlot == nullptr || !refs_.IsUsable()) {
        return;
    }
    const BoardModel& board = Board();
    for (std::int32_t x = board.ActiveX0; x < board.ActiveX1; ++x) {
        for (std::int32_t y = board.ActiveY0; y < board.ActiveY1; ++y) {
            BoardCell* cell = board.GetCell(x, y);
            if (cell == nullptr || !board.IsInActiveArea(x, y)) {
                continue;
            }
            // The second block id is 0, so each cell is judged as a first target alone. Rows from
            // GetActiveBottom() on are never selectable: with an active range of 0 to 10 and a
            // bottom of 8, cells in rows 8 and 9 go to the others without OnCanUse being asked.
            const bool target =
                y < board.GetActiveBottom() && cell->HasBlock() && OnCanUse(*skillSlot, cell->BlockId, 0);
            (target ? selectable : others).push_back(cell);
        }
    }
}

bool SkillEffectBase::IsInWindow(const BoardCell& cell) const {
    return Board().IsInActiveArea(cell.Position.X, cell.Position.Y);
}

bool SkillEffectBase::IsValidSingleTarget(const IngameSkillSlot& skillSlot, const BoardCell* cell) const {
    if (cell == nullptr || cell->BlockType == BlockType::None || cell->BlockType == BlockType::Unusable ||
        !IsInWindow(*cell)) {
        return false;
    }
    // Only this kind also turns down empty cells and walls or power gimmicks; for other kinds an
    // Empty cell inside the window passes.
    if (skillSlot.GetBehaviourType() == SkillEffectType::BlockDestroyOnce) {
        return cell->BlockType != BlockType::Empty && !cell->IsWallOrPowerGimmick();
    }
    return true;
}

void SkillEffectBase::CollectColourBlocks(BlockType blockType, std::int32_t x0, std::int32_t x1,
                                          std::int32_t y0, std::int32_t y1) {
    // Candidates is a member reused between calls, so results of an earlier collection are lost
    // here. The rectangle is half-open: x0 = 2 and x1 = 5 visit columns 2, 3 and 4.
    Candidates.clear();
    const BoardModel& board = Board();
    for (std::int32_t x = x0; x < x1; ++x) {
        for (std::int32_t y = y0; y < y1; ++y) {
            BoardCell* cell = board.GetCell(x, y);
            if (cell != nullptr && board.IsInActiveArea(x, y) && cell->IsMovableBlock() && cell->HasBlock() &&
                cell->IsMatchCandidate() && ToInt(cell->BlockType) > ToInt(BlockType::Red) &&
                !cell->IsGimmick() && !cell->HasProp() && cell->BlockType == blockType) {
                Candidates.push_back(cell);
            }
        }
    }
}

void SkillEffectBase::ShuffleList(std::vector<BoardCell*>& list, std::int32_t passes) {
    const auto count = static_cast<std::int32_t>(list.size());
    IngameRandom* random = refs_.Random;
    // Five cells and 20 passes give 100 attempts and 200 draws. An attempt that draws the same
    // index twice changes nothing but still uses its two draws, so the number of draws depends
    // only on the list size and the passes. An empty list draws nothing, and without a random both
    // indices are 0 and the order stays as it was.
    for (std::int32_t attempt = 0; attempt < passes * count; ++attempt) {
        const std::int32_t i = random != nullptr ? random->Range(0, count) : 0;
        const std::int32_t j = random != nullptr ? random->Range(0, count) : 0;
        if (i != j) {
            std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
    }
}

SkillDirectLookup SkillEffectBase::LookUpDirect(const IngameSkillSlot& skillSlot) {
    const ISkillDirectDataSource* source = SingletonHelper<ISkillDirectDataSource>::Instance();
    // Without a data source the result is a null script and a time of 0, which callers pass on as
    // they are.
    if (source == nullptr) {
        return {};
    }
    return source->LookUpSkillDirect(skillSlot.GetBehaviourType(), skillSlot.GetDirectType());
}

void SkillEffectBase::QueueBlockTypeChange(const IngameSkillSlot& skillSlot, SkillEffectType effectType,
                                           std::int32_t directType, BoardCell& cell, engine::Vec3 position,
                                           SkillUseContext context, std::int32_t previousShownLevel) {
    const ISkillDirectDataSource* source = SingletonHelper<ISkillDirectDataSource>::Instance();
    const SkillDirectLookup direct =
        source != nullptr ? source->LookUpSkillDirect(effectType, directType) : SkillDirectLookup{};
    if (refs_.RenderManager != nullptr) {
        if (auto data = refs_.RenderManager->GetDirectData<SkillBlockTypeChangeDirectData>()) {
            // The snapshot is taken from the cell as it is now, so a caller that wants the new
            // block shown must rewrite the cell first, as UpgradeCell does.
            data->Set(skillSlot, context, direct.Data, BlockSnapshot::Create(cell, 0.0f), nullptr, position);
            refs_.RenderManager->EnqueueDirect(std::move(data));
        }
    }
    // Runs even when no direct was queued, so mission counting does not depend on a render
    // manager. The earlier level comes in as an argument because the cell has already been
    // rewritten.
    Resolver().CountMissionBlockAndReward(&cell, direct.TotalTime, true, previousShownLevel);
}

void SkillEffectBase::UpgradeCell(const IngameSkillSlot& skillSlot, BoardCell& cell, std::int32_t level,
                                  engine::Vec3 position, SkillUseContext context) {
    // Read before SetBlock overwrites the cell; an upgrade from shown level 2 to 3 must pass on 2.
    const std::int32_t previousLevel = cell.ShownLevel;
    cell.SetBlock(BlockType::Gimmick, GimmickType::G_VezidErere, PropType::None, 1, 0, level, 0, 0);
    QueueBlockTypeChange(skillSlot, skillSlot.GetBehaviourType(), skillSlot.GetDirectType(), cell, position,
                         context, previousLevel);
}

bool SkillEffectBase::HitWithDirect(const IngameSkillSlot& skillSlot, BoardCell& cell,
                                    const SkillDirectLookup& direct, engine::Vec3 position,
                                    SkillUseContext context) {
    // Both snapshots are taken before the hit, because afterwards the cell may no longer show the
    // block that was struck.
    auto before = BlockSnapshot::Create(cell, 0.0f);
    auto second = BlockSnapshot::Create(cell, 0.0f);
    const bool reacted = Resolver().HitCell(&cell, direct.TotalTime, false);
    // The snapshots are given back on each path that does not hand them to a direct. The return
    // value reports the board's reaction only, so a hit without a render manager can still answer
    // true.
    if (!reacted || refs_.RenderManager == nullptr) {
        BlockSnapshot::Release(std::move(before));
        BlockSnapshot::Release(std::move(second));
        return reacted;
    }
    if (auto data = refs_.RenderManager->GetDirectData<SkillBlockDestroyDirectData>()) {
        data->Set(skillSlot, context, direct.Data, std::move(before), std::move(second), position);
        refs_.RenderManager->EnqueueDirect(std::move(data));
    } else {
        BlockSnapshot::Release(std::move(before));
        BlockSnapshot::Release(std::move(second));
    }
    return reacted;
}

}  // namespace kx
