#pragma once

#include <cstdint>
#include <string>

#include "tables/records/TableEnums.h"

namespace kx {

class KXSkillData;

// A skill the player can use in the stage, found by its slot id (for item skills the skill UID itself).
class IngameSkillSlot {
public:
    const KXSkillData* Skill = nullptr;
    std::uint32_t SlotId = 0;
    std::string IconAtlas;
    std::string IconSprite;
    bool IsValid = false;

    // False for a skill the table does not know; the slot is then left as it was apart from SlotId.
    bool Init(std::uint32_t slotId, std::uint32_t skillUID);
    void Release();

    SkillEffectType GetBehaviourType() const;
    std::int32_t GetDirectType() const;
    SkillApplyType GetApplyType() const;
    bool IsImmediate() const { return GetApplyType() == SkillApplyType::Immediate; }
    bool IsTwoTarget() const { return GetApplyType() == SkillApplyType::BlockTouchTwiceAll; }
};

}  // namespace kx
