#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "foundation/resources/ResourceLoaderBase.h"

namespace engine {
class Node;
}

namespace kx {

// What a typed load gives: a template's prototype for nodes, a shared asset for everything else.
template <class T>
using LoadedResource =
    std::conditional_t<std::is_same_v<T, engine::Node>, const engine::Node*, std::shared_ptr<T>>;

// The one synchronous door to assets: asks the registered loaders in order and gives the first hit.
// Loaders of kind exactly Atlas are never asked.
class ResourceLoader {
public:
    // Rebuilds the chain with the resources-folder loader alone.
    static void Init();
    // Ignored when a loader of exactly the same class is registered already.
    static void AddLoader(std::unique_ptr<ResourceLoaderBase> loader);

    template <class T>
    static LoadedResource<T> Load(std::string_view path) {
        for (const auto& loader : loaders_) {
            if (!IsAsked(*loader)) {
                continue;
            }
            if constexpr (std::is_same_v<T, engine::Node>) {
                if (const engine::Node* prototype = loader->LoadTemplate(path)) {
                    return prototype;
                }
            } else {
                if (auto asset =
                        std::dynamic_pointer_cast<T>(loader->LoadAsset(path, AssetRequest::Of<T>()))) {
                    return asset;
                }
            }
        }
        return nullptr;
    }

    static size_t GetLoaderCount() { return loaders_.size(); }
    static ResourceLoaderBase* GetLoader(size_t index);
    template <class T>
    static T* GetLoader() {
        for (const auto& loader : loaders_) {
            if (typeid(*loader) == typeid(T)) {
                return static_cast<T*>(loader.get());
            }
        }
        return nullptr;
    }

    static void UnloadUnused();
    static void Release();

private:
    static bool IsAsked(const ResourceLoaderBase& loader) {
        return loader.Kind() != ResourceLoaderKind::Atlas;
    }

    static inline std::vector<std::unique_ptr<ResourceLoaderBase>> loaders_;
};

}  // namespace kx
