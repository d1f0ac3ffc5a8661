#include "boardview/views/UIBlockObjectSet.h"

#include <algorithm>

#include "boardview/blocks/KXBlockPropertyData.h"
#include "boardview/views/KXUIBlockObject.h"
#include "boardview/views/UIBlockObjectFactory.h"
#include "engine/Node.h"
#include "foundation/nodes/NodeUtil.h"

namespace kx {

void UIBlockObjectSet::Prune() {
    std::erase_if(objects_, [](const engine::Ref<KXUIBlockObject>& object) { return !object; });
}

KXUIBlockObject* UIBlockObjectSet::GetObject(BlockObjectType kind, bool create) {
    Prune();
    for (const auto& object : objects_) {
        if (object->GetBlockObjectType() == kind) {
            return object.Get();
        }
    }
    if (kind == BlockObjectType::None || !create) {
        return nullptr;
    }
    return CreateObject(kind);
}

KXUIBlockObject* UIBlockObjectSet::CreateObject(BlockObjectType kind) {
    KXUIBlockObject* object = UIBlockObjectFactory::Create(kind);
    if (object == nullptr) {
        return nullptr;
    }
    object->SetParent(parent_);
    object->Initialzie();
    objects_.emplace_back(object);
    return object;
}

void UIBlockObjectSet::Prepare(std::span<const BlockObjectType> kinds) {
    for (const BlockObjectType kind : kinds) {
        if (GetObject(kind, false) == nullptr && kind != BlockObjectType::None) {
            if (KXUIBlockObject* object = CreateObject(kind)) {
                object->SetActive(false);
            }
        }
    }
}

KXUIBlockObject* UIBlockObjectSet::ShowObject(BlockObjectType kind, bool create) {
    KXUIBlockObject* object = GetObject(kind, create);
    if (object != nullptr && !object->IsActive()) {
        object->SetActive(true);
        object->ResetInfo();
        object->ResetSpriteDepth();
    }
    return object;
}

void UIBlockObjectSet::HideObject(BlockObjectType kind, bool create) {
    if (KXUIBlockObject* object = GetObject(kind, create)) {
        object->SetActive(false);
    }
}

void UIBlockObjectSet::HideKindsInRange(BlockObjectType keep, BlockObjectType low, BlockObjectType high) {
    Prune();
    for (const auto& object : objects_) {
        const BlockObjectType kind = object->GetBlockObjectType();
        if (kind != keep && kind >= low && kind <= high) {
            object->SetActive(false);
        }
    }
}

void UIBlockObjectSet::HideAll() {
    Prune();
    for (const auto& object : objects_) {
        object->SetActive(false);
    }
}

void UIBlockObjectSet::DestroyAll() {
    Prune();
    for (const auto& object : objects_) {
        object->SetActive(false);
        NodeUtil::Destroy(&object->GetNode());
    }
    objects_.clear();
}

bool UIBlockObjectSet::IsShowObject(BlockObjectType kind) {
    const KXUIBlockObject* object = GetObject(kind, false);
    return object != nullptr && object->IsActive();
}

void UIBlockObjectSet::PlayAnimation(BlockObjectType kind, BlockAnimationType state, float speed,
                                     bool stopFirst) {
    if (KXUIBlockObject* object = GetObject(kind, false)) {
        object->PlayAnimation(KXBlockPropertyData::GetStateClipName(state), speed, stopFirst);
    }
}

void UIBlockObjectSet::PlayAnimationAll(BlockAnimationType state, float speed, bool stopFirst) {
    Prune();
    const std::string& clip = KXBlockPropertyData::GetStateClipName(state);
    for (const auto& object : objects_) {
        if (object->IsActive()) {
            object->PlayAnimation(clip, speed, stopFirst);
        }
    }
}

float UIBlockObjectSet::GetAnimationLength(BlockObjectType kind, BlockAnimationType state) {
    const KXUIBlockObject* object = GetObject(kind, false);
    return object != nullptr ? object->GetAnimationLength(KXBlockPropertyData::GetStateClipName(state))
                             : 0.0f;
}

float UIBlockObjectSet::GetAnimationLength(BlockAnimationType state) {
    Prune();
    const std::string& clip = KXBlockPropertyData::GetStateClipName(state);
    float longest = 0.0f;
    for (const auto& object : objects_) {
        if (object->IsActive()) {
            longest = std::max(longest, object->GetAnimationLength(clip));
        }
    }
    return longest;
}

void UIBlockObjectSet::StopAnimations() {
    Prune();
    for (const auto& object : objects_) {
        object->StopAnim();
    }
}

void UIBlockObjectSet::ResetAnimInfos() {
    Prune();
    for (const auto& object : objects_) {
        object->ResetAnimInfo();
    }
}

void UIBlockObjectSet::SetAddDepths(int depth) {
    Prune();
    for (const auto& object : objects_) {
        if (object->IsActive() && object->UseAddDepth()) {
            object->SetAddDepth(depth);
        }
    }
}

void UIBlockObjectSet::ModSpriteDepths(int depth) {
    Prune();
    for (const auto& object : objects_) {
        if (object->IsActive()) {
            object->ModSpriteDepth(depth);
        }
    }
}

void UIBlockObjectSet::ResetSpriteDepths() {
    Prune();
    for (const auto& object : objects_) {
        if (object->IsActive()) {
            object->ResetSpriteDepth();
        }
    }
}

void UIBlockObjectSet::ActiveGrayModes() {
    Prune();
    for (const auto& object : objects_) {
        if (object->IsActive()) {
            object->ActiveGrayMode();
        }
    }
}

void UIBlockObjectSet::DeactiveGrayModes() {
    Prune();
    for (const auto& object : objects_) {
        object->DeactiveGrayMode();
    }
}

KXUIBlockObject* UIBlockObjectSet::FirstActive() {
    Prune();
    for (const auto& object : objects_) {
        if (object->IsActive()) {
            return object.Get();
        }
    }
    return nullptr;
}

engine::Vec3 UIBlockObjectSet::GetMainIconWorldTopPos() {
    KXUIBlockObject* object = FirstActive();
    return object != nullptr ? object->GetMainIconWorldTopPos() : engine::Vec3{};
}

engine::Vec3 UIBlockObjectSet::GetMainIconLocalTopPos() {
    KXUIBlockObject* object = FirstActive();
    return object != nullptr ? object->GetMainIconLocalTopPos() : engine::Vec3{};
}

engine::Vec3 UIBlockObjectSet::GetGoldGetUIWorldPos() {
    KXUIBlockObject* object = FirstActive();
    return object != nullptr ? object->GetGoldGetUIWorldPos() : engine::Vec3{};
}

void UIBlockObjectSet::SetActiveGoldMaxGroup(bool on) {
    Prune();
    for (const auto& object : objects_) {
        if (object->IsActive()) {
            object->SetActiveGoldMaxGroup(on);
        }
    }
}

void UIBlockObjectSet::SetActiveGoldGetGroup(bool on) {
    Prune();
    for (const auto& object : objects_) {
        if (object->IsActive()) {
            object->SetActiveGoldGetGroup(on);
        }
    }
}

int UIBlockObjectSet::Count() {
    Prune();
    return static_cast<int>(objects_.size());
}

}  // namespace kx
