/*
 * Keeps the visual objects of one block, at most one live object per kind in normal use, and makes
 * them on demand through the factory. Objects are hidden rather than destroyed, so a kind can be
 * shown again without a new copy. Each entry also carries a rest mark, set when its object is both
 * hidden and stopped; lookups that hand an object out clear it, because the caller may change the
 * object.
 */
#include "boardview/views/UIBlockObjectSet.h"

#include <algorithm>

#include "boardview/blocks/KXBlockPropertyData.h"
#include "boardview/views/KXUIBlockObject.h"
#include "boardview/views/UIBlockObjectFactory.h"
#include "engine/Node.h"
#include "foundation/nodes/NodeUtil.h"

namespace kx {

// Drops entries whose object no longer exists.
void UIBlockObjectSet::Prune() {
    std::erase_if(objects_, [](const Entry& entry) { return !entry.object; });
}

// An entry whose object is gone is passed over, so with create set a fresh object is appended for
// that kind. Hidden objects are found too; use IsShowObject to ask about visibility.
KXUIBlockObject* UIBlockObjectSet::GetObject(BlockObjectType kind, bool create) {
    for (Entry& entry : objects_) {
        if (entry.kind == kind) {
            if (KXUIBlockObject* object = entry.object.Get()) {
                // Whoever asks may change it.
                entry.atRest = false;
                return object;
            }
        }
    }
    if (kind == BlockObjectType::None || !create) {
        return nullptr;
    }
    return CreateObject(kind);
}

// Appends without looking for an existing object of the kind, so callers search first.
KXUIBlockObject* UIBlockObjectSet::CreateObject(BlockObjectType kind) {
    KXUIBlockObject* object = UIBlockObjectFactory::Create(kind);
    if (object == nullptr) {
        return nullptr;
    }
    object->SetParent(parent_);
    object->Initialzie();
    // Filed under the kind the object itself reports, which is what later lookups compare with.
    objects_.push_back({object->GetBlockObjectType(), engine::Ref<KXUIBlockObject>(object)});
    return object;
}

// Makes objects ahead of time so that a later ShowObject need not. Kinds already present,
// including repeats in the list, are not made twice.
void UIBlockObjectSet::Prepare(std::span<const BlockObjectType> kinds) {
    for (const BlockObjectType kind : kinds) {
        if (GetObject(kind, false) == nullptr && kind != BlockObjectType::None) {
            if (KXUIBlockObject* object = CreateObject(kind)) {
                object->SetActive(false);
                // The new entry is the last one, because CreateObject has just appended it.
                objects_.back().atRest = true;  // made stopped, then hidden
            }
        }
    }
}

KXUIBlockObject* UIBlockObjectSet::ShowObject(BlockObjectType kind, bool create) {
    KXUIBlockObject* object = GetObject(kind, create);
    // Only a change from hidden to shown resets the object; calling this on a visible one leaves
    // its state and depth alone.
    if (object != nullptr && !object->IsActive()) {
        object->SetActive(true);
        object->ResetInfo();
        object->ResetSpriteDepth();
    }
    return object;
}

// With create set, a missing object is made and left hidden. The rest mark stays clear, as the
// animation has not been stopped.
void UIBlockObjectSet::HideObject(BlockObjectType kind, bool create) {
    if (KXUIBlockObject* object = GetObject(kind, create)) {
        object->SetActive(false);
    }
}

// Both ends are included and kinds compare by enum value: low 2, high 21 and keep 5 hide 2 to 4
// and 6 to 21.
void UIBlockObjectSet::HideKindsInRange(BlockObjectType keep, BlockObjectType low, BlockObjectType high) {
    ForEachMaybeShown([&](Entry& entry, KXUIBlockObject& object) {
        if (entry.kind != keep && entry.kind >= low && entry.kind <= high) {
            object.SetActive(false);
        }
    });
}

void UIBlockObjectSet::HideAll() {
    ForEachMaybeShown([](Entry&, KXUIBlockObject& object) { object.SetActive(false); });
}

void UIBlockObjectSet::DestroyAll() {
    // The loop below uses each object without a check, so dead entries must go first.
    Prune();
    for (const Entry& entry : objects_) {
        entry.object->SetActive(false);
        NodeUtil::Destroy(&entry.object->GetNode());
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
    const std::string& clip = KXBlockPropertyData::GetStateClipName(state);
    ForEachShown([&](KXUIBlockObject& object) { object.PlayAnimation(clip, speed, stopFirst); });
}

// Counts a hidden object too; 0 when the kind has no object.
float UIBlockObjectSet::GetAnimationLength(BlockObjectType kind, BlockAnimationType state) {
    const KXUIBlockObject* object = GetObject(kind, false);
    return object != nullptr ? object->GetAnimationLength(KXBlockPropertyData::GetStateClipName(state))
                             : 0.0f;
}

// The longest clip decides: lengths 0.3 and 0.5 give 0.5, and nothing shown gives 0.
float UIBlockObjectSet::GetAnimationLength(BlockAnimationType state) {
    const std::string& clip = KXBlockPropertyData::GetStateClipName(state);
    float longest = 0.0f;
    ForEachShown(
        [&](KXUIBlockObject& object) { longest = std::max(longest, object.GetAnimationLength(clip)); });
    return longest;
}

void UIBlockObjectSet::StopAnimations() {
    ForEachMaybeShown([](Entry& entry, KXUIBlockObject& object) {
        object.StopAnim();
        // A visible object must not be marked, or FirstActive would skip it.
        entry.atRest = !object.IsActive();
    });
}

void UIBlockObjectSet::ResetAnimInfos() {
    ForEachMaybeShown([](Entry&, KXUIBlockObject& object) { object.ResetAnimInfo(); });
}

void UIBlockObjectSet::SetAddDepths(int depth) {
    ForEachShown([depth](KXUIBlockObject& object) {
        if (object.UseAddDepth()) {
            object.SetAddDepth(depth);
        }
    });
}

void UIBlockObjectSet::ModSpriteDepths(int depth) {
    ForEachShown([depth](KXUIBlockObject& object) { object.ModSpriteDepth(depth); });
}

void UIBlockObjectSet::ResetSpriteDepths() {
    ForEachShown([](KXUIBlockObject& object) { object.ResetSpriteDepth(); });
}

void UIBlockObjectSet::ActiveGrayModes() {
    ForEachShown([](KXUIBlockObject& object) { object.ActiveGrayMode(); });
}

void UIBlockObjectSet::DeactiveGrayModes() {
    // Every object, shown or not: the grey mode is no part of what rests with a stopped animation.
    for (const Entry& entry : objects_) {
        if (KXUIBlockObject* object = entry.object.Get()) {
            object->DeactiveGrayMode();
        }
    }
}

// Entries are tried in the order they were made, so with several visible the oldest entry wins.
KXUIBlockObject* UIBlockObjectSet::FirstActive() {
    for (Entry& entry : objects_) {
        if (entry.atRest) {
            continue;
        }
        if (KXUIBlockObject* object = entry.object.Get(); object != nullptr && object->IsActive()) {
            // Handed out: whoever asks may change it.
            entry.atRest = false;
            return object;
        }
    }
    return nullptr;
}

// Without a visible object this answers the zero vector, which callers cannot tell from a real
// position at the origin.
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
    ForEachShown([on](KXUIBlockObject& object) { object.SetActiveGoldMaxGroup(on); });
}

void UIBlockObjectSet::SetActiveGoldGetGroup(bool on) {
    ForEachShown([on](KXUIBlockObject& object) { object.SetActiveGoldGetGroup(on); });
}

// Counts living objects, hidden ones included.
int UIBlockObjectSet::Count() {
    Prune();
    return static_cast<int>(objects_.size());
}

}  // namespace kx
