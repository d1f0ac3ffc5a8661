/*
 * Runs a skill effect for a set duration and shows the animated objects its script step names.
 * StartSkillEffect hides what an earlier use left on, then finds or loads an object for each path.
 * OnUpdateEffect finishes the effect once its time is up, and OnDeactivate hides the objects but
 * keeps them, so directObjects_ serves as a cache for the next start.
 */
#include "ingameui/popups/skilleffects/KXUIEffect_SkillEffectBase.h"

#include <algorithm>

#include "engine/CloneMap.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/resources/ResourceCache.h"

namespace kx {

KXUIEffect_SkillEffectBase::KXUIEffect_SkillEffectBase(const KXUIEffect_SkillEffectBase& other)
    : Cloneable(other), m_SkillDirectObjectParent(other.m_SkillDirectObjectParent) {}

void KXUIEffect_SkillEffectBase::StartSkillEffect(const KXSkillDirectSequenceInfoData& step, float duration) {
    duration_ = duration;
    HideDirectObjects();
    // A path listed twice finds the same object again, so it is shown once. A path that fails to
    // load isn't remembered and is tried again at the next start.
    for (const std::string& path : step.m_SkillDirectObjectPrefabList) {
        KXUISkillDirectObject* object = FindDirectObject(path);
        if (object == nullptr) {
            object = LoadDirectObject(path);
            if (object != nullptr) {
                directObjects_.emplace_back(object);
            }
        }
        if (object == nullptr) {
            continue;
        }
        object->SetActive(true);
        object->SetSortingOrder(GetSortingOrder());
        // Only this kind is stretched to its longest animation: a duration of 1.0 with animations
        // of 0.8 and 1.5 becomes 1.5.
        if (GetKind() == EffectKind::SkillNormal) {
            duration_ = std::max(duration_, object->GetAnimationDuration());
        }
    }
}

void KXUIEffect_SkillEffectBase::HideDirectObjects() {
    for (const auto& ref : directObjects_) {
        if (KXUISkillDirectObject* object = ref.Get()) {
            object->SetActive(false);
        }
    }
}

// References whose object is gone are passed over, so such a path is loaded anew.
KXUISkillDirectObject* KXUIEffect_SkillEffectBase::FindDirectObject(const std::string& path) const {
    for (const auto& ref : directObjects_) {
        KXUISkillDirectObject* object = ref.Get();
        if (object != nullptr && object->GetPath() == path) {
            return object;
        }
    }
    return nullptr;
}

KXUISkillDirectObject* KXUIEffect_SkillEffectBase::LoadDirectObject(const std::string& path) {
    if (path.empty()) {
        return nullptr;
    }
    const engine::Node* prototype = ResourceCache::Load<engine::Node>(path);
    engine::Node* node = prototype != nullptr ? NodeUtil::Instantiate(prototype) : nullptr;
    KXUISkillDirectObject* object = node != nullptr ? node->GetComponent<KXUISkillDirectObject>() : nullptr;
    if (object == nullptr) {
        // A node lacking the component is not kept by the cache, so it is removed here instead of
        // being left behind.
        NodeUtil::Destroy(node);
        return nullptr;
    }
    // FindDirectObject matches on this path; without it each start would load another object.
    object->SetPath(path);
    engine::Node* parent = m_SkillDirectObjectParent.Get();
    object->SetParent(parent != nullptr ? &parent->GetTransform() : &GetTransform());
    object->Initialize();
    return object;
}

void KXUIEffect_SkillEffectBase::OnUpdateEffect() {
    if (IsDurationOver()) {
        Finish();
    }
}

void KXUIEffect_SkillEffectBase::OnDeactivate() {
    HideDirectObjects();
    KXUIEffect::OnDeactivate();
}

void KXUIEffect_SkillEffectBase::RemapReferences(const engine::CloneMap& map) {
    KXUIEffect::RemapReferences(map);
    m_SkillDirectObjectParent = map.Remap(m_SkillDirectObjectParent);
}

}  // namespace kx
