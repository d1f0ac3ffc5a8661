/*
 * Turns a skill kind into a ready effect bound to one set of board, resolver and presentation
 * pointers. Init must come first: it stores the set and registers the direct records, and Create
 * then constructs the class for a kind and initialises it with that set. The factory owns none of
 * the objects it points to, while each created effect belongs to the caller.
 */
#include "ingame/skills/SkillEffectFactory.h"

#include "ingame/skills/SkillDirectEventData.h"
#include "ingame/skills/effects/BlockChangeChip02ToChip04SkillEffect.h"
#include "ingame/skills/effects/BlockChangeColorToChipSkillEffect.h"
#include "ingame/skills/effects/BlockChangeUpgradeOnceSkillEffect.h"
#include "ingame/skills/effects/BlockChangeUpgradeRandomSkillEffect.h"
#include "ingame/skills/effects/BlockDestroy1And2BuildingSkillEffect.h"
#include "ingame/skills/effects/BlockDestroyOnceSkillEffect.h"
#include "ingame/skills/effects/BlockExchangeSkillEffect.h"
#include "ingame/skills/effects/MoveGravitySkillEffect.h"
#include "ingame/skills/effects/ReverseMoveGravitySkillEffect.h"
#include "ingame/skills/effects/ShuffleBlockAndBuildingSkillEffect.h"

namespace kx {

namespace {
std::unique_ptr<SkillEffectBase> Construct(SkillEffectType type) {
    switch (type) {
        case SkillEffectType::BlockDestroyOnce:
            return std::make_unique<BlockDestroyOnceSkillEffect>();
        // Two kinds share one class, and the kind is not passed to the constructor, so the object
        // is not told here which of them it was built for.
        case SkillEffectType::BlockChangeRedToChip01:
        case SkillEffectType::BlockChangeSkyToChip02:
            return std::make_unique<BlockChangeColorToChipSkillEffect>();
        case SkillEffectType::BlockChangeChip02ToChip04:
            return std::make_unique<BlockChangeChip02ToChip04SkillEffect>();
        case SkillEffectType::BlockExchange:
            return std::make_unique<BlockExchangeSkillEffect>();
        case SkillEffectType::MoveGravity:
            return std::make_unique<MoveGravitySkillEffect>();
        case SkillEffectType::BlockChangeUpgradeOnce:
            return std::make_unique<BlockChangeUpgradeOnceSkillEffect>();
        case SkillEffectType::BlockChangeUpgradeRandom:
            return std::make_unique<BlockChangeUpgradeRandomSkillEffect>();
        case SkillEffectType::ShuffleBlockAndBuilding:
            return std::make_unique<ShuffleBlockAndBuildingSkillEffect>();
        case SkillEffectType::BlockDestroy1And2Building:
            return std::make_unique<BlockDestroy1And2BuildingSkillEffect>();
        case SkillEffectType::ReverseMoveGravity:
            return std::make_unique<ReverseMoveGravitySkillEffect>();
    }
    // Reached when the value matches no case, for example a number cast to the enum; Create turns
    // this into a null result.
    return nullptr;
}
}  // namespace

bool SkillEffectFactory::Init(BoardModel* board, MatchResolver* resolver, IRenderManager* renderManager,
                              IIngameMainUI* mainUI, IngameSessionInfo* session, IngameRandom* random) {
    // Checked as a local set first, so a failed call leaves the references of an earlier
    // successful one in place.
    const SkillEffectRefs refs{board, resolver, renderManager, mainUI, session, random};
    if (!refs.IsUsable()) {
        return false;
    }
    refs_ = refs;
    // The effects' directs need their record classes before the first skill is used.
    RegisterSkillDirectRecords();
    return true;
}

std::unique_ptr<SkillEffectBase> SkillEffectFactory::Create(SkillEffectType type) const {
    std::unique_ptr<SkillEffectBase> effect = Construct(type);
    // Before Init, or after Release, the stored set is empty and the effect's own Init refuses it;
    // the object just built is then destroyed and the caller gets null.
    if (effect == nullptr || !effect->Init(refs_)) {
        return nullptr;
    }
    return effect;
}

}  // namespace kx
