/*
 * Declares the gimmick views of the board, one class per block type, each telling its kind through
 * OnGetBlockObjectType. Plain gimmicks derive from KXUIBlockObject_Gimmick directly, while the
 * present box and the power plant go through a shared base that adds a pulse. Classes that hold
 * references to nodes or sprites override RemapReferences, so that a clone ends up pointing at its
 * own parts.
 */
#pragma once

#include "boardview/views/KXUIBlockObjectBlocks.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/TweenScale.h"

namespace kx {

class KXUIBlockObject_RoundWall final
    : public engine::Cloneable<KXUIBlockObject_RoundWall, KXUIBlockObject_Gimmick> {
protected:
    BlockObjectType OnGetBlockObjectType() const override { return BlockObjectType::RoundWall; }
};

// A gimmick that pulses (`m_twScale`) while it is ready to go off.
class KXUIBlockObject_ScalePulse : public KXUIBlockObject_Gimmick {
public:
    engine::Ref<engine::ui::TweenScale> m_twScale;

    void PlayScaleTween();
    void StopScaleTween();
    // A subclass with references of its own overrides this again and has to call this version too,
    // or m_twScale stays unmapped in the clone.
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    // A reset view must not go on pulsing. A subclass that overrides this has to keep the
    // StopScaleTween call.
    void OnResetInfo() override { StopScaleTween(); }
};

class KXUIBlockObject_PresentBox final
    : public engine::Cloneable<KXUIBlockObject_PresentBox, KXUIBlockObject_ScalePulse> {
public:
    engine::Ref<engine::ui::Animation> m_RewardBoxOpenAnimation;
    engine::Ref<engine::Node> m_RewardBoxOpenTransform;
    // The burst as the box opens.
    engine::Ref<engine::ui::ParticleSystem> m_RewardBoxBoom;

    engine::Vec3 GetRewardBoxWorldPosition() const;
    void PlayRewardBoxOpenAnimation() {}
    void PlayRewardBoxResetAnimation() {}
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    BlockObjectType OnGetBlockObjectType() const override { return BlockObjectType::PresentBox; }
};

class KXUIBlockObject_Powerplant final
    : public engine::Cloneable<KXUIBlockObject_Powerplant, KXUIBlockObject_ScalePulse> {
protected:
    BlockObjectType OnGetBlockObjectType() const override { return BlockObjectType::Powerplant; }
};

class KXUIBlockObject_Brick final : public engine::Cloneable<KXUIBlockObject_Brick, KXUIBlockObject_Gimmick> {
public:
    void SetHP(int hp);

protected:
    BlockObjectType OnGetBlockObjectType() const override { return BlockObjectType::Brick; }
};

// A tower lights one lamp per charge it holds.
class KXUIBlockObject_TransmissionTower final
    : public engine::Cloneable<KXUIBlockObject_TransmissionTower, KXUIBlockObject_Gimmick> {
public:
    engine::Ref<engine::ui::UISprite> m_LightSprite01;
    engine::Ref<engine::ui::UISprite> m_LightSprite02;
    engine::Ref<engine::ui::UISprite> m_LightSprite03;

    void SetValue(int value);
    // Covers the three lamp references; a lamp added later needs its own line there.
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    BlockObjectType OnGetBlockObjectType() const override { return BlockObjectType::TransmissionTower; }
};

class KXUIBlockObject_Bubble final
    : public engine::Cloneable<KXUIBlockObject_Bubble, KXUIBlockObject_Gimmick> {
public:
    void SetHP(int hp);

protected:
    BlockObjectType OnGetBlockObjectType() const override { return BlockObjectType::Bubble; }
};

// Ice over a block; thick ice hides the back tile.
class KXUIBlockObject_Ice final : public engine::Cloneable<KXUIBlockObject_Ice, KXUIBlockObject_Gimmick> {
public:
    engine::Ref<engine::ui::UISprite> m_BackSprite;

    // Takes the block level as well as the hit points, unlike the brick and the bubble.
    void SetHP(int hp, VezidErereBlockType level);
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    BlockObjectType OnGetBlockObjectType() const override { return BlockObjectType::Ice; }
};

}  // namespace kx
