#pragma once

#include "ingame/skills/SkillEffectBase.h"

namespace kx {

// Hits every prop-free merge block of level 1 or 2 in the window.
class BlockDestroy1And2BuildingSkillEffect final : public SkillEffectBase {
protected:
    bool OnInit() override { return true; }
    void OnRelease() override {}
    bool OnExecute(const IngameSkillSlot& skillSlot, std::uint32_t blockId1, std::uint32_t blockId2,
                   engine::Vec3 position, SkillUseContext context) override;
    bool OnCanUse(const IngameSkillSlot& skillSlot, std::uint32_t blockId1, std::uint32_t blockId2) override;

private:
    void CollectCandidates();
};

}  // namespace kx
