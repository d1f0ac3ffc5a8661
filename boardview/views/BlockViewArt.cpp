/*
 * Resolves atlases by path and builds square sprite nodes from them. AddSprite goes through Atlas,
 * so generated art takes precedence over the resource cache for its sprites too.
 */
#include "boardview/views/BlockViewArt.h"

#include "boardview/art/IngameArt.h"
#include "engine/Node.h"
#include "engine/ui/UISprite.h"
#include "foundation/resources/ResourceCache.h"

namespace kx {

std::shared_ptr<const engine::ui::UIAtlas> BlockViewArt::Atlas(const std::string& path) {
    if (auto generated = IngameArt::Find(path)) {
        return generated;
    }
    return ResourceCache::Load<engine::ui::UIAtlas>(path);
}

// The sprite is returned so that the caller can wire it into a component or adjust it, as
// AddShimmer does with its alpha.
engine::ui::UISprite* BlockViewArt::AddSprite(engine::Node& parent, const std::string& nodeName,
                                              const std::string& atlasPath, const std::string& spriteName,
                                              int depth, int size) {
    auto* sprite = parent.CreateChild(nodeName)->AddComponent<engine::ui::UISprite>();
    sprite->atlas = Atlas(atlasPath);
    sprite->spriteName = spriteName;
    sprite->SetDepth(depth);
    sprite->SetDimensions(size, size);
    return sprite;
}

}  // namespace kx
