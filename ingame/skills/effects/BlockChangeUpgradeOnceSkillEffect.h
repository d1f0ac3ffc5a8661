/*
 * Declares a skill effect that keeps no state of its own: OnInit just succeeds, OnRelease has
 * nothing to free, and the work lies in OnCanUse and OnExecute.
 */
#pragma once

#include "ingame/skills/SkillEffectBase.h"

namespace kx {

// The touched merge block grows one level.
class BlockChangeUpgradeOnceSkillEffect final : public SkillEffectBase {
protected:
    bool OnInit() override { return true; }
    void OnRelease() override {}
    bool OnExecute(const IngameSkillSlot& skillSlot, std::uint32_t blockId1, std::uint32_t blockId2,
                   engine::Vec3 position, SkillUseContext context) override;
    bool OnCanUse(const IngameSkillSlot& skillSlot, std::uint32_t blockId1, std::uint32_t blockId2) override;
};

}  // namespace kx
