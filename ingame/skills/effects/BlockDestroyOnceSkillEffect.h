#pragma once

#include "ingame/skills/SkillEffectBase.h"

namespace kx {

// Hits the one touched block or gimmick once, after the skill's animation.
class BlockDestroyOnceSkillEffect final : public SkillEffectBase {
protected:
    bool OnInit() override { return true; }
    void OnRelease() override {}
    bool OnExecute(const IngameSkillSlot& skillSlot, std::uint32_t blockId1, std::uint32_t blockId2,
                   engine::Vec3 position, SkillUseContext context) override;
    bool OnCanUse(const IngameSkillSlot& skillSlot, std::uint32_t blockId1, std::uint32_t blockId2) override;
};

}  // namespace kx
