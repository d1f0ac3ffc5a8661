#pragma once

#include <span>
#include <vector>

#include "boardview/blocks/BlockAnimationType.h"
#include "boardview/views/KXUIBlockObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "foundation/kinds/ViewKinds.h"

namespace engine {
class Node;
}

namespace kx {

// The block objects of one owner, at most one per kind: made the first time a kind is asked for (or
// prepared ahead, hidden), then only shown and hidden until DestroyAll.
class UIBlockObjectSet {
public:
    UIBlockObjectSet() { objects_.reserve(4); }

    void SetParent(engine::Node* parent) { parent_ = parent; }
    KXUIBlockObject* GetObject(BlockObjectType kind, bool create);
    template <class T>
    T* GetObject(BlockObjectType kind) {
        return dynamic_cast<T*>(GetObject(kind, false));
    }
    KXUIBlockObject* CreateObject(BlockObjectType kind);
    // Makes a hidden object of every listed kind the set lacks, so that showing them later makes nothing.
    void Prepare(std::span<const BlockObjectType> kinds);
    KXUIBlockObject* ShowObject(BlockObjectType kind, bool create);
    void HideObject(BlockObjectType kind, bool create);
    void HideKindsInRange(BlockObjectType keep, BlockObjectType low, BlockObjectType high);
    void HideAll();
    void DestroyAll();
    bool IsShowObject(BlockObjectType kind);

    void PlayAnimation(BlockObjectType kind, BlockAnimationType state, float speed, bool stopFirst);
    void PlayAnimationAll(BlockAnimationType state, float speed, bool stopFirst);
    float GetAnimationLength(BlockObjectType kind, BlockAnimationType state);
    float GetAnimationLength(BlockAnimationType state);
    void StopAnimations();
    void ResetAnimInfos();

    void SetAddDepths(int depth);
    void ModSpriteDepths(int depth);
    void ResetSpriteDepths();
    void ActiveGrayModes();
    void DeactiveGrayModes();

    engine::Vec3 GetMainIconWorldTopPos();
    engine::Vec3 GetMainIconLocalTopPos();
    engine::Vec3 GetGoldGetUIWorldPos();
    void SetActiveGoldMaxGroup(bool on);
    void SetActiveGoldGetGroup(bool on);

    int Count();

private:
    // An object with its kind, kept beside it so that a search by kind reads no object: a block view
    // holds a hidden object of every kind its stage can show. An object at rest is hidden with its
    // animation stopped and has been handed to no one since (only the set shows objects), so stopping or
    // hiding it again would change nothing and the set leaves it unread.
    struct Entry {
        BlockObjectType kind;
        engine::Ref<KXUIBlockObject> object;
        bool atRest = false;
    };

    // The live objects; an object destroyed from outside drops out.
    void Prune();
    KXUIBlockObject* FirstActive();
    // Calls `call(entry, object)` for every live object not at rest.
    template <class Call>
    void ForEachMaybeShown(Call call) {
        for (Entry& entry : objects_) {
            if (!entry.atRest) {
                if (KXUIBlockObject* object = entry.object.Get()) {
                    call(entry, *object);
                }
            }
        }
    }
    // Calls `call(object)` for every shown object.
    template <class Call>
    void ForEachShown(Call call) {
        ForEachMaybeShown([&call](Entry&, KXUIBlockObject& object) {
            if (object.IsActive()) {
                call(object);
            }
        });
    }

    engine::Node* parent_ = nullptr;
    std::vector<Entry> objects_;
};

}  // namespace kx
