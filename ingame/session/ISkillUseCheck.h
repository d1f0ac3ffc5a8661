#pragma once

#include <cstdint>

namespace kx {

class IngameSkillSlot;

// The skill manager's usability test, which the session asks before a box offers a skill.
class ISkillUseCheck {
public:
    virtual ~ISkillUseCheck() = default;
    virtual bool CanUse(const IngameSkillSlot* skillSlot, std::uint32_t blockId1, std::uint32_t blockId2) = 0;
};

}  // namespace kx
