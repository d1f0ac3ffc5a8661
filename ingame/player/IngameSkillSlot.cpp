/*
 * Ties a slot to its row in the skill table and answers type questions from that row, falling back
 * to fixed defaults while no row is set.
 */
#include "ingame/player/IngameSkillSlot.h"

#include "foundation/singleton/SingletonHelper.h"
#include "tables/records/SkillRecords.h"

namespace kx {

bool IngameSkillSlot::Init(std::uint32_t slotId, std::uint32_t skillUID) {
    SlotId = slotId;
    const KXSkillCategory* skills = SingletonHelper<KXSkillCategory>::Instance();
    const KXSkillData* row = skills != nullptr ? skills->GetDataByUID(skillUID) : nullptr;
    if (row == nullptr) {
        // Skill and IsValid still describe the previous skill here, so a reused slot needs Release
        // before Init.
        return false;
    }
    Skill = row;
    IconAtlas = row->IconAtlas;
    IconSprite = row->IconSprite;
    IsValid = true;
    return true;
}

// SlotId and the icon names survive; only the row and the valid flag are dropped.
void IngameSkillSlot::Release() {
    IsValid = false;
    Skill = nullptr;
}

SkillEffectType IngameSkillSlot::GetBehaviourType() const {
    return Skill != nullptr ? Skill->BehaviourType : SkillEffectType::BlockDestroyOnce;
}

std::int32_t IngameSkillSlot::GetDirectType() const {
    return Skill != nullptr ? Skill->DirectType : 0;
}

SkillApplyType IngameSkillSlot::GetApplyType() const {
    return Skill != nullptr ? Skill->ApplyType : SkillApplyType::Immediate;
}

}  // namespace kx
