/*
 * Keeps one effect per registered skill kind and forwards each request to the effect matching the
 * slot's behaviour type. Init first releases the current effects into an idle list, then fills the
 * active list again, rebinding idle effects where it can and asking the factory for the rest.
 * Release moves effects back to the idle list, so requests find nothing until the next Init.
 */
#include "ingame/skills/SkillManager.h"

#include <algorithm>
#include <array>

#include "ingame/player/IngameSkillSlot.h"
#include "ingame/skills/SkillEffectFactory.h"

namespace kx {

namespace {
constexpr std::size_t kEffectCapacity = 16;

// A new kind needs an entry here and a case in the factory's Construct; with only the entry,
// Create returns null and the kind stays unregistered.
constexpr std::array kRegistrationOrder{
    SkillEffectType::BlockDestroyOnce,
    SkillEffectType::BlockChangeSkyToChip02,
    SkillEffectType::BlockChangeRedToChip01,
    SkillEffectType::BlockChangeChip02ToChip04,
    SkillEffectType::MoveGravity,
    SkillEffectType::BlockChangeUpgradeOnce,
    SkillEffectType::BlockChangeUpgradeRandom,
    SkillEffectType::BlockExchange,
    SkillEffectType::ShuffleBlockAndBuilding,
    SkillEffectType::BlockDestroy1And2Building,
    SkillEffectType::ReverseMoveGravity,
};
}  // namespace

SkillManager::SkillManager() {
    Effects.reserve(kEffectCapacity);
    idle_.reserve(kEffectCapacity);
}

SkillManager::~SkillManager() = default;

bool SkillManager::Init(const SkillEffectFactory* factory) {
    if (factory == nullptr) {
        return false;
    }
    // Comes after the factory check, so a failed Init keeps the current effects. It must precede
    // the loop, which finds reusable effects only in the idle list.
    Release();
    for (const SkillEffectType type : kRegistrationOrder) {
        const auto kept = std::find_if(idle_.begin(), idle_.end(), [type](const auto& entry) {
            // The null test skips entries whose effect was already moved out earlier in this loop.
            return entry.first == type && entry.second != nullptr;
        });
        if (kept != idle_.end() && factory->Rebind(*kept->second)) {
            Effects.emplace_back(type, std::move(kept->second));
        } else if (auto effect = factory->Create(type)) {
            Effects.emplace_back(type, std::move(effect));
        }
    }
    // Entries emptied by the moves above are dropped only now; effects that were not reused stay
    // for a later Init.
    std::erase_if(idle_, [](const auto& entry) { return entry.second == nullptr; });
    return true;
}

void SkillManager::Release() {
    for (auto& entry : Effects) {
        // The effect lets go of its board and presentation pointers before it is parked, so an
        // idle effect does not point at a finished stage.
        entry.second->Release();
        idle_.push_back(std::move(entry));
    }
    // The moved-from entries hold null pointers and must go, or GetEffect would match their kinds
    // and a second Release would call through null.
    Effects.clear();
}

// The manager keeps ownership of the returned effect. A pointer held across Release refers to an
// idle effect, whose Execute and CanUse answer false until it is bound again.
SkillEffectBase* SkillManager::GetEffect(SkillEffectType type) const {
    for (const auto& entry : Effects) {
        if (entry.first == type) {
            return entry.second.get();
        }
    }
    return nullptr;
}

SkillEffectBase* SkillManager::EffectFor(const IngameSkillSlot* skillSlot) const {
    // A null slot and an unregistered kind both end as a null effect, so the forwarding methods
    // need a single test.
    return skillSlot != nullptr ? GetEffect(skillSlot->GetBehaviourType()) : nullptr;
}

bool SkillManager::Execute(const IngameSkillSlot* skillSlot, std::uint32_t blockId1, std::uint32_t blockId2,
                           engine::Vec3 position, SkillUseContext context) {
    SkillEffectBase* effect = EffectFor(skillSlot);
    return effect != nullptr && effect->Execute(skillSlot, blockId1, blockId2, position, context);
}

bool SkillManager::CanUse(const IngameSkillSlot* skillSlot, std::uint32_t blockId1, std::uint32_t blockId2) {
    SkillEffectBase* effect = EffectFor(skillSlot);
    return effect != nullptr && effect->CanUse(skillSlot, blockId1, blockId2);
}

bool SkillManager::CheckFirstTarget(const IngameSkillSlot* skillSlot, std::uint32_t blockId) {
    SkillEffectBase* effect = EffectFor(skillSlot);
    return effect != nullptr && effect->CheckFirstTarget(skillSlot, blockId);
}

bool SkillManager::CheckSecondTarget(const IngameSkillSlot* skillSlot, std::uint32_t firstBlockId,
                                     std::uint32_t secondBlockId) {
    SkillEffectBase* effect = EffectFor(skillSlot);
    return effect != nullptr && effect->CheckSecondTarget(skillSlot, firstBlockId, secondBlockId);
}

void SkillManager::CollectTargets(const IngameSkillSlot* skillSlot, std::vector<BoardCell*>& selectable,
                                  std::vector<BoardCell*>& others) {
    // With no effect for the slot, both lists stay exactly as the caller passed them.
    if (SkillEffectBase* effect = EffectFor(skillSlot)) {
        effect->CollectTargets(skillSlot, selectable, others);
    }
}

}  // namespace kx
