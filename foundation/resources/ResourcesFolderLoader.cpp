/*
 * Links the loader chain to engine::Resources by handing each call straight on.
 */
#include "foundation/resources/ResourcesFolderLoader.h"

#include "engine/Resources.h"

namespace kx {

void ResourcesFolderLoader::UnloadUnused() {
    engine::Resources::UnloadUnused();
}

const engine::Node* ResourcesFolderLoader::LoadTemplate(std::string_view path) {
    return engine::Resources::LoadTemplate(path);
}

std::shared_ptr<engine::Asset> ResourcesFolderLoader::LoadAsset(std::string_view path,
                                                                const AssetRequest& request) {
    // The request carries a function already bound to the asset type by AssetRequest::Of, which
    // lets this virtual method load a type it can't take as a template argument.
    return request.loadFromEngine(path);
}

}  // namespace kx
