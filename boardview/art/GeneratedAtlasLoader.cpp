/*
 * Serves a stored atlas by its exact path, sharing ownership with the caller; another asset type
 * or an unknown path gives null.
 */
#include "boardview/art/GeneratedAtlasLoader.h"

namespace kx {

std::shared_ptr<engine::Asset> GeneratedAtlasLoader::LoadAsset(std::string_view path,
                                                               const AssetRequest& request) {
    if (request.type != typeid(engine::ui::UIAtlas)) {
        return nullptr;
    }
    auto found = atlases_.find(path);
    return found == atlases_.end() ? nullptr : found->second;
}

}  // namespace kx
