#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "uikit/art/PictureRecipe.h"

namespace kx::art {

// One generated atlas: its resources path, the path of its picture file and the pictures in it.
struct PictureAtlas {
    std::string Path;
    std::string TexturePath;
    std::vector<PictureRecipe> Pictures;
};

// Every generated picture of the screens, by the sprite and texture names the templates use.
class PictureCatalog {
public:
    static const std::vector<PictureAtlas>& Atlases();
    // The goods, item, skill and building icons and the board's hint and decoration pictures, painted here
    // for the in-game atlases that hold them.
    static const std::vector<PictureRecipe>& InGamePictures();
    // The picture of that name among the atlases and the in-game pictures; none for an unknown name.
    static const PictureRecipe* Find(std::string_view name);
};

}  // namespace kx::art
