#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <typeindex>

#include "engine/Asset.h"
#include "engine/Resources.h"

namespace engine {
class Node;
}

namespace kx {

// What a loader can load; bits.
enum ResourceLoaderKind : int32_t { Object = 1, Atlas = 4 };

// The asset kind a typed load asks for, with the engine's loading of exactly that kind.
struct AssetRequest {
    std::type_index type;
    std::shared_ptr<engine::Asset> (*loadFromEngine)(std::string_view path);

    template <class T>
    static AssetRequest Of() {
        return {typeid(T), [](std::string_view path) {
                    return std::static_pointer_cast<engine::Asset>(engine::Resources::Load<T>(path));
                }};
    }
};

// One link of the resource loader chain.
class ResourceLoaderBase {
public:
    explicit ResourceLoaderBase(int32_t kind) : kind_(kind) {}
    virtual ~ResourceLoaderBase() = default;
    ResourceLoaderBase(const ResourceLoaderBase&) = delete;
    ResourceLoaderBase& operator=(const ResourceLoaderBase&) = delete;

    int32_t Kind() const { return kind_; }

    virtual void UnloadUnused() = 0;
    // A node template's prototype; none when this loader has none at the path.
    virtual const engine::Node* LoadTemplate(std::string_view path) = 0;
    // An asset of the requested kind; none when this loader has none at the path.
    virtual std::shared_ptr<engine::Asset> LoadAsset(std::string_view path, const AssetRequest& request) = 0;
    virtual void Release() {}

private:
    int32_t kind_;
};

}  // namespace kx
