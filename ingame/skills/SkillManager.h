#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "ingame/session/ISkillUseCheck.h"
#include "ingame/skills/SkillEffectBase.h"

namespace kx {

class SkillEffectFactory;

// Every skill request of a stage goes through here to the effect that the skill's row names. A request for
// a kind with no effect registered answers false and does nothing.
class SkillManager final : public ISkillUseCheck {
public:
    SkillManager();
    ~SkillManager() override;
    SkillManager(const SkillManager&) = delete;
    SkillManager& operator=(const SkillManager&) = delete;

    // False without a factory; kinds whose effect could not be built stay unregistered. The effects a
    // release kept are bound again rather than built again: they hold nothing between two uses.
    bool Init(const SkillEffectFactory* factory);
    void Release();

    bool Execute(const IngameSkillSlot* skillSlot, std::uint32_t blockId1, std::uint32_t blockId2,
                 engine::Vec3 position, SkillUseContext context);
    bool CanUse(const IngameSkillSlot* skillSlot, std::uint32_t blockId1, std::uint32_t blockId2) override;
    bool CheckFirstTarget(const IngameSkillSlot* skillSlot, std::uint32_t blockId);
    bool CheckSecondTarget(const IngameSkillSlot* skillSlot, std::uint32_t firstBlockId,
                           std::uint32_t secondBlockId);
    void CollectTargets(const IngameSkillSlot* skillSlot, std::vector<BoardCell*>& selectable,
                        std::vector<BoardCell*>& others);

    SkillEffectBase* GetEffect(SkillEffectType type) const;
    std::size_t GetEffectCount() const { return Effects.size(); }

private:
    SkillEffectBase* EffectFor(const IngameSkillSlot* skillSlot) const;

    using EffectList = std::vector<std::pair<SkillEffectType, std::unique_ptr<SkillEffectBase>>>;

    // In registration order, which is the order of release.
    EffectList Effects;
    // Released effects, kept for the next Init.
    EffectList idle_;
};

}  // namespace kx
