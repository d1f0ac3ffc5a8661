#pragma once

#include <unordered_map>

#include "engine/Ref.h"

namespace engine {

class Object;

// While a node tree is cloned: the original object -> its copy. Components use it to point their
// references into the copy instead of at the original.
class CloneMap {
public:
    void Add(const Object* original, Object* copy) { copies_[original] = copy; }

    // The copy of `original` when it was part of the cloned tree, `original` itself otherwise.
    template <class T>
    Ref<T> Remap(const Ref<T>& original) const {
        T* object = original.Get();
        if (!object) {
            return original;
        }
        auto it = copies_.find(object);
        return it == copies_.end() ? original : Ref<T>(dynamic_cast<T*>(it->second));
    }

private:
    std::unordered_map<const Object*, Object*> copies_;
};

}  // namespace engine
