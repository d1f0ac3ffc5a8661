#pragma once

#include "foundation/resources/ResourceLoaderBase.h"

namespace kx {

// Reads through the engine's resource loading by path.
class ResourcesFolderLoader final : public ResourceLoaderBase {
public:
    ResourcesFolderLoader() : ResourceLoaderBase(ResourceLoaderKind::Object | ResourceLoaderKind::Atlas) {}

    void UnloadUnused() override;
    const engine::Node* LoadTemplate(std::string_view path) override;
    std::shared_ptr<engine::Asset> LoadAsset(std::string_view path, const AssetRequest& request) override;
};

}  // namespace kx
