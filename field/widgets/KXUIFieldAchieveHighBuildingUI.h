#pragma once

#include "engine/Component.h"

namespace engine {
class Node;
}
namespace engine::ui {
class UILabel;
class UISprite;
}  // namespace engine::ui

namespace kx {

// The highest-building badge: the stage-clear bonus that the best building achieved so far gives.
class KXUIFieldAchieveHighBuildingUI : public engine::Cloneable<KXUIFieldAchieveHighBuildingUI> {
public:
    engine::ui::UISprite* m_BuildingSprite = nullptr;
    engine::ui::UILabel* m_Label = nullptr;
    engine::ui::UILabel* m_LevelLebel = nullptr;

    static KXUIFieldAchieveHighBuildingUI* Build(engine::Node& parent);

    void UpdateUI();
};

}  // namespace kx
