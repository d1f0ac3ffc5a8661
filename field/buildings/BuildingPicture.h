#pragma once

#include <cstdint>
#include <string>

#include "foundation/kinds/BlockKinds.h"

namespace engine {
class Node;
}
namespace engine::ui {
class UILabel;
class UISprite;
}  // namespace engine::ui

namespace kx {

// The picture of a building: the icon its item row names (a generated building that grows with its grade)
// with the level written in its corner, so every grade reads at a glance.
struct BuildingPicture {
    static constexpr int kSize = 150;
    static constexpr int kLevelWidth = 64;
    static constexpr int kLevelHeight = 52;
    static constexpr int kLevelFontSize = 44;

    engine::ui::UISprite* sprite = nullptr;
    engine::ui::UILabel* level = nullptr;

    // The sprite of a grade: its building item's icon, else the merge block of its level.
    static std::string SpriteNameOf(BuildingGradeType grade);
    // Under the parent, drawn from the base depth up.
    static BuildingPicture Build(engine::Node& parent, int baseDepth);
    // The building's level and sprite; hidden for 0 or an id that is no building.
    void Show(uint32_t buildingId);
    void SetDepth(int baseDepth);
};

}  // namespace kx
