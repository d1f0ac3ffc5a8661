#pragma once

#include <memory>

#include "ingame/skills/SkillEffectBase.h"

namespace kx {

// Builds one effect per skill kind over the same board, resolver and presentation; only needed while a
// skill manager is set up.
class SkillEffectFactory {
public:
    // False, and nothing stored, without a board or a resolver.
    bool Init(BoardModel* board, MatchResolver* resolver, IRenderManager* renderManager,
              IIngameMainUI* mainUI, IngameSessionInfo* session, IngameRandom* random);
    void Release() { refs_ = {}; }
    // None for a kind outside the table's values or when the effect cannot be initialised.
    std::unique_ptr<SkillEffectBase> Create(SkillEffectType type) const;
    // A released effect of an earlier set-up, bound to this factory's board and presentation.
    bool Rebind(SkillEffectBase& effect) const { return effect.Init(refs_); }

private:
    SkillEffectRefs refs_;
};

}  // namespace kx
