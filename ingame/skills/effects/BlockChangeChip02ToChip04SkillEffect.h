#pragma once

#include "ingame/skills/SkillEffectBase.h"

namespace kx {

// Every prop-free level-1 merge block of the window jumps to level 3.
class BlockChangeChip02ToChip04SkillEffect final : public SkillEffectBase {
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
