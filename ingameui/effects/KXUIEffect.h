#pragma once

#include <cstddef>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/ui/UIPanel.h"
#include "ingameui/effects/EffectKind.h"

namespace kx {

// The base of every pooled effect: its kind, layer and sorting order, a timer that starts at activation,
// the end with an optional hide delay, the process-wide list of active effects and the hand-back to the
// pool. Subclasses override the hooks and call Finish when their own duration has passed.
class KXUIEffect : public engine::Cloneable<KXUIEffect> {
public:
    EffectDepthType m_DepthType = EffectDepthType::Low;
    float m_HideDelayTime = 0;
    int m_ModifySortingOrderFactor = 0;

    KXUIEffect() = default;
    KXUIEffect(const KXUIEffect& other);

    void Initialize(EffectKind kind);
    void SetActive(bool active);
    // A new effect waits in its pool, inactive, as one that has played and ended does.
    void WaitIdle();
    void SetParent(engine::Transform* parent);
    void UpdateSortingOrder(int base);
    int GetSortingOrder() const { return sortingOrderBase_ + m_ModifySortingOrderFactor; }
    void SetWorldPosition(engine::Vec3 position);
    void SetOffsetLocalPos(engine::Vec3 offset);
    void SetScale(engine::Vec3 scale);
    void Release() { OnRelease(); }

    EffectKind GetKind() const { return kind_; }
    float GetElapsedTime() const { return elapsedTime_; }
    bool IsHiding() const { return isHiding_; }
    engine::Transform* GetParentTransform() const { return parent_; }

    // Public hook without a caller in the game; the explosion effects replay here.
    virtual void PreProcess() {}

    // Every active effect goes back to its pool; destroyed entries are dropped.
    static void DeactiveActiveListAll();
    static void ReleaseActiveListAll();
    static std::size_t GetActiveListCount();
    // Room for that many active effects, so that a burst of them grows no list.
    static void ReserveActiveList(std::size_t count);

    void Update() override;

protected:
    void Finish();
    void SetElapsedTime(float seconds) { elapsedTime_ = seconds; }
    void ResetElapsedTime() { elapsedTime_ = 0; }

    // Once, the first time the effect is set up (after the template was cloned).
    virtual void OnCreate() {}
    virtual void OnUpdateEffect() {}
    virtual void OnInitEffect() {}
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void OnRelease() {}
    // Once, when the effect is made ahead at a stage's set-up: it may make now what its first play would.
    virtual void OnPrepare() {}

private:
    void EnsureCreated();
    static std::vector<engine::Ref<KXUIEffect>>* activeEffects_;

    engine::Transform* parent_ = nullptr;
    EffectKind kind_ = EffectKind::MaxCount;
    float elapsedTime_ = 0;
    int sortingOrderBase_ = 0;
    std::vector<engine::ui::UIPanel*> panels_;
    bool isHiding_ = false;
    bool created_ = false;
    // Handed back to the pool and not activated since: a second deactivation must not queue it twice.
    bool returned_ = false;
};

}  // namespace kx
