#pragma once

#include <cstdint>

#include "engine/Node.h"
#include "engine/Object.h"

namespace engine {

// A node's component of type T, looked up once and kept while no component is added and none dies
// (`Object::ComponentSetVersion`), for a component that reads another every frame. A copy keeps nothing, so
// a clone looks its own up.
template <class T>
class KeptComponent {
public:
    KeptComponent() = default;
    KeptComponent(const KeptComponent&) {}
    KeptComponent& operator=(const KeptComponent&) {
        version_ = kNothingKept;
        return *this;
    }

    T* Get(const Node& node) const {
        const std::uint64_t version = Object::ComponentSetVersion();
        if (version != version_) {
            found_ = node.GetComponent<T>();
            version_ = version;
        }
        return found_;
    }

private:
    static constexpr std::uint64_t kNothingKept = ~std::uint64_t{0};

    mutable T* found_ = nullptr;
    mutable std::uint64_t version_ = kNothingKept;
};

}  // namespace engine
