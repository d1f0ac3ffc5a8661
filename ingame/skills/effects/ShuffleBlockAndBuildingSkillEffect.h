#pragma once

#include "ingame/skills/SkillEffectBase.h"

namespace kx {

// Rearranges the plain and leveled blocks of the window through the resolver's shuffle.
class ShuffleBlockAndBuildingSkillEffect final : public SkillEffectBase {
protected:
    bool OnInit() override { return true; }
    void OnRelease() override {}
    bool OnExecute(const IngameSkillSlot& skillSlot, std::uint32_t blockId1, std::uint32_t blockId2,
                   engine::Vec3 position, SkillUseContext context) override;
    bool OnCanUse(const IngameSkillSlot& skillSlot, std::uint32_t blockId1, std::uint32_t blockId2) override;
};

}  // namespace kx
