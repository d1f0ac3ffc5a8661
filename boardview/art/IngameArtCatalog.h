#pragma once

#include <string>
#include <vector>

namespace kx {

// The generated pictures of the in-game atlases: which sprite names each atlas holds. The board, block
// and cell views draw with these names; every name here has a picture of its own (IngameArtPainter).
struct IngameArtAtlas {
    std::string Path;         // resources path the views load the atlas by
    std::string TexturePath;  // resources path of the atlas picture, when it is drawn
    std::vector<std::string> Sprites;
};

class IngameArtCatalog {
public:
    static constexpr const char* kCellAtlas = "Atlas/IngameAtlas2";
    static constexpr const char* kColourBlockAtlas = "Atlas/Normal/IngameBlockAtlas1_Light";
    static constexpr const char* kGimmickAtlas = "Atlas/IngameAtlas";
    // The goods and item icons the item and reward tables name.
    static constexpr const char* kItemAtlas = "Atlas/Item";
    static constexpr const char* kSkillAtlas = "Atlas/Skill";
    // Every picture is a square of this many pixels; the widgets stretch it to their size.
    static constexpr int kPictureSize = 64;

    static const std::vector<IngameArtAtlas>& Atlases();
};

}  // namespace kx
