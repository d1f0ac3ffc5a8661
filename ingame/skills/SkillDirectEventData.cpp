/*
 * Fills, clears and registers the records that carry one skill use to the presentation. Set loads
 * a record with a copy of the slot, the script and the block snapshots, Reset puts the plain
 * fields back to their defaults, and registration gives the direct factory a maker for each of the
 * two concrete kinds.
 */
#include "ingame/skills/SkillDirectEventData.h"

#include "board/directs/DirectDataFactory.h"

namespace kx {

void IngameDirectEventData::Reset() {
    kx::DirectData::Reset();
    Flag = false;
    SkillSlot = IngameSkillSlot();
    UseContext = SkillUseContext::UseSkill;
}

void SkillDirectEventData::Set(const IngameSkillSlot& skillSlot, SkillUseContext context,
                               const KXSkillDirectData* script, std::unique_ptr<BlockSnapshot> block1,
                               std::unique_ptr<BlockSnapshot> block2, engine::Vec3 position) {
    // Snapshots held from an earlier use go back before the new ones are moved in; Block3 gets no
    // new value here.
    ReleaseSnapshots();
    Flag = false;
    SkillSlot = skillSlot;
    UseContext = context;
    DirectData = script;
    Block1 = std::move(block1);
    Block2 = std::move(block2);
    Position = position;
}

void SkillDirectEventData::Reset() {
    IngameDirectEventData::Reset();
    DirectData = nullptr;
    Position = {};
}

void SkillDirectEventData::ReleaseSnapshots() {
    GiveBack(Block1);
    GiveBack(Block2);
    GiveBack(Block3);
}

void RegisterSkillDirectRecords() {
    DirectDataFactory::RegisterMaker(DirectKind::SkillBlockDestroy,
                                     [] { return std::make_unique<SkillBlockDestroyDirectData>(); });
    DirectDataFactory::RegisterMaker(DirectKind::SkillBlockTypeChange,
                                     [] { return std::make_unique<SkillBlockTypeChangeDirectData>(); });
}

}  // namespace kx
