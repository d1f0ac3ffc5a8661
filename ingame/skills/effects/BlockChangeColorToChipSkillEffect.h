#pragma once

#include "ingame/skills/SkillEffectBase.h"

namespace kx {

// Every plain block of one colour becomes a merge block: Red ones level 1 in random order, Sky ones
// level 2. The colour comes from the skill slot, so one class serves both skills.
class BlockChangeColorToChipSkillEffect final : public SkillEffectBase {
protected:
    bool OnInit() override { return true; }
    void OnRelease() override {}
    bool OnExecute(const IngameSkillSlot& skillSlot, std::uint32_t blockId1, std::uint32_t blockId2,
                   engine::Vec3 position, SkillUseContext context) override;
    bool OnCanUse(const IngameSkillSlot& skillSlot, std::uint32_t blockId1, std::uint32_t blockId2) override;

private:
    void CollectPlainOfColour(BlockType colour);
};

}  // namespace kx
