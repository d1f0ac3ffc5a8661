#pragma once

#include "engine/ui/Color.h"
#include "foundation/kinds/BlockKinds.h"

namespace kx {

// The colours of the generated in-game pictures. Each block colour also has a shape of its own
// (IngameArtPainter), so the board reads without telling colours apart.
struct IngameArtPalette {
    static constexpr engine::ui::Color kRed{0.86f, 0.16f, 0.16f, 1};
    static constexpr engine::ui::Color kGreen{0.18f, 0.72f, 0.25f, 1};
    static constexpr engine::ui::Color kPurple{0.58f, 0.27f, 0.82f, 1};
    static constexpr engine::ui::Color kYellow{0.98f, 0.84f, 0.12f, 1};
    static constexpr engine::ui::Color kSky{0.25f, 0.70f, 0.98f, 1};
    static constexpr engine::ui::Color kCell{0.93f, 0.89f, 0.78f, 1};
    static constexpr engine::ui::Color kBorder{0.40f, 0.26f, 0.16f, 1};
    static constexpr engine::ui::Color kMergeLow{1.0f, 0.62f, 0.18f, 1};
    static constexpr engine::ui::Color kMergeHigh{0.72f, 0.20f, 0.62f, 1};
    static constexpr engine::ui::Color kNumber{0.20f, 0.10f, 0.05f, 1};
    static constexpr engine::ui::Color kBrick{0.62f, 0.33f, 0.20f, 1};
    static constexpr engine::ui::Color kIce{0.75f, 0.92f, 1.0f, 1};
    static constexpr engine::ui::Color kBubble{0.92f, 0.96f, 1.0f, 1};
    static constexpr engine::ui::Color kPresent{0.85f, 0.10f, 0.30f, 1};
    static constexpr engine::ui::Color kRibbon{1.0f, 0.85f, 0.25f, 1};
    static constexpr engine::ui::Color kPlant{0.35f, 0.38f, 0.42f, 1};
    static constexpr engine::ui::Color kTower{0.55f, 0.56f, 0.62f, 1};
    static constexpr engine::ui::Color kLight{1.0f, 0.95f, 0.35f, 1};
    static constexpr engine::ui::Color kWall{0.55f, 0.55f, 0.50f, 1};
    static constexpr engine::ui::Color kWalk{0.45f, 0.45f, 0.52f, 1};
    static constexpr engine::ui::Color kPortalIn{1.0f, 0.55f, 0.10f, 1};
    static constexpr engine::ui::Color kPortalOut{0.20f, 0.45f, 1.0f, 1};

    // The body colour of a coloured block; white for any other type.
    static engine::ui::Color OfBlock(BlockType type);
};

}  // namespace kx
