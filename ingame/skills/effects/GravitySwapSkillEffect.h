#pragma once

#include "ingame/skills/SkillEffectBase.h"

namespace kx {

// Merge blocks trade places with the plain blocks next to them, one row per pass, until nothing moves;
// each pass is one turn of the step-down that shows it.
class GravitySwapSkillEffect : public SkillEffectBase {
protected:
    bool OnInit() override { return true; }
    void OnRelease() override {}
    bool OnExecute(const IngameSkillSlot& skillSlot, std::uint32_t blockId1, std::uint32_t blockId2,
                   engine::Vec3 position, SkillUseContext context) override;

    // One pass with that turn; true when anything moved.
    virtual bool RunPass(std::int32_t turn) = 0;
    // Sink (true) or rise (false), for the gravity indicator.
    virtual bool IsSinking() const = 0;

    // Both cells in the window, neither moved in this turn, the plain one below (sinking) or above the
    // merge block: they swap and record their paths.
    bool TrySwap(BoardCell* plain, BoardCell* leveled, std::int32_t turn);
    bool IsInWindowRows(std::int32_t x, std::int32_t y) const;
};

}  // namespace kx
