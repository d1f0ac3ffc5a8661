#pragma once

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Animation.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ingameui/effects/KXUIEffect.h"

namespace kx {

// A trail from one cell to the other while two blocks swap.
class KXUIEffect_BlockSwapMove final : public engine::Cloneable<KXUIEffect_BlockSwapMove, KXUIEffect> {
public:
    // The normalised end of the trail.
    float m_Duration = 1.0f;
    engine::Ref<engine::ui::ParticleSystem> m_ParticlsSystem;

    void Set(engine::Vec3 from, engine::Vec3 to, float duration);
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnUpdateEffect() override;

private:
    engine::Vec3 from_{};
    engine::Vec3 to_{};
    float speed_ = 1.0f;
};

// The combo number over the board, kept inside the screen's width.
class KXUIEffect_ComboPlus final : public engine::Cloneable<KXUIEffect_ComboPlus, KXUIEffect> {
public:
    float m_Duration = 1.7f;
    float m_LeftLimitPosX = -270.0f;
    float m_RightLimitPosX = 270.0f;
    engine::Ref<engine::ui::UILabel> m_ComboLabel;
    engine::Ref<engine::ui::Animation> m_Animation;

    // The label is only rewritten when the count changes: a pooled effect keeps its last count.
    void SetComboCount(int count);
    void RecalcPosition();
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnCreate() override;
    void OnUpdateEffect() override;

private:
    int lastCount_ = -1;
};

// The building-made mark with the building level, kept inside the screen's width.
class KXUIEffect_IngameMakeBuilding final
    : public engine::Cloneable<KXUIEffect_IngameMakeBuilding, KXUIEffect> {
public:
    engine::Ref<engine::ui::Animation> m_Animation;
    float m_Duration = 1.7f;
    float m_LeftLimitPosX = -270.0f;
    float m_RightLimitPosX = 270.0f;
    engine::Ref<engine::ui::UILabel> m_Label;

    void SetLevel(int level);
    void RecalcPosition();
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnUpdateEffect() override;
};

// The shuffle banner over the shuffled rectangle.
class KXUIEffect_Shuffle final : public engine::Cloneable<KXUIEffect_Shuffle, KXUIEffect> {
public:
    float m_Duration = 2.233f;
    engine::Ref<engine::Node> m_ShuffleParent;
    engine::Ref<engine::ui::UIWidget> m_ShffleWidget;

    void Play(engine::Vec3 position);
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnUpdateEffect() override;
};

// The warning over a refused swap or selection, kept inside the reference width and raised a little.
class KXUIEffect_WarningBase : public engine::Cloneable<KXUIEffect_WarningBase, KXUIEffect> {
public:
    float m_YOffset = 36.0f;
    float m_Duration = 2.233f;
    engine::Ref<engine::ui::UIWidget> m_Widget;

    void RecalcPosition(int referenceWidth);
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnUpdateEffect() override;
};

class KXUIEffect_ImpossibleSwapBlockWarning final
    : public engine::Cloneable<KXUIEffect_ImpossibleSwapBlockWarning, KXUIEffect_WarningBase> {};

class KXUIEffect_ImpossibleSelectBlockWarning final
    : public engine::Cloneable<KXUIEffect_ImpossibleSelectBlockWarning, KXUIEffect_WarningBase> {};

}  // namespace kx
