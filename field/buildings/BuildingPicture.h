#pragma once

#include <cstdint>

namespace engine {
class Node;
}
namespace engine::ui {
class UILabel;
class UISprite;
}  // namespace engine::ui

namespace kx {

// The picture of a building without art: the merge-number sprite of its level (a generated placeholder
// with its own colour) with the level written large on it, so every grade reads at a glance.
struct BuildingPicture {
    static constexpr int kSize = 150;

    engine::ui::UISprite* sprite = nullptr;
    engine::ui::UILabel* level = nullptr;

    // Under the parent, drawn from the base depth up.
    static BuildingPicture Build(engine::Node& parent, int baseDepth);
    // The building's level and sprite; hidden for 0 or an id that is no building.
    void Show(uint32_t buildingId);
    void SetDepth(int baseDepth);
};

}  // namespace kx
