/*
 * Translates a coloured block's type into its body colour through a switch, with white as the
 * default for types that have no colour.
 */
#include "boardview/art/IngameArtPalette.h"

namespace kx {

engine::ui::Color IngameArtPalette::OfBlock(BlockType type) {
    switch (type) {
        case BlockType::Red:
            return kRed;
        case BlockType::Green:
            return kGreen;
        case BlockType::Purple:
            return kPurple;
        case BlockType::Yellow:
            return kYellow;
        case BlockType::Sky:
            return kSky;
        default:
            return engine::ui::Color::White();
    }
}

}  // namespace kx
