#pragma once

#include <memory>
#include <string>

#include "engine/ui/UIAtlas.h"

namespace engine {
class Node;
}
namespace engine::ui {
class UISprite;
}

namespace kx {

// Helpers the generated view templates share.
class BlockViewArt {
public:
    // The generated in-game atlas of a path (the game ships no art), else the resource cache's.
    static std::shared_ptr<const engine::ui::UIAtlas> Atlas(const std::string& path);
    // A child node with a sprite of that atlas and name, square, at that depth.
    static engine::ui::UISprite* AddSprite(engine::Node& parent, const std::string& nodeName,
                                           const std::string& atlasPath, const std::string& spriteName,
                                           int depth, int size);
};

}  // namespace kx
