#pragma once

#include "ingame/skills/effects/GravitySwapSkillEffect.h"

namespace kx {

// Merge blocks rise above plain blocks.
class ReverseMoveGravitySkillEffect final : public GravitySwapSkillEffect {
protected:
    bool OnCanUse(const IngameSkillSlot& skillSlot, std::uint32_t blockId1, std::uint32_t blockId2) override;
    bool RunPass(std::int32_t turn) override;
    bool IsSinking() const override { return false; }
};

}  // namespace kx
