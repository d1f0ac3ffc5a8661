/*
 * Carries an effect from set-up through activation, per-frame updates and an optional hiding phase
 * back to UIEffectPool. Activation restarts the timer and adds the effect to a list shared by the
 * whole process; deactivation takes it off and hands it back. Initialize comes first: it creates
 * that list, sets the kind passed to the pool and collects the panels whose order
 * UpdateSortingOrder writes.
 */
#include "ingameui/effects/KXUIEffect.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/ui/UIPanel.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/nodes/TransformUtil.h"
#include "ingameui/effects/UIEffectPool.h"

namespace kx {

std::vector<engine::Ref<KXUIEffect>>* KXUIEffect::activeEffects_ = nullptr;

namespace {
constexpr std::size_t kActiveListCapacity = 64;
}

// A clone is a fresh effect: only the template's settings carry over.
KXUIEffect::KXUIEffect(const KXUIEffect& other)
    : Cloneable(other),
      m_DepthType(other.m_DepthType),
      m_HideDelayTime(other.m_HideDelayTime),
      m_ModifySortingOrderFactor(other.m_ModifySortingOrderFactor) {}

void KXUIEffect::EnsureCreated() {
    if (!created_) {
        // Set before the hook, so that a call from OnCreate back into this class cannot run it a
        // second time.
        created_ = true;
        OnCreate();
    }
}

void KXUIEffect::Initialize(EffectKind kind) {
    if (activeEffects_ == nullptr) {
        activeEffects_ = new std::vector<engine::Ref<KXUIEffect>>();
        activeEffects_->reserve(kActiveListCapacity);
    }
    kind_ = kind;
    panels_ = GetNode().GetComponents<engine::ui::UIPanel>();
    EnsureCreated();
    OnInitEffect();
}

void KXUIEffect::SetActive(bool active) {
    EnsureCreated();
    // Only a repeated deactivation stops here. Activating an active effect goes on and restarts
    // its timer.
    if (!active && returned_) {
        return;
    }
    returned_ = !active;
    NodeUtil::SetActive(GetNode(), active);
    isHiding_ = false;
    if (active) {
        if (activeEffects_ != nullptr) {
            activeEffects_->emplace_back(this);
        }
        elapsedTime_ = 0;
        OnActivate();
        return;
    }
    OnDeactivate();
    if (activeEffects_ != nullptr) {
        auto found =
            std::find_if(activeEffects_->begin(), activeEffects_->end(),
                         [this](const engine::Ref<KXUIEffect>& entry) { return entry.Get() == this; });
        if (found != activeEffects_->end()) {
            activeEffects_->erase(found);
        }
    }
    UIEffectPool::Return(kind_, this);
}

// Goes to the pool without OnDeactivate and without touching the active list, because nothing was
// played.
void KXUIEffect::WaitIdle() {
    EnsureCreated();
    if (returned_) {
        return;
    }
    OnPrepare();
    returned_ = true;
    NodeUtil::SetActive(GetNode(), false);
    UIEffectPool::Return(kind_, this);
}

void KXUIEffect::SetParent(engine::Transform* parent) {
    if (parent == nullptr || parent == parent_) {
        return;
    }
    parent_ = parent;
    TransformUtil::AttachChild(parent, &GetTransform());
}

// The base is kept for GetSortingOrder: a base of 100 with a factor of 5 gives every panel 105.
void KXUIEffect::UpdateSortingOrder(int base) {
    sortingOrderBase_ = base;
    for (engine::ui::UIPanel* panel : panels_) {
        panel->SetSortingOrder(GetSortingOrder());
    }
}

void KXUIEffect::SetWorldPosition(engine::Vec3 position) {
    GetTransform().SetPosition(position);
}

void KXUIEffect::SetOffsetLocalPos(engine::Vec3 offset) {
    GetTransform().SetLocalPosition(GetTransform().GetLocalPosition() + offset);
}

void KXUIEffect::SetScale(engine::Vec3 scale) {
    GetTransform().SetLocalScale(scale);
}

void KXUIEffect::Finish() {
    if (m_HideDelayTime <= 0) {
        SetActive(false);
        return;
    }
    // The hide delay counts from here, not from activation: with a delay of 0.5 the effect stays
    // active for another half second, while Update no longer calls OnUpdateEffect.
    elapsedTime_ = 0;
    isHiding_ = true;
}

void KXUIEffect::Update() {
    elapsedTime_ += engine::Time::GetDeltaTime();
    if (!isHiding_) {
        OnUpdateEffect();
        return;
    }
    if (elapsedTime_ >= m_HideDelayTime) {
        isHiding_ = false;
        SetActive(false);
    }
}

void KXUIEffect::DeactiveActiveListAll() {
    if (activeEffects_ == nullptr) {
        return;
    }
    while (!activeEffects_->empty()) {
        // SetActive(false) erases the effect's own entry, so the loop takes the front anew each
        // time; an iterator would not survive the erase.
        KXUIEffect* effect = activeEffects_->front().Get();
        if (effect == nullptr) {
            activeEffects_->erase(activeEffects_->begin());
            continue;
        }
        effect->SetActive(false);
    }
    activeEffects_->clear();
}

void KXUIEffect::ReleaseActiveListAll() {
    delete activeEffects_;
    // With the pointer null, activation and deactivation skip the list until Initialize creates a
    // new one.
    activeEffects_ = nullptr;
}

void KXUIEffect::ReserveActiveList(std::size_t count) {
    if (activeEffects_ != nullptr) {
        activeEffects_->reserve(count);
    }
}

std::size_t KXUIEffect::GetActiveListCount() {
    return activeEffects_ != nullptr ? activeEffects_->size() : 0;
}

}  // namespace kx
