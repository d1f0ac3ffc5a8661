#pragma once

#include <cstdint>
#include <vector>

#include "board/kinds/BlockKinds.h"
#include "engine/Math.h"
#include "ingame/skills/ISkillDirectDataSource.h"
#include "ingame/skills/SkillEffectRefs.h"
#include "ingame/skills/SkillUseContext.h"

namespace kx {

class BoardCell;
class IngameSkillSlot;

// One kind of skill: whether it has anything to act on and what it does to the board. Effects change the
// board at once and describe what the player sees as directs; they keep nothing between uses.
class SkillEffectBase {
public:
    SkillEffectBase();
    virtual ~SkillEffectBase() = default;
    SkillEffectBase(const SkillEffectBase&) = delete;
    SkillEffectBase& operator=(const SkillEffectBase&) = delete;

    // False, and nothing stored, without a board or a resolver.
    bool Init(const SkillEffectRefs& refs);
    void Release();

    // Each answers false (or does nothing) for a none slot.
    bool Execute(const IngameSkillSlot* skillSlot, std::uint32_t blockId1, std::uint32_t blockId2,
                 engine::Vec3 position, SkillUseContext context);
    bool CanUse(const IngameSkillSlot* skillSlot, std::uint32_t blockId1, std::uint32_t blockId2);
    bool CheckFirstTarget(const IngameSkillSlot* skillSlot, std::uint32_t blockId);
    bool CheckSecondTarget(const IngameSkillSlot* skillSlot, std::uint32_t firstBlockId,
                           std::uint32_t secondBlockId);
    // Splits the active window into cells the skill may target and the others; the caller empties both.
    void CollectTargets(const IngameSkillSlot* skillSlot, std::vector<BoardCell*>& selectable,
                        std::vector<BoardCell*>& others);

    const SkillEffectRefs& Refs() const { return refs_; }

protected:
    static constexpr std::int32_t kShufflePasses = 20;

    virtual bool OnInit() = 0;
    virtual void OnRelease() = 0;
    virtual bool OnExecute(const IngameSkillSlot& skillSlot, std::uint32_t blockId1, std::uint32_t blockId2,
                           engine::Vec3 position, SkillUseContext context) = 0;
    virtual bool OnCanUse(const IngameSkillSlot& skillSlot, std::uint32_t blockId1, std::uint32_t blockId2) {
        return true;
    }
    virtual bool OnCheckFirstTarget(const IngameSkillSlot& skillSlot, std::uint32_t blockId) { return true; }
    virtual bool OnCheckSecondTarget(const IngameSkillSlot& skillSlot, std::uint32_t firstBlockId,
                                     std::uint32_t secondBlockId) {
        return true;
    }

    BoardModel& Board() const { return *refs_.Board; }
    MatchResolver& Resolver() const { return *refs_.Resolver; }
    bool IsInWindow(const BoardCell& cell) const;

    bool IsValidSingleTarget(const IngameSkillSlot& skillSlot, const BoardCell* cell) const;
    void CollectColourBlocks(BlockType blockType, std::int32_t x0, std::int32_t x1, std::int32_t y0,
                             std::int32_t y1);
    // passes x count exchange attempts, two draws of the stage random each.
    void ShuffleList(std::vector<BoardCell*>& list, std::int32_t passes);
    void QueueBlockTypeChange(const IngameSkillSlot& skillSlot, SkillEffectType effectType,
                              std::int32_t directType, BoardCell& cell, engine::Vec3 position,
                              SkillUseContext context, std::int32_t previousShownLevel);
    // Rewrites the cell as a merge block of that level and queues its type-change direct.
    void UpgradeCell(const IngameSkillSlot& skillSlot, BoardCell& cell, std::int32_t level,
                     engine::Vec3 position, SkillUseContext context);
    // Hits the cell after the skill's animation; a cell that reacted gets a block-destroy direct.
    bool HitWithDirect(const IngameSkillSlot& skillSlot, BoardCell& cell, const SkillDirectLookup& direct,
                       engine::Vec3 position, SkillUseContext context);
    static SkillDirectLookup LookUpDirect(const IngameSkillSlot& skillSlot);

    std::vector<BoardCell*> Candidates;

private:
    SkillEffectRefs refs_;
};

}  // namespace kx
