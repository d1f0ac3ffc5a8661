#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/Component.h"
#include "engine/Destroy.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "foundation/singleton/TypeName.h"

namespace kx {

// The one slot per service type through which the game reaches its process-wide services. Nothing is
// made on first read: each service is made at its fixed boot point and readers cope with none.
// Component services live on a node of their own that survives scene loads; the slot only refers to
// them and reads none once they are destroyed.
template <class T>
class SingletonHelper {
    static constexpr bool kIsComponent = std::is_base_of_v<engine::Component, T>;

public:
    static T* Instance() {
        if constexpr (kIsComponent) {
            return instance_.Get();
        } else {
            return instance_;
        }
    }

    // Stores the value without making or destroying anything; none clears the slot.
    static void SetInstance(T* value) { instance_ = value; }

    static bool IsValid(const T* value) {
        if constexpr (kIsComponent) {
            return value != nullptr && value->IsAlive();
        } else {
            return value != nullptr;
        }
    }

    // Plain services: makes the instance with its default constructor unless one is stored.
    static void Create() requires(!kIsComponent) {
        if (instance_ != nullptr) {
            return;
        }
        owned_ = std::make_unique<T>();
        instance_ = owned_.get();
    }

    // A new node of that name carrying the component, unless an instance is present.
    static void CreateComponent(const std::string& nodeName,
                                bool keepAcrossSceneLoads) requires kIsComponent {
        if (IsValid(Instance())) {
            return;
        }
        engine::Node* node = engine::Node::Create(nodeName);
        node->SetSurviveSceneLoad(keepAcrossSceneLoads);
        instance_ = TakeOrAdd(*node);
    }

    // Adopts the node under that name; with an instance present the node is left untouched.
    static void AttachInstance(engine::Node* node, const std::string& nodeName) requires kIsComponent {
        if (IsValid(Instance()) || node == nullptr || !node->IsAlive()) {
            return;
        }
        node->SetSurviveSceneLoad(true);
        node->SetName(nodeName);
        instance_ = TakeOrAdd(*node);
    }

    // Adopts the node under the type's name; with an instance present the surplus node is destroyed at
    // the end of the frame.
    static void AttachInstance(engine::Node* node) requires kIsComponent {
        if (IsValid(Instance())) {
            if (node != nullptr && node->IsAlive()) {
                engine::Destroy(node);
            }
            return;
        }
        AttachInstance(node, ShortTypeName<T>());
    }

    // A component's node goes at once; an instance made by Create is freed, so callers release it first.
    static void Destroy() {
        if constexpr (kIsComponent) {
            if (T* component = instance_.Get()) {
                engine::DestroyImmediate(&component->GetNode());
            }
            instance_.Reset();
        } else {
            if (instance_ == nullptr) {
                return;
            }
            const bool madeHere = instance_ == owned_.get();
            instance_ = nullptr;
            if (madeHere) {
                owned_.reset();
            }
        }
    }

    static void ClearInstance() { instance_ = nullptr; }

private:
    static T* TakeOrAdd(engine::Node& node) {
        T* existing = node.GetComponent<T>();
        return existing != nullptr ? existing : node.AddComponent<T>();
    }

    using Slot = std::conditional_t<kIsComponent, engine::Ref<T>, T*>;
    static inline Slot instance_{};
    static inline std::unique_ptr<T> owned_;
};

}  // namespace kx
