#pragma once

#include <vector>

#include "ingame/skills/SkillEffectBase.h"

namespace kx {

// Up to five blocks grow one level, merge blocks below the board's top level first, then plain blocks.
class BlockChangeUpgradeRandomSkillEffect final : public SkillEffectBase {
public:
    BlockChangeUpgradeRandomSkillEffect();

protected:
    bool OnInit() override { return true; }
    void OnRelease() override {}
    bool OnExecute(const IngameSkillSlot& skillSlot, std::uint32_t blockId1, std::uint32_t blockId2,
                   engine::Vec3 position, SkillUseContext context) override;
    bool OnCanUse(const IngameSkillSlot& skillSlot, std::uint32_t blockId1, std::uint32_t blockId2) override;

private:
    static constexpr std::size_t kMaxTargets = 5;

    void CollectCandidates();

    std::vector<BoardCell*> PlainCandidates;
};

}  // namespace kx
