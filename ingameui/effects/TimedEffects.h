/*
 * Declares effects whose logic is little more than a timer. Some derive from KXUIEffect_TimedBase
 * and inherit its field and update; the others derive from KXUIEffect, with a duration field and
 * an OnUpdateEffect of their own. Most start calls only return true or do nothing, because the
 * timer needs no start; KXUIEffect_BlockDestroyed differs in that it plays a burst.
 */
#pragma once

#include "engine/Ref.h"
#include "engine/ui/ParticleSystem.h"
#include "ingameui/effects/KXUIEffect.h"

namespace kx {

// The fixed underlying type allows the enum to be passed by value without its list of values. It
// has to match the type in the full definition.
enum class BlockType : std::int32_t;

// The effects that only show their template's own animation and end on a timer of their own.

class KXUIEffect_BlockDestroyed final : public engine::Cloneable<KXUIEffect_BlockDestroyed, KXUIEffect> {
public:
    float m_Duration = 0.6f;
    // The burst; its emission time follows the effect's duration.
    engine::Ref<engine::ui::ParticleSystem> m_ExplosionFX;
    engine::Ref<engine::Node> m_BubbleAnimator;

    // Neither argument changes the run, and the result is true even when there is no burst to
    // play.
    bool StartAnimation(BlockType block, float value);
    void PreProcess() override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnUpdateEffect() override;

private:
    void PlayExplosion();
};

// Has its own timer with a default of 0.6 and ends only after passing it, unlike
// KXUIEffect_TimedBase, which ends on reaching its time.
class KXUIEffect_BlockMakeBuilding final
    : public engine::Cloneable<KXUIEffect_BlockMakeBuilding, KXUIEffect> {
public:
    float m_Duration = 0.6f;
    bool StartAnimation(BlockType, float) { return true; }

protected:
    void OnUpdateEffect() override;
};

class KXUIEffect_BlockMatchEffect final : public engine::Cloneable<KXUIEffect_BlockMatchEffect, KXUIEffect> {
public:
    float m_DirectTime = 0.5f;
    bool StartAnimation() { return true; }

protected:
    void OnUpdateEffect() override;
};

// Ends once its elapsed time reaches m_DurationTime; the start operations add nothing.
class KXUIEffect_TimedBase : public engine::Cloneable<KXUIEffect_TimedBase, KXUIEffect> {
public:
    // Shared by the classes that derive from this one, so a new default changes the length of each
    // of them wherever the field is not set.
    float m_DurationTime = 2.0f;

protected:
    void OnUpdateEffect() override;
};

class KXUIEffect_BlockMakeSpecialBlock final
    : public engine::Cloneable<KXUIEffect_BlockMakeSpecialBlock, KXUIEffect_TimedBase> {
public:
    bool StartAnimation() { return true; }
};

class KXUIEffect_SimpleDestroy final
    : public engine::Cloneable<KXUIEffect_SimpleDestroy, KXUIEffect_TimedBase> {
public:
    void Play() {}
};

class KXUIEffect_Smoke final : public engine::Cloneable<KXUIEffect_Smoke, KXUIEffect_TimedBase> {
public:
    bool StartAnimation() { return true; }
};

class KXUIEffect_SkillBlockChangeComplete final
    : public engine::Cloneable<KXUIEffect_SkillBlockChangeComplete, KXUIEffect_TimedBase> {
public:
    bool StartAnimation() { return true; }
};

// Has no start call at all: the inherited timer is its whole behaviour.
class KXUIEffect_GimmickCommonHit final
    : public engine::Cloneable<KXUIEffect_GimmickCommonHit, KXUIEffect_TimedBase> {};

class KXUIEFfect_IceBrickDecreaseHP final
    : public engine::Cloneable<KXUIEFfect_IceBrickDecreaseHP, KXUIEffect_TimedBase> {
public:
    bool StartAnimation() { return true; }
};

// Has the same default and end test as KXUIEffect_TimedBase but does not derive from it, so a
// change to that class does not reach this one.
class KXUIEffect_GameWinAnim final : public engine::Cloneable<KXUIEffect_GameWinAnim, KXUIEffect> {
public:
    float m_Duration = 2.0f;
    void Play() {}

protected:
    void OnUpdateEffect() override;
};

// The merge burst at a land of the field; the template's animation plays on activation.
class KXUIEffect_FieldMergeBuilding final
    : public engine::Cloneable<KXUIEffect_FieldMergeBuilding, KXUIEffect> {
public:
    float m_Duration = 0.6f;
    bool StartAnimation() { return true; }

protected:
    void OnUpdateEffect() override;
};

}  // namespace kx
