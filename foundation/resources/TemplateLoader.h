#pragma once

#include <string_view>

#include "foundation/nodes/ComponentUtil.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/resources/ResourceCache.h"

namespace kx {

class TemplateLoader {
public:
    // A new copy of the cached template at the path and its T component. Without such a component the
    // answer is none and the copy stays in the scene.
    template <class T>
    static T* Load(std::string_view path) {
        const engine::Node* prototype = ResourceCache::Load<engine::Node>(path);
        if (prototype == nullptr) {
            return nullptr;
        }
        return ComponentUtil::Get<T>(NodeUtil::Instantiate(prototype));
    }
};

}  // namespace kx
