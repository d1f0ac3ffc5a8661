/*
 * Builds the sprite name lists of the in-game atlases once, on the first call of Atlases, and
 * hands out the same lists afterwards. One helper per atlas joins prefixes, numbers and corner
 * names. The names also steer the drawing: IngameArtPainter picks a shape by prefix and reads
 * levels and corners from the rest, so a renamed sprite needs a matching case there. Order counts
 * too, since IngameArt puts sprite i at column i % 16 and row i / 16.
 */
#include "boardview/art/IngameArtCatalog.h"

#include <array>

namespace kx {
namespace {

// Pads to the two digits that the painter's TwoDigitValue reads back: 7 gives 07, 12 stays 12.
std::string TwoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// Entry i names the corners set in the bits of i + 1, with LT 1, RT 2, LB 4 and RB 8: entry 5 has
// the bits of 6, so RTLB.
constexpr std::array<const char*, 15> kCornerNames = {
    "LT",   "RT",   "LTRT",   "LB",   "LTLB",   "RTLB",   "RTLTLB", "RB",
    "LTRB", "RTRB", "LTRTRB", "LBRB", "LTLBRB", "RTRBLB", "All",
};

IngameArtAtlas CellAtlas() {
    IngameArtAtlas atlas{
        IngameArtCatalog::kCellAtlas, "Generated/IngameAtlas2.png", {"DefaultCell01", "CellBoardBG"}};
    for (const char* corner : kCornerNames) {
        const std::string name(corner);
        // All gets no border tile: with all four cells missing there is no edge to outline.
        if (name != "All") {
            atlas.Sprites.push_back("CellDeco_" + name);
        }
        atlas.Sprites.push_back("White_" + name);
    }
    // The 02 ending selects the thinner border band and is stripped before the corners are read.
    for (const char* second : {"LT", "RT", "LB", "RB", "LTRB", "RTLB"}) {
        atlas.Sprites.push_back(std::string("CellDeco_") + second + "02");
    }
    for (const char* link : {"H", "V", "TL", "TR", "BL", "BR"}) {
        atlas.Sprites.push_back(std::string("Movingwalk_") + link);
        atlas.Sprites.push_back(std::string("MovingwalkT_") + link);
    }
    for (const char* name :
         {"Portal_Src", "Portal_Dest", "farrowforward", "farrowturn", "IndicatorGlow", "fx_block_shine",
          "PossibleSwapGlow", "PossibleMatchArrow", "RadialFlash", "BlockWing", "Bee", "LadyBug"}) {
        atlas.Sprites.emplace_back(name);
    }
    return atlas;
}

IngameArtAtlas ColourBlockAtlas() {
    return {IngameArtCatalog::kColourBlockAtlas,
            "Generated/IngameBlockAtlas1_Light.png",
            {"item_Red_1", "item_Green_1", "item_Purple_1", "item_Sky_1", "item_Yellow_1"}};
}

IngameArtAtlas GimmickAtlas() {
    IngameArtAtlas atlas{IngameArtCatalog::kGimmickAtlas, "Generated/IngameAtlas.png", {}};
    for (int level = 1; level <= 20; ++level) {
        // Each level has two sprites, the block body and the number alone on a clear ground.
        atlas.Sprites.push_back("G_VezidErere" + TwoDigits(level));
        atlas.Sprites.push_back("G_VezidErere" + TwoDigits(level) + "_num");
    }
    for (const char* name :
         {"G_PresentBox", "G_Brick01", "G_Brick02", "G_Brick03", "G_Ice01Front", "G_Ice0201", "G_Ice0202",
          "G_Ice0203", "G_Ice0204", "G_IceBack", "G_Bubble01", "G_Bubble02", "G_TransmissionTower00",
          "G_TransmissionTower01", "G_TransmissionTower02", "G_TransmissionTower03", "G_Powerplant",
          "G_RoundWall", "G_Unbeatable"}) {
        atlas.Sprites.emplace_back(name);
    }
    return atlas;
}

IngameArtAtlas ItemAtlas() {
    IngameArtAtlas atlas{IngameArtCatalog::kItemAtlas,
                         "Generated/Item.png",
                         {"gold", "material", "reward", "freebuilding", "item_BlockChangeUpgradeOnce",
                          "item_BlockDestroyOnce", "item_BlockExchange", "item_ShuffleBlockAndBuilding"}};
    // The fixed 0 makes three digits: building_001 to building_020.
    for (int number = 1; number <= 20; ++number) {
        atlas.Sprites.push_back("building_0" + TwoDigits(number));
    }
    return atlas;
}

IngameArtAtlas SkillAtlas() {
    IngameArtAtlas atlas{IngameArtCatalog::kSkillAtlas, "Generated/Skill.png", {}};
    for (const char* skill : {"BlockChangeChip02ToChip04", "BlockChangeRedToChip01", "BlockChangeSkyToChip02",
                              "BlockChangeUpgradeOnce", "BlockChangeUpgradeRandom",
                              "BlockDestroy1And2Building", "BlockDestroyOnce", "BlockExchange", "MoveGravity",
                              "ReverseMoveGravity", "ShuffleBlockAndBuilding"}) {
        atlas.Sprites.push_back(std::string("skill_") + skill);
    }
    return atlas;
}

}  // namespace

const std::vector<IngameArtAtlas>& IngameArtCatalog::Atlases() {
    static const std::vector<IngameArtAtlas> atlases = {CellAtlas(), ColourBlockAtlas(), GimmickAtlas(),
                                                        ItemAtlas(), SkillAtlas()};
    return atlases;
}

}  // namespace kx
